/*
 * Builds the efficiency report from fixture fields and checks its layout and its PDF. Each test
 * makes a template with ReportDocument::make, using a fixed firm and an empty or solid logo, and
 * prepares it into pages. It then either inspects the prepared items' rectangles and sizes, or
 * exports a PDF and searches its text in order. init and cleanup give every test slot a fresh
 * ProgramFolderFixture, which holds the files written. The written helper also stores the PDF's
 * page count in pages, which the tests read right after calling it.
 */
#include "support/testsupport.h"

#include "reportfixture.h"

#include "efficiency/reportdocument.h"
#include "report/reportpages.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTest>

namespace {

using Fields = QMap<QString, QString>;

// Every question of the model with an answer in boxes, as the report prints it.
const QStringList kQuestions = {
    "Dichiarazione di conformit\u00E0 presente",
    "Libretti uso/manutenzione generatore presenti",
    "Libretto di impianto presente",
    "Libretto di impianto compilato in tutte le sue parti",
    "Per installazione interna: in locale idoneo",
    "Per installazione esterna: generatori idonei",
    "Canali da fumo o condotti di scarico idonei (esame visivo)",
    "Sistema di regolazione temp. ambiente funzionante",
    "Aperture di ventilazione libere da ostruzioni",
    "Assenza di perdite di combustibile liquido",
    "Aperture di ventilazione di dimensioni adeguate",
    "Idonea tenuta impianto interno e raccordi con il generatore",
    "Dispositivi di comando e regolazione funzionanti",
    "Dispositivi di sicurezza non manomessi o cortocircuitati",
    "Valvola di sicurezza alla sovrapressione a scarico libero",
    "Controllato e pulito lo scambiatore lato fumi",
    "Presenza di riflusso dei prodotti della combustione",
    "Risultati conformi alla UNI 10389-1 o altra norma",
    "L'impianto pu\u00F2 funzionare:",
};

// The PDF's text in the order it was drawn, so that a question wrapped over
// two lines reads as one beside the other column.
QString drawnText(const QString &path) {
    QProcess p;
    // -raw keeps text in drawing order, so a two-line question comes out whole instead of
    // interleaved with the other column. "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {"-raw", "-enc", "UTF-8", path, "-"});
    p.waitForFinished(60000);
    // simplified() joins the wrapped lines with single spaces so that a question matches as one
    // phrase. If pdftotext cannot run, the text is empty and every question check fails.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Every note at its full length, in words as a technician writes them.
QMap<QString, QString> longNotes() {
    auto fields = ReportFixture::complete();
    for (const char *base : {"Osservazioni", "Raccomandazioni", "Prescrizioni"}) {
        QString text;
        // The phrase is 30 characters long, so the loop stops when one more would pass noteLength,
        // leaving the note as long as whole phrases allow.
        while (text.size() + 30 <= Efficiency::noteLength)
            text += QStringLiteral("sostituire la guarnizione del ");
        // splitNote is dereferenced without a check, so a note of this length must split. Each
        // part goes to the field of the same index.
        const QStringList parts = *Efficiency::splitNote(text);
        const QStringList names = Efficiency::noteFields(base);
        for (int i = 0; i < parts.size(); ++i)
            fields[names.at(i)] = parts.at(i);
    }
    // Modules 2 to 4 get readings so that all four rows print beside module 1 from the fixture.
    ReportFixture::setReadings(fields, 2, {"130", "21", "5", "9", "40", "86"});
    ReportFixture::setReadings(fields, 3, {"125", "20", "4", "9,5", "30", "89"});
    ReportFixture::setReadings(fields, 4, {"128", "20", "4,2", "9,3", "32", "87,5"});
    fields["AltraNorma"] = QStringLiteral("UNI 10389-1:2019");
    return fields;
}

// These values reappear in the expected text, with office and number joined as "REA: TO 998877".
FirmData::Firm firm() {
    FirmData::Firm firm;
    firm.denominazione = QStringLiteral("Termo Rossi S.r.l.");
    firm.codiceFiscale = QStringLiteral("12345670157");
    firm.reaUfficio = QStringLiteral("TO");
    firm.reaNumero = QStringLiteral("998877");
    return firm;
}

}

class TestReportDocument : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> folder;

    // The text of the report's PDF, as a reader of the file gets it.
    QString written(const QMap<QString, QString> &fields, const QString &name) {
        const QString path = folder->file(name);
        ReportDocument::make(ReportFixture::record(fields), firm(), QImage())
            .prepare()
            .exportPdf(path, ReportDocument::pdfInfo());
        // Read after export, so tests can compare the page count once the helper returns.
        pages = pdfInfo(path, QStringLiteral("Pages")).toInt();
        keepForLooking(path, name);
        return pdfText(path);
    }
    static void keepForLooking(const QString &path, const QString &name) {
        const QString shots = qEnvironmentVariable("ORDIVO_SCREENSHOTS");
        if (!shots.isEmpty())
            QFile::copy(path, shots + u'/' + name);
    }
    int pages = 0;

private slots:
    void init() { folder = std::make_unique<ProgramFolderFixture>(); }
    void cleanup() { folder.reset(); }

    // The model's six sections in order on two pages, with the values, the
    // legal minimum of the worked example and the outcome.
    void oneModule() {
        const QString text = written(ReportFixture::complete(), ReportDocument::pdfName);
        QCOMPARE(pages, 2);
        const QStringList order = {"RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA",
                                   "TIPO 1 (gruppi termici)",
                                   "A. DATI IDENTIFICATIVI",
                                   "Termo Rossi S.r.l.",
                                   "REA: TO 998877",
                                   "B. DOCUMENTAZIONE TECNICA DI CORREDO",
                                   "C. TRATTAMENTO DELL'ACQUA",
                                   "D. CONTROLLO DELL'IMPIANTO",
                                   "E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO TERMICO",
                                   "Vaillant",
                                   "E. (segue) MISURE",
                                   "1 120,00 20,00 4,50 9,10 35,00",
                                   "88,00 90,00 89,95 44,55 S\u00EC",
                                   "F. CHECK-LIST, OSSERVAZIONI E CONCLUSIONI",
                                   "Luca Bianchi",
                                   "Firma del tecnico",
                                   "Firma del responsabile dell'impianto"};
        // Each expected string is searched from the end of the previous match, so the list checks
        // order as well as presence. A failure shows the next 80 characters after the last match.
        qsizetype at = 0;
        for (const QString &expected : order) {
            const qsizetype found = text.indexOf(expected, at);
            QVERIFY2(found >= 0, qPrintable(expected + QStringLiteral(" after ") + text.mid(at, 80)));
            at = found + expected.size();
        }
    }

    // Four modules give four rows; a module that fails shows No.
    void fourModules() {
        auto fields = ReportFixture::complete();
        ReportFixture::setReadings(fields, 2, {"130", "21", "5", "9", "40", "86"});
        ReportFixture::setReadings(fields, 3, {"125", "20", "4", "9,5", "30", "89"});
        ReportFixture::setReadings(fields, 4, {"128", "20", "4,2", "9,3", "32", "87,5"});
        const QString text = written(fields, QStringLiteral("quattro.pdf"));
        QCOMPARE(pages, 2);
        QVERIFY(text.contains(QStringLiteral("2 130,00 21,00 5,00 9,00 40,00")));
        // Measured 86,00 gives 88,00 compared, below 89,95. The same holds for 87,50 and 89,50 in
        // module 4.
        QVERIFY(text.contains(QStringLiteral("86,00 88,00 89,95")));
        QVERIFY(text.contains(QStringLiteral("4 128,00 20,00 4,20 9,30 32,00")));
        QVERIFY(text.contains(QStringLiteral("87,50 89,50 89,95")));
    }

    // Long questions wrap within their column at their own size with the
    // boxes on the right, and a tall row or a long note moves what follows
    // down: no text shrinks or runs into another, still on two pages.
    void longTextsWrapWithoutOverlap_data() {
        QTest::addColumn<Fields>("fields");
        QTest::newRow("one module") << ReportFixture::complete();
        QTest::newRow("full notes, four modules") << longNotes();
    }
    void longTextsWrapWithoutOverlap() {
        // Fields is a QMap alias so that the map type's comma does not split the QFETCH macro
        // arguments.
        QFETCH(Fields, fields);
        // The template is kept to look up each item's own style by name, against which shrinking
        // is judged.
        const ReportTemplate t = ReportDocument::make(ReportFixture::record(fields), firm(), QImage());
        const PreparedReport report = t.prepare();
        QCOMPARE(report.pageCount(), 2);
        for (int page = 0; page < report.pageCount(); ++page) {
            QList<PreparedItem> texts;
            for (const PreparedItem &item : report.pages.at(page).items)
                if (item.kind == PreparedItem::Text && !item.lines.isEmpty() && !item.lines.first().text().isEmpty())
                    texts << item;
            for (int i = 0; i < texts.size(); ++i) {
                const PreparedItem &a = texts.at(i);
                QVERIFY2(qFuzzyCompare(a.pointSize, t.find(a.name)->style.pointSize),
                         qPrintable(QStringLiteral("shrunk: ") + a.lines.first().text()));
                // The 0.01 tolerance absorbs rounding of a bottom that sits exactly on the margin.
                QVERIFY2(a.rect.bottom() <= report.pageSize.height() - t.margins().bottom() + 0.01,
                         qPrintable(QStringLiteral("below the margin: ") + a.lines.first().text()));
                for (int j = i + 1; j < texts.size(); ++j) {
                    const QRectF both = a.rect.intersected(texts.at(j).rect);
                    // Rectangles that only touch, with a shared strip thinner than 0.01 either
                    // way, are not counted as overlapping.
                    QVERIFY2(both.width() < 0.01 || both.height() < 0.01,
                             qPrintable(a.lines.first().text() + QStringLiteral(" overlaps ") +
                                        texts.at(j).lines.first().text()));
                }
            }
        }
        const QString path = folder->file(QStringLiteral("domande.pdf"));
        report.exportPdf(path, ReportDocument::pdfInfo());
        // Spaces in the data tag become underscores in the copied file name.
        keepForLooking(path, QStringLiteral("domande_%1.pdf").arg(QTest::currentDataTag()).replace(u' ', u'_'));
        const QString text = drawnText(path);
        for (const QString &question : kQuestions)
            QVERIFY2(text.contains(question), qPrintable(question));
    }

    // The title is centred on the page, not in the room beside the logo,
    // and keeps clear of the logo.
    void titleCentredOnThePage() {
        QImage logo(400, 200, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        const PreparedReport report =
            ReportDocument::make(ReportFixture::record(ReportFixture::complete()), firm(), logo).prepare();
        const PreparedItem *picture = report.item(0, QStringLiteral("imgLogo"));
        QVERIFY(picture);
        int lines = 0;
        for (const PreparedItem &item : report.pages.at(0).items) {
            if (item.name != ReportDocument::titleName)
                continue;
            for (const PreparedLine &line : item.lines) {
                QVERIFY(line.text().contains(QStringLiteral("RAPPORTO DI CONTROLLO")));
                // The line's centre must lie within 0.2 of half the page width, whatever room the
                // logo takes.
                QVERIFY2(qAbs(line.rect.center().x() - report.pageSize.width() / 2) < 0.2,
                         qPrintable(QString::number(line.rect.center().x())));
                QVERIFY(!line.rect.intersects(picture->rect));
                ++lines;
            }
        }
        // Exactly one title line, so the title must not wrap.
        QCOMPARE(lines, 1);
    }
};

ORDIVO_TEST(TestReportDocument)
#include "tst_reportdocument.moc"
