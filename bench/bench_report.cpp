// Prepares and writes as PDF a page like the contract (about 100 objects:
// boxes, rules, texts with markup, a 297 x 184 logo) over repeated runs and
// prints the median and the minimum of each step. With a path argument it
// also leaves the page there as a PDF file to look at.
#include "output/report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QColor steel(0xb0, 0xc4, 0xde);
const QColor lavender(0xe6, 0xe6, 0xfa);

QImage logo() {
    QImage img(297, 184, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 297, 184);
    g.setColorAt(0, QColor(0x1f, 0x3a, 0x5f));
    g.setColorAt(1, QColor(0x2e, 0x6d, 0xb4));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 8, 281, 168), 18, 18);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(8, 40, 281, 60), Qt::AlignCenter, QStringLiteral("TERMOSERVICE"));
    f.setPixelSize(16);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(8, 100, 281, 40), Qt::AlignCenter, QStringLiteral("Assistenza caldaie e impianti"));
    return img;
}

ReportTemplate contractLike() {
    ReportTemplate t(QStringLiteral("Contratto di Manutenzione"));
    t.setMargins(10);
    const TextStyle s9(QStringLiteral("Arial"), 9);
    const TextStyle s8(QStringLiteral("Arial"), 8);
    const TextStyle s7(QStringLiteral("Arial"), 7);
    auto text = [&](const char *name, QRectF r, TextStyle style, const char *fixed = "") {
        t.addText(QLatin1String(name), r, style, RichText::markup(fixed));
    };
    t.addPicture(QStringLiteral("imgLogo"), {1, 1, 79, 39});
    t.addBox(QStringLiteral("shpSfondo01"), {83, 1, 106, 6.8}, lavender);
    text("txtTitolo", {84, 2.5, 103.8, 4.2}, TextStyle(s9).centred());
    t.addBox(QStringLiteral("shpSfondo02"), {83, 10, 106, 9}, steel);
    text("titNumContratto", {84, 12.5, 31, 4}, s9, "CONTRATTO N.");
    text("txtNumContratto", {117, 12.5, 71, 4}, s9);
    t.addBox(QStringLiteral("shpSfondo03"), {83, 21, 106, 8}, steel);
    text("titData", {84, 23, 31, 4}, s9, "Data stipula:");
    text("txtData", {117, 23, 71, 4}, s9);
    t.addBox(QStringLiteral("shpSfondo04"), {83, 31, 106, 8}, steel);
    text("titLuogo", {84, 33, 31, 4}, s9, "Luogo stipula:");
    text("txtLuogo", {117, 33, 71, 4}, s9);
    text("titTesto01", {1, 42, 79, 4}, s8, "Il presente contratto è stipulato tra la Ditta:");
    t.addBox(QStringLiteral("shpSfondo05"), {1, 47, 188, 14});
    text("txtDitta", {2, 49, 185, 10}, TextStyle(s8).wrapped());
    text("titTesto02", {1, 63, 79, 4}, s8, "e l'Utente:");
    t.addBox(QStringLiteral("shpSfondo08"), {1, 68, 188, 14});
    text("txtUtente", {2, 70, 185, 10}, TextStyle(s8).wrapped());
    text("titTesto03", {1, 84, 188, 8}, TextStyle(s8).wrapped(),
         "Premesso che scopo del presente contratto è quello di fornire all'Utente le prestazioni "
         "tecnico-professionali di seguito specificate affinché l'Utente medesimo possa rispettare gli "
         "obblighi di legge previsti per la manutenzione periodica degli impianti,");
    text("txtParti", {1, 94, 188, 4}, TextStyle(s8).centred());
    t.addBox(QStringLiteral("shpSfondo06"), {1, 100, 188, 5.8}, lavender);
    text("titTesto04", {2, 101, 185.8, 4.2}, s9,
         "Il presente contratto regolamenta le operazioni di manutenzione dell'impianto o apparecchio di "
         "seguito indicato:");
    t.addBox(QStringLiteral("shpSfondo07"), {1, 106, 188, 24});
    const struct { const char *tit, *txt, *label; double l, top, w, l2, w2; } pairs[] = {
        {"titTipoImpianto", "txtTipoImpianto", "<b>Tipo:</b>", 2, 107, 10, 13, 56},
        {"titMarca", "txtMarca", "<b>Marca e modello:</b>", 70.8, 107, 29, 101, 87},
        {"titMatricola", "txtMatricola", "<b>Matricola n.</b>", 2, 113, 21, 24, 45},
        {"titAnnoCostruz", "txtAnnoCostruz", "<b>Anno costruz.</b>", 70.8, 113, 22, 94, 27},
        {"titAlimentazione", "txtAlimentazione", "<b>Alimentazione:</b>", 123, 113, 23, 147, 41},
        {"titCaratteristiche", "txtCaratteristiche", "<b>Caratteristiche tecniche:</b>", 2, 118.4, 38, 41, 147},
        {"titUbicazione", "txtUbicazione", "<b>Ubicazione:</b>", 2, 124.5, 20, 23, 165},
        {"titTotale", "txtTotale", "<b>Totale corrispettivo:</b>", 2, 197, 32, 35, 28},
        {"titPeriodicita", "txtPeriodicita", "<b>Periodicità canone:</b>", 64.8, 197, 31, 97, 34},
        {"titImpCanone", "txtImpCanone", "<b>Importo canone:</b>", 132.8, 197, 27, 161, 27},
        {"titDurata", "txtDurata", "<b>Durata contratto:</b>", 2, 203, 28, 31, 32},
        {"titPagamento", "txtPagamento", "<b>Modalità di pagamento:</b>", 65, 203, 38, 104, 84},
    };
    for (const auto &p : pairs) {
        text(p.tit, {p.l, p.top, p.w, 4}, s8, p.label);
        text(p.txt, {p.l2, p.top, p.w2, 4}, s8);
    }
    for (auto [name, top] : {std::pair{"linSepara01", 112.0}, {"linSepara02", 117.5}, {"linSepara03", 123.5}})
        t.addRule(QLatin1String(name), {1, top, 188, 0});
    t.addRule(QStringLiteral("linLinea07"), {70, 106.2, 0, 11.2});
    t.addRule(QStringLiteral("linLinea08"), {122, 112.2, 0, 5.2});
    t.addBox(QStringLiteral("shpSfondo09"), {1, 134, 188, 5.8}, steel);
    text("titTesto06", {2, 135, 185.8, 4.2}, s9, "Operazioni previste e comprese nella quota di contratto:");
    t.addBox(QStringLiteral("shpSfondo10"), {1, 140, 188, 22.5});
    t.addBox(QStringLiteral("shpSfondo11"), {1, 165, 188, 5.8}, steel);
    text("titTesto07", {2, 166, 185.8, 4.2}, s9, "Operazioni escluse dalla quota di contratto:");
    t.addBox(QStringLiteral("shpSfondo12"), {1, 171, 188, 22.5});
    for (int i = 0; i < 4; ++i) {
        t.addText(QStringLiteral("txtOpInc%1").arg(i + 1, 2, 10, QLatin1Char('0')), {2, 142.0 + 5 * i, 186, 4}, s8);
        t.addText(QStringLiteral("txtOpEsc%1").arg(i + 1, 2, 10, QLatin1Char('0')), {2, 173.0 + 5 * i, 186, 4}, s8);
    }
    t.addBox(QStringLiteral("shpSfondo13"), {1, 196, 188, 12});
    t.addRule(QStringLiteral("linLinea09"), {1, 202, 188, 0});
    t.addRule(QStringLiteral("linLinea05"), {64, 196, 0, 12.2});
    t.addRule(QStringLiteral("linLinea06"), {131.8, 196, 0, 5.8});
    text("txtConfermato", {1, 209, 188, 4.2}, s8);
    t.addRule(QStringLiteral("linLinea03"), {2, 221, 78, 0});
    text("titFirmaMeccanico", {2, 222, 38, 3.8}, s7, "FIRMA DELL'UTENTE");
    t.addRule(QStringLiteral("linLinea04"), {100, 221, 78, 0});
    text("titFirmaCliente", {100, 222, 41, 3.8}, s7, "FIRMA DEL MANUTENTORE");
    t.addBox(QStringLiteral("shpSfondo17"), {1, 227, 188, 14});
    text("titTesto13", {2, 228, 186, 12.5}, TextStyle(QStringLiteral("Arial"), 6).wrapped(),
         "TUTELA DEI DATI PERSONALI:  I dati personali forniti dall'Utente sono utilizzati ai fini "
         "dell'esecuzione del presente contratto, per tutta la durata dello stesso, e specificatamente per "
         "finalità funzionali all'andamento delle prestazioni di manutenzione e riparazione. I dati possono "
         "essere comunicati a soggetti che svolgono funzioni strettamente connesse all'attività del "
         "Manutentore nonché ai dipendenti della Ditta. Titolare del trattamento dati è il Manutentore. "
         "L'Utente, secondo quanto previsto dalla normativa sulla tutela dei dati personali, può accedere ai "
         "propri dati, chiedendone la correzione, l'integrazione e, ricorrendone gli estremi, la cancellazione "
         "o il blocco. L'Utente dichiara di consentire al trattamento dei dati personali forniti al "
         "Manutentore e di essere a conoscenza dei diritti degli artt. dal 7 al 10 del nuovo Codice.");
    t.addRule(QStringLiteral("linLinea02"), {2, 250, 78, 0});
    text("titTesto14", {2, 251, 38, 3.8}, s7, "FIRMA DELL'UTENTE");
    text("titTesto15", {2, 255, 188, 6.2}, TextStyle(s8).wrapped().align(Qt::AlignLeft | Qt::AlignVCenter),
         "L'Utente dichiara di aver letto e approvato il presente contratto e tutti gli articoli delle "
         "clausole riportate a tergo, e specificatamente gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9 e 10.");
    t.addRule(QStringLiteral("linLinea01"), {2, 268, 78, 0});
    text("titTesto16", {2, 269, 38, 3.8}, s7, "FIRMA DELL'UTENTE");
    text("txtPagina", {146, 268, 42.8, 4}, TextStyle(s8).centred());
    return t;
}

void fill(ReportTemplate &t, const QImage &picture) {
    t.setOrientation(ReportTemplate::Portrait);
    t.setPicture(QStringLiteral("imgLogo"), picture);
    t.setText(QStringLiteral("txtTitolo"), RichText::markup("<b>CONTRATTO DI MANUTENZIONE PROGRAMMATA</b>"));
    t.setText(QStringLiteral("txtNumContratto"), RichText::bold(QStringLiteral("2026/0042")));
    t.setText(QStringLiteral("txtData"), RichText::bold(QStringLiteral("14/03/2026")));
    t.setText(QStringLiteral("txtLuogo"), RichText::bold(QStringLiteral("Forlì")));
    t.setText(QStringLiteral("txtDitta"),
              RichText::markup("<b>%1</b>, di seguito denominata Manutentore, con sede legale in <b>%2</b>, "
                               "prov. <b>%3</b>, CAP: <b>%4</b>, in <b>%5</b>, Codice Fiscale: <b>%6</b>, "
                               "Partita IVA: <b>%7</b>, tel. ufficio: <b>%8</b>, tel. cellulare: <b>%9</b>, fax: <b></b>,",
                               {QStringLiteral("<b>Rossi</i> & <Figli> S.n.c."), QStringLiteral("Forlì"),
                                QStringLiteral("FC"), QStringLiteral("47121"), QStringLiteral("Via Roma 12"),
                                QStringLiteral("RSSMRA70A01D704X"), QStringLiteral("01234567890"),
                                QStringLiteral("0543 123456"), QStringLiteral("333 1234567")}));
    t.setText(QStringLiteral("txtUtente"),
              RichText::markup("<b>%1</b>, residente in <b>%2</b>, prov. <b>%3</b>, CAP: <b>%4</b>, in "
                               "<b>%5</b>, Codice Fiscale: <b>%6</b>, Partita IVA: <b></b>, tel. <b>%7</b>, "
                               "in qualità di <b>%8</b>.",
                               {QStringLiteral("Bianchi Anna"), QStringLiteral("Cesena"), QStringLiteral("FC"),
                                QStringLiteral("47521"), QStringLiteral("Corso Cavour 101"),
                                QStringLiteral("BNCNNA80B41C573Y"), QStringLiteral("0547 654321"),
                                QStringLiteral("proprietaria")}));
    t.setText(QStringLiteral("txtParti"), RichText::markup("<b>LE PARTI CONVENGONO E STIPULANO QUANTO SEGUE:</b>"));
    t.setText(QStringLiteral("txtTipoImpianto"), QStringLiteral("Caldaia murale a gas"));
    t.setText(QStringLiteral("txtMarca"), QStringLiteral("Riello Residence Condens 25 KIS con bollitore da 60 litri e kit solare"));
    t.setText(QStringLiteral("txtMatricola"), QStringLiteral("RS-2219-88431"));
    t.setText(QStringLiteral("txtAnnoCostruz"), QStringLiteral("2019"));
    t.setText(QStringLiteral("txtAlimentazione"), QStringLiteral("Metano"));
    t.setText(QStringLiteral("txtCaratteristiche"), QStringLiteral("Camera stagna, potenza 25 kW, classe A"));
    t.setText(QStringLiteral("txtUbicazione"), QStringLiteral("Locale lavanderia, piano terra"));
    const char *inc[] = {"Pulizia del bruciatore e dello scambiatore", "Analisi dei fumi e verifica del rendimento",
                         "Controllo dei dispositivi di sicurezza", "Compilazione del libretto di impianto"};
    for (int i = 0; i < 4; ++i) {
        t.setText(QStringLiteral("txtOpInc%1").arg(i + 1, 2, 10, QLatin1Char('0')), QString::fromUtf8(inc[i]));
        t.setText(QStringLiteral("txtOpEsc%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                  QStringLiteral("Sostituzione di parti di ricambio n. %1").arg(i + 1));
    }
    t.setText(QStringLiteral("txtDurata"), QStringLiteral("12 mesi"));
    t.setText(QStringLiteral("txtPeriodicita"), QStringLiteral("Annuale"));
    t.setText(QStringLiteral("txtPagamento"), QStringLiteral("Bonifico bancario a 30 giorni data fattura"));
    t.setText(QStringLiteral("txtTotale"), QString::fromUtf8("€ 180,00"));
    t.setText(QStringLiteral("txtImpCanone"), QString::fromUtf8("€ 0,00"));
    t.setText(QStringLiteral("txtConfermato"), RichText::markup("<i>Letto, confermato e sottoscritto.</i>"));
    t.setText(QStringLiteral("txtPagina"), RichText::markup("<i>Pagina 1 di 2</i>"));
}

struct Figures {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    double median() {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double min() { return *std::min_element(ms.begin(), ms.end()); }
};

}  // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QImage picture = logo();
    const ReportTemplate blank = contractLike();
    QTemporaryDir dir;
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("Contratto.pdf"));
    PdfInfo info;
    info.title = QStringLiteral("Contratto");
    info.subject = QStringLiteral("Contratto di manutenzione");
    info.author = QStringLiteral("Ordivo");
    info.creator = QStringLiteral("Ordivo");

    const int runs = 30;
    Figures prepare, exporting, total;
    for (int r = 0; r < runs + 1; ++r) {
        QElapsedTimer t;
        t.start();
        ReportTemplate rep = blank;
        fill(rep, picture);
        const PreparedReport pages = rep.prepare();
        const double prepared = t.nsecsElapsed() / 1e6;
        pages.exportPdf(path, info);
        const double all = t.nsecsElapsed() / 1e6;
        if (r == 0)
            continue;  // the first run loads the fonts
        prepare.add(prepared);
        exporting.add(all - prepared);
        total.add(all);
    }
    std::printf("contract-like page, %zu objects, %d runs (warm)\n", blank.objects().size(), runs);
    std::printf("  fill + prepare : median %7.2f ms   min %7.2f ms\n", prepare.median(), prepare.min());
    std::printf("  export PDF     : median %7.2f ms   min %7.2f ms\n", exporting.median(), exporting.min());
    std::printf("  page in total  : median %7.2f ms   min %7.2f ms\n", total.median(), total.min());
    std::printf("  PDF size       : %lld bytes\n", static_cast<long long>(QFile(path).size()));
    return 0;
}
