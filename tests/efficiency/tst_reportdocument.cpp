#include "support/testsupport.h"

#include "reportfixture.h"

#include "efficiency/reportdocument.h"
#include "report/reportpages.h"

#include <QFile>
#include <QTest>

class TestReportDocument : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> folder;

    // The text of the report's PDF, as a reader of the file gets it.
    QString written(const QMap<QString, QString> &fields, const QString &name) {
        FirmData::Firm firm;
        firm.denominazione = QStringLiteral("Termo Rossi S.r.l.");
        firm.codiceFiscale = QStringLiteral("12345670157");
        firm.reaUfficio = QStringLiteral("TO");
        firm.reaNumero = QStringLiteral("998877");
        const QString path = folder->file(name);
        ReportDocument::make(ReportFixture::record(fields), firm, QImage())
            .prepare()
            .exportPdf(path, ReportDocument::pdfInfo());
        pages = pdfInfo(path, QStringLiteral("Pages")).toInt();
        const QString shots = qEnvironmentVariable("ORDIVO_SCREENSHOTS");
        if (!shots.isEmpty())
            QFile::copy(path, shots + u'/' + name);
        return pdfText(path);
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
        QVERIFY(text.contains(QStringLiteral("86,00 88,00 89,95")));
        QVERIFY(text.contains(QStringLiteral("4 128,00 20,00 4,20 9,30 32,00")));
        QVERIFY(text.contains(QStringLiteral("87,50 89,50 89,95")));
    }
};

ORDIVO_TEST(TestReportDocument)
#include "tst_reportdocument.moc"
