// Prepares and writes as PDF the contract page (boxes, rules, texts with
// markup, a 297 x 184 logo) over repeated runs and
// prints the median and the minimum of each step. With a path argument it
// also leaves the page there as a PDF file to look at.
#include "contracts/contractdocument.h"
#include "report/report.h"
#include "storage/layouts.h"

#include <QHash>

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


// Draws a 297 × 184 RGB image: a diagonal gradient card with two centred lines of white text.
QImage logo() {
    QImage img(297, 184, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from the top-left to the bottom-right corner of the image.
    QLinearGradient g(0, 0, 297, 184);
    g.setColorAt(0, QColor(0x1f, 0x3a, 0x5f));
    g.setColorAt(1, QColor(0x2e, 0x6d, 0xb4));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    // The card is inset by 8 px on each side: 297 − 16 = 281 and 184 − 16 = 168.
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

// The contract document itself, filled as a busy card would fill it.
void fill(ReportTemplate &t, const QImage &picture) {
    // Built once, on the first call, and keyed by field names of the contract layout.
    static const QHash<QString, QString> card = {
        {"Ditta", "Termoservice S.r.l."}, {"PartitaIva", "12345670157"}, {"CodFisc", "TRMSRV80A01D704X"},
        {"Sede", "Forl\u00EC"}, {"ProvRes", "FC"}, {"CapRes", "47121"}, {"Via", "Via Emilia 12"},
        {"TelUff", "0543 123456"}, {"TelCel", "333 1234567"}, {"NumContratto", "103"}, {"Data", "14/03/2026"},
        {"Luogo", "Cesena"}, {"Cliente", "Caff\u00E8 Roma di Bianchi & C."}, {"ComuneCli", "Cesenatico"},
        {"ProvCli", "FC"}, {"CapCli", "47042"}, {"ViaCli", "Viale Carducci 5"}, {"TelCli", "0547 98765"},
        {"QualitaCli", "Legale rappresentante"}, {"TipoImpianto", "Caldaia murale"},
        {"Marca", "Vaillant ecoTEC plus"}, {"Matricola", "VT-2231-88"}, {"Alimentazione", "Metano"},
        {"Caratteristiche", "Condensazione, 24 kW, camera stagna"}, {"Totale", "1250,50"},
        {"ImpCanone", "104,21"}, {"OpInc01", "Pulizia del bruciatore"}, {"OpEsc01", "Lavori murari"}};
    const RecordLayout &layout = Layouts::contratto();
    QStringList values;
    // Values follow the layout's field order. A field with no key in `card` gets an empty string
    // from `value`.
    for (int i = 0; i < layout.fieldCount(); ++i)
        values << card.value(QLatin1String(layout.field(i).name));
    ContractDocument::fill(t, Record(layout, values), picture);
}

// Collects times in milliseconds. `median` sorts in place and takes index size / 2, which is index
// 15 for 30 runs, the upper of the two middle values.
struct Figures {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    double median() {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    // The smallest time, with no sorting needed.
    double min() { return *std::min_element(ms.begin(), ms.end()); }
};

}  // namespace

int main(int argc, char *argv[]) {
    // Offscreen only when no platform is set, so a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QImage picture = logo();
    const ReportTemplate blank = ContractDocument::makeTemplate();
    QTemporaryDir dir;
    // An argument on the command line replaces the temporary path, and the last run's PDF stays
    // there.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("Contratto.pdf"));
    PdfInfo info;
    info.title = QStringLiteral("Contratto");
    info.subject = QStringLiteral("Contratto di manutenzione");
    info.author = QStringLiteral("Ordivo");
    info.creator = QStringLiteral("Ordivo");

    const int runs = 30;
    Figures prepare, exporting, total;
    // Runs 31 times so that the first run can be dropped and 30 remain.
    for (int r = 0; r < runs + 1; ++r) {
        QElapsedTimer t;
        t.start();
        // Each run starts from a copy of the blank template, so fills from earlier runs do not
        // carry over.
        ReportTemplate rep = blank;
        fill(rep, picture);
        const PreparedReport pages = rep.prepare();
        // The prepare time is read before the export, and the export time is then the difference
        // from the total.
        const double prepared = t.nsecsElapsed() / 1e6;
        // Every run writes the same path, so only the last PDF remains.
        pages.exportPdf(path, info);
        const double all = t.nsecsElapsed() / 1e6;
        if (r == 0)
            continue;  // the first run loads the fonts
        prepare.add(prepared);
        exporting.add(all - prepared);
        total.add(all);
    }
    std::printf("contract page, %zu objects, %d runs (warm)\n", blank.objects().size(), runs);
    std::printf("  fill + prepare : median %7.2f ms   min %7.2f ms\n", prepare.median(), prepare.min());
    std::printf("  export PDF     : median %7.2f ms   min %7.2f ms\n", exporting.median(), exporting.min());
    std::printf("  page in total  : median %7.2f ms   min %7.2f ms\n", total.median(), total.min());
    // The size is that of the last PDF written.
    std::printf("  PDF size       : %lld bytes\n", static_cast<long long>(QFile(path).size()));
    return 0;
}
