/*
 * Builds and fills the printed maintenance contract. makeTemplate lays out a portrait page of
 * named elements in millimetre rectangles: the logo, coloured boxes, rules, fixed captions and
 * empty value texts. fill takes one contract record and sets the document name, the logo and the
 * named value texts, usually deriving each record field name from the element name by dropping its
 * txt prefix. Both functions read the shared kPairs table, so a pair added there is laid out by
 * the one and filled by the other. fill addresses elements only by name, so it expects a template
 * made by makeTemplate.
 */
#include "contractdocument.h"

namespace ContractDocument {

namespace {

// Fill colours of the coloured boxes. kSteelBlue goes behind the number, date and place rows and
// the two operation headings; kLavender goes behind the title and the installation heading.
const QColor kSteelBlue(0xB0, 0xC4, 0xDE);
const QColor kLavender(0xE6, 0xE6, 0xFA);

// Every text element uses Arial, and only the point size is set here; the bold, italic, wrapped
// and align calls chained on the result set the rest.
TextStyle arial(double size) { return TextStyle(QStringLiteral("Arial"), size); }

// Label and value pairs of the installation and terms boxes: label left,
// label width, value left, value width (mm), all 4 mm high.
struct Pair {
    // Element name of the caption; the caption's own words are in labelText.
    const char *label;
    const char *labelText;
    // Element name of the value. fill drops its first three characters to get the record field, so
    // txtMarca reads Marca.
    const char *value;
    // top is the shared row top. For example, the Tipo row at 107 puts its label at 2 (10 wide)
    // and its value at 13 (56 wide), ending at 69, just before the vertical rule at 70.
    double top, labelLeft, labelWidth, valueLeft, valueWidth;
};

const Pair kPairs[] = {
    {"titTipoImpianto", "Tipo:", "txtTipoImpianto", 107, 2, 10, 13, 56},
    {"titMarca", "Marca e modello:", "txtMarca", 107, 70.8, 29, 101, 87},
    {"titMatricola", "Matricola n.", "txtMatricola", 113, 2, 21, 24, 45},
    {"titAnnoCostruz", "Anno costruz.", "txtAnnoCostruz", 113, 70.8, 22, 94, 27},
    {"titAlimentazione", "Alimentazione:", "txtAlimentazione", 113, 123, 23, 147, 41},
    {"titCaratteristiche", "Caratteristiche tecniche:", "txtCaratteristiche", 118.4, 2, 38, 41, 147},
    {"titUbicazione", "Ubicazione:", "txtUbicazione", 124.5, 2, 20, 23, 165},
    {"titTotale", "Totale corrispettivo:", "txtTotale", 197, 2, 32, 35, 28},
    {"titPeriodicita", "Periodicità canone:", "txtPeriodicita", 197, 64.8, 31, 97, 34},
    {"titImpCanone", "Importo canone:", "txtImpCanone", 197, 132.8, 27, 161, 27},
    {"titDurata", "Durata contratto:", "txtDurata", 203, 2, 28, 31, 32},
    {"titPagamento", "Modalità di pagamento:", "txtPagamento", 203, 65, 38, 104, 84},
};

// Privacy notice, printed as 6 pt wrapped text in the box above the second user signature and
// passed through fixedText like the other fixed captions.
const char *const kPrivacy =
    "TUTELA DEI DATI PERSONALI:  I dati personali forniti dall'Utente sono utilizzati ai fini dell'esecuzione del "
    "presente contratto, per tutta la durata dello stesso, e specificatamente per finalità funzionali "
    "all'andamento delle prestazioni di manutenzione e riparazione. I dati possono essere comunicati a soggetti che "
    "svolgono funzioni strettamente connesse all'attività del Manutentore nonché ai dipendenti della Ditta. Titolare "
    "del trattamento dati è il Manutentore. L'Utente, secondo quanto previsto dalla normativa sulla tutela dei dati "
    "personali, può accedere ai propri dati, chiedendone la correzione, l'integrazione e, ricorrendone gli estremi, "
    "la cancellazione o il blocco. L'Utente dichiara di consentire al trattamento dei dati personali forniti al "
    "Manutentore e di essere a conoscenza dei diritti degli artt. dal 7 al 10 del nuovo Codice.";

// Adds a text element whose content is fixed at layout time. The literal is decoded as UTF-8 so
// accented letters such as è survive, and it goes in as plain text rather than markup; element
// names are ASCII and pass as Latin-1.
void fixedText(ReportTemplate &r, const char *name, const QRectF &mm, const TextStyle &style, const char *text) {
    r.addText(QLatin1String(name), mm, style, RichText::plain(QString::fromUtf8(text)));
}

} // namespace

// Elements are added from the top of the page down. fill reaches each element by its name, so
// renaming one here breaks the matching setText or setPicture call.
ReportTemplate makeTemplate() {
    ReportTemplate r(QStringLiteral("Contratto di Manutenzione"));
    r.setOrientation(ReportTemplate::Portrait);
    r.setMargins(10);
    // Centred horizontally and top-aligned; shared by the title, the parties line and the page
    // number.
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;

    // Header and parties
    r.addPicture(QStringLiteral("imgLogo"), {1, 1, 79, 39});
    r.addBox(QStringLiteral("shpSfondo01"), {83, 1, 106, 6.8}, kLavender);
    r.addText(QStringLiteral("txtTitolo"), {84, 2.5, 103.8, 4.2}, arial(9).bold().align(centred));
    r.addBox(QStringLiteral("shpSfondo02"), {83, 10, 106, 9}, kSteelBlue);
    // Each header row pairs a fixed caption at x 84 with a bold value at 117, both on a steel-blue
    // band 106 wide.
    fixedText(r, "titNumContratto", {84, 12.5, 31, 4}, arial(9), "CONTRATTO N.");
    r.addText(QStringLiteral("txtNumContratto"), {117, 12.5, 71, 4}, arial(9).bold());
    r.addBox(QStringLiteral("shpSfondo03"), {83, 21, 106, 8}, kSteelBlue);
    fixedText(r, "titData", {84, 23, 31, 4}, arial(9), "Data stipula:");
    r.addText(QStringLiteral("txtData"), {117, 23, 71, 4}, arial(9).bold());
    r.addBox(QStringLiteral("shpSfondo04"), {83, 31, 106, 8}, kSteelBlue);
    fixedText(r, "titLuogo", {84, 33, 31, 4}, arial(9), "Luogo stipula:");
    r.addText(QStringLiteral("txtLuogo"), {117, 33, 71, 4}, arial(9).bold());
    fixedText(r, "titTesto01", {1, 42, 79, 4}, arial(8), "Il presente contratto è stipulato tra la Ditta:");
    r.addBox(QStringLiteral("shpSfondo05"), {1, 47, 188, 14});
    // The firm and user paragraphs wrap inside their 14 mm boxes; fill supplies them as markup
    // with the values in bold.
    r.addText(QStringLiteral("txtDitta"), {2, 49, 185, 10}, arial(8).wrapped());
    fixedText(r, "titTesto02", {1, 63, 79, 4}, arial(8), "e l'Utente:");
    r.addBox(QStringLiteral("shpSfondo08"), {1, 68, 188, 14});
    r.addText(QStringLiteral("txtUtente"), {2, 70, 185, 10}, arial(8).wrapped());
    fixedText(r, "titTesto03", {1, 84, 188, 8}, arial(8).wrapped(),
              "Premesso che scopo del presente contratto è quello di fornire all'Utente le prestazioni "
              "tecnico-professionali di seguito specificate affinché l'Utente medesimo possa rispettare gli obblighi "
              "di legge previsti per la manutenzione periodica degli impianti,");
    r.addText(QStringLiteral("txtParti"), {1, 94, 188, 4}, arial(8).bold().align(centred));

    // Installation
    r.addBox(QStringLiteral("shpSfondo06"), {1, 100, 188, 5.8}, kLavender);
    fixedText(r, "titTesto04", {2, 101, 185.8, 4.2}, arial(9),
              "Il presente contratto regolamenta le operazioni di manutenzione dell'impianto o apparecchio di "
              "seguito indicato:");
    r.addBox(QStringLiteral("shpSfondo07"), {1, 106, 188, 24});
    // Separators are numbered by position, with the number padded to two digits: 112 gives
    // linSepara01, 117.5 gives linSepara02 and 123.5 gives linSepara03.
    for (double top : {112.0, 117.5, 123.5})
        r.addRule(QStringLiteral("linSepara%1").arg(top == 112.0 ? 1 : top == 117.5 ? 2 : 3, 2, 10, QLatin1Char('0')),
                  {1, top, 188, 0});
    // Vertical rules have zero width. This one runs from 106.2 to 117.4, splitting the first two
    // rows between the left pairs and those that start at 70.8.
    r.addRule(QStringLiteral("linLinea07"), {70, 106.2, 0, 11.2});
    // Runs only through the 113 row, between Anno costruz., whose value ends at 121, and
    // Alimentazione, which starts at 123.
    r.addRule(QStringLiteral("linLinea08"), {122, 112.2, 0, 5.2});

    // Operations, amounts, signatures and footer
    r.addBox(QStringLiteral("shpSfondo09"), {1, 134, 188, 5.8}, kSteelBlue);
    fixedText(r, "titTesto06", {2, 135, 185.8, 4.2}, arial(9), "Operazioni previste e comprese nella quota di contratto:");
    r.addBox(QStringLiteral("shpSfondo10"), {1, 140, 188, 22.5});
    r.addBox(QStringLiteral("shpSfondo11"), {1, 165, 188, 5.8}, kSteelBlue);
    fixedText(r, "titTesto07", {2, 166, 185.8, 4.2}, arial(9), "Operazioni escluse dalla quota di contratto:");
    r.addBox(QStringLiteral("shpSfondo12"), {1, 171, 188, 22.5});
    // Four included and four excluded operation lines, 5 mm apart: included at 142, 147, 152 and
    // 157, excluded from 173 to 188. They are named txtOpInc01–04 and txtOpEsc01–04 to match the
    // names fill builds; the 0%1 pattern gives two digits only while the count stays below ten.
    for (int i = 0; i < 4; ++i) {
        r.addText(QStringLiteral("txtOpInc0%1").arg(i + 1), {2, 142.0 + 5 * i, 186, 4}, arial(8));
        r.addText(QStringLiteral("txtOpEsc0%1").arg(i + 1), {2, 173.0 + 5 * i, 186, 4}, arial(8));
    }
    // Terms box: linLinea09 at 202 splits it into the 197 and 203 rows, linLinea05 at 64 crosses
    // both rows, and linLinea06 at 131.8 crosses only the upper row, just before Importo canone.
    r.addBox(QStringLiteral("shpSfondo13"), {1, 196, 188, 12});
    r.addRule(QStringLiteral("linLinea09"), {1, 202, 188, 0});
    r.addRule(QStringLiteral("linLinea05"), {64, 196, 0, 12.2});
    r.addRule(QStringLiteral("linLinea06"), {131.8, 196, 0, 5.8});
    // Labels are bold and get their text now; values stay empty until fill sets them.
    for (const Pair &p : kPairs) {
        r.addText(QLatin1String(p.label), {p.labelLeft, p.top, p.labelWidth, 4}, arial(8).bold(),
                  RichText::plain(QString::fromUtf8(p.labelText)));
        r.addText(QLatin1String(p.value), {p.valueLeft, p.top, p.valueWidth, 4}, arial(8));
    }
    r.addText(QStringLiteral("txtConfermato"), {1, 209, 188, 4.2}, arial(8).italic());
    // Signature lines: two side by side at 221, then single user lines at 250 and 268, after the
    // privacy notice and the approval clause.
    r.addRule(QStringLiteral("linLinea03"), {2, 221, 78, 0});
    fixedText(r, "titFirmaMeccanico", {2, 222, 38, 3.8}, arial(7), "FIRMA DELL'UTENTE");
    r.addRule(QStringLiteral("linLinea04"), {100, 221, 78, 0});
    fixedText(r, "titFirmaCliente", {100, 222, 41, 3.8}, arial(7), "FIRMA DEL MANUTENTORE");
    r.addBox(QStringLiteral("shpSfondo17"), {1, 227, 188, 14});
    fixedText(r, "titTesto13", {2, 228, 186, 12.5}, arial(6).wrapped(), kPrivacy);
    r.addRule(QStringLiteral("linLinea02"), {2, 250, 78, 0});
    fixedText(r, "titTesto14", {2, 251, 38, 3.8}, arial(7), "FIRMA DELL'UTENTE");
    fixedText(r, "titTesto15", {2, 255, 188, 6.2}, arial(8).wrapped().align(Qt::AlignLeft | Qt::AlignVCenter),
              "L'Utente dichiara di aver letto e approvato il presente contratto e tutti gli articoli delle clausole "
              "riportate a tergo, e specificatamente gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9 e 10.");
    r.addRule(QStringLiteral("linLinea01"), {2, 268, 78, 0});
    fixedText(r, "titTesto16", {2, 269, 38, 3.8}, arial(7), "FIRMA DELL'UTENTE");
    // The page number shares the row of the last signature line, at the right.
    r.addText(QStringLiteral("txtPagina"), {146, 268, 42.8, 4}, arial(8).italic().align(centred));
    return r;
}

// Reads each record field through field, which indexes the record by name, and sets the element of
// the same name with txt in front.
void fill(ReportTemplate &r, const Record &contract, const QImage &logo) {
    const auto field = [&contract](const char *name) { return contract[name]; };
    r.setOrientation(ReportTemplate::Portrait);
    // The document name grows with what is known: number 12 and a client give "Contratto 12 -
    // <client>", a missing number gives "Contratto - <client>", and two empty fields leave
    // "Contratto".
    QString name = QStringLiteral("Contratto");
    if (!field("NumContratto").isEmpty())
        name += u' ' + field("NumContratto");
    if (!field("Cliente").isEmpty())
        name += QStringLiteral(" - ") + field("Cliente");
    r.setDocumentName(name);
    r.setPicture(QStringLiteral("imgLogo"), logo);
    r.setText(QStringLiteral("txtTitolo"), RichText::markup("<b>CONTRATTO DI MANUTENZIONE PROGRAMMATA</b>"));
    // Header values are printed in bold; the element name is txt plus the field name, so Data goes
    // to txtData.
    for (const char *name : {"NumContratto", "Data", "Luogo"})
        r.setText(QStringLiteral("txt") + QLatin1String(name), RichText::bold(field(name)));
    // The firm paragraph takes ten values. Nine fill %1–%9 of the first template, and the fax goes
    // in a second markup piece joined with +.
    r.setText(QStringLiteral("txtDitta"),
              RichText::markup("<b>%1</b>, di seguito denominata Manutentore, con sede legale in <b>%2</b>, prov. "
                               "<b>%3</b>, CAP: <b>%4</b>, in <b>%5</b>, Codice Fiscale: <b>%6</b>, Partita IVA: "
                               "<b>%7</b>, tel. ufficio: <b>%8</b>, tel. cellulare: <b>%9</b>, ",
                               {field("Ditta"), field("Sede"), field("ProvRes"), field("CapRes"), field("Via"),
                                field("CodFisc"), field("PartitaIva"), field("TelUff"), field("TelCel")}) +
                  RichText::markup("fax: <b>%1</b>,", {field("Fax")}));
    r.setText(QStringLiteral("txtUtente"),
              RichText::markup("<b>%1</b>, residente in <b>%2</b>, prov. <b>%3</b>, CAP: <b>%4</b>, in <b>%5</b>, "
                               "Codice Fiscale: <b>%6</b>, Partita IVA: <b>%7</b>, tel. <b>%8</b>, in qualità di "
                               "<b>%9</b>.",
                               {field("Cliente"), field("ComuneCli"), field("ProvCli"), field("CapCli"),
                                field("ViaCli"), field("CodFiscCli"), field("PartitaIvaCli"), field("TelCli"),
                                field("QualitaCli")}));
    r.setText(QStringLiteral("txtParti"), RichText::markup("<b>LE PARTI CONVENGONO E STIPULANO QUANTO SEGUE:</b>"));
    // p.value + 3 skips the txt prefix, so txtTotale reads the Totale field. The two amounts get a
    // euro sign and a space in front: 150,00 prints as € 150,00, and an empty amount still prints
    // the sign.
    for (const Pair &p : kPairs) {
        const QString value = field(p.value + 3);
        const bool amount = qstrcmp(p.value, "txtTotale") == 0 || qstrcmp(p.value, "txtImpCanone") == 0;
        r.setText(QLatin1String(p.value), amount ? QStringLiteral("\u20AC ") + value : value);
    }
    for (const char *kind : {"Inc", "Esc"})
        for (int i = 1; i <= 4; ++i) {
            // Kind Inc with i 1 gives OpInc01, padded to two digits; the element is txtOpInc01 and
            // the record field OpInc01, matching the eight names makeTemplate lays out.
            const QString name = QStringLiteral("Op%1%2").arg(QLatin1String(kind)).arg(i, 2, 10, QLatin1Char('0'));
            r.setText(QStringLiteral("txt") + name, field(name.toLatin1().constData()));
        }
    r.setText(QStringLiteral("txtConfermato"), RichText::markup("<i>Letto, confermato e sottoscritto.</i>"));
    // The page number is fixed text, not counted from the template.
    r.setText(QStringLiteral("txtPagina"), RichText::markup("<i>Pagina 1 di 2</i>"));
}

}
