/*
 * Tests the invoice search and export screens over three invoices written to Fatture.pro by
 * `writeInvoices`. `search` types into named line edits, presses `btnCerca`, and compares the
 * archive positions of the found lines with the expected ones. `line` checks the full text of one
 * found line. `exportReadBack` exports the three invoices and reads the file back through
 * LibreOffice to see every value as it was stored. Each test builds its own folder and recorders
 * locally, so nothing carries over between rows.
 */
#include "support/testsupport.h"

#include "libreofficerows.h"

#include "gui/messages.h"
#include "platform/shellopen.h"
#include "search/exportscreens.h"
#include "search/exportsheet.h"
#include "search/searchscreens.h"
#include "storage/invoicelayout.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Fields not named are encoded as empty strings; values are given as UTF-8.
QByteArray invoice(std::initializer_list<std::pair<const char *, const char *>> fields) {
    const RecordLayout &l = Layouts::fattura();
    QStringList v(l.fieldCount());
    for (const auto &[name, value] : fields)
        v[l.indexOf(QLatin1String(name))] = QString::fromUtf8(value);
    return l.encode(v);
}

// Three invoices: "0012" with leading zeros and markup in its customer, and two Verdi invoices of
// different years sharing sheet 57; the third has no tax code.
void writeInvoices(const ProgramFolderFixture &folder) {
    folder.writeBytes(
        QStringLiteral("Fatture.pro"),
        invoice({{"Numero", "0012"}, {"Data", "15/01/2026"}, {"Anno", "2026"}, {"NumScheda", "10"},
                 {"AnnoScheda", "2026"}, {"Cliente", "Rossi & Figli <Srl>"}, {"CodFiscPartitaIva", "02468130162"},
                 {"Imponibile", "1000,00"}, {"Imposta", "220,00"}, {"Totale", "1220,00"},
                 {"NomeFile", "IT12345670157_00012.xml"}}) +
            invoice({{"Numero", "13"}, {"Data", "03/03/2026"}, {"Anno", "2026"}, {"NumScheda", "57"},
                      {"AnnoScheda", "2026"}, {"Cliente", "Verdi Anna"}, {"CodFiscPartitaIva", "VRDNNA80A41L219X"},
                      {"Imponibile", "100,00"}, {"Imposta", "10,00"}, {"Totale", "110,00"},
                      {"NomeFile", "IT12345670157_00013.xml"}}) +
            invoice({{"Numero", "1"}, {"Data", "30/12/2025"}, {"Anno", "2025"}, {"NumScheda", "57"},
                      {"AnnoScheda", "2025"}, {"Cliente", "Verdi Carlo"}, {"Imponibile", "50,00"},
                      {"Imposta", "11,00"}, {"Totale", "61,00"}, {"NomeFile", "IT12345670157_00001.xml"}}));
}

}

// The invoices issued in the search and the export, declared as the other archives.
class TestInvoiceSearch : public QObject {
    Q_OBJECT
private slots:
    void search_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("control2");
        QTest::addColumn<QString>("typed2");
        QTest::addColumn<QList<qint64>>("positions"); // in the order of the lines
        // Lower-case "verdi" finds both Verdi invoices, so the match ignores case.
        QTest::newRow("customer") << "txtCliente" << "verdi" << "" << "" << QList<qint64>{3, 2};
        // A second field narrows the match to the invoice whose sheet year is 2025.
        QTest::newRow("customer and sheet's year") << "txtCliente" << "verdi" << "txtAnnoScheda" << "2025"
                                                   << QList<qint64>{3};
        QTest::newRow("sheet number") << "txtNumScheda" << "57" << "" << "" << QList<qint64>{3, 2};
        QTest::newRow("VAT number") << "txtCodFiscPartitaIva" << "02468130162" << "" << "" << QList<qint64>{1};
        // Part of a file name is enough to match.
        QTest::newRow("file name") << "txtNomeFile" << "_00013" << "" << "" << QList<qint64>{2};
        // Typed markup characters are matched as plain text.
        QTest::newRow("markup typed") << "txtCliente" << "& Figli <" << "" << "" << QList<qint64>{1};
        // The Rossi invoice is from 2026, so requiring year 2025 as well finds nothing.
        QTest::newRow("both must hold") << "txtCliente" << "rossi" << "txtAnno" << "2025" << QList<qint64>{};
    }
    void search() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, control2);
        QFETCH(QString, typed2);
        QFETCH(QList<qint64>, positions);
        ProgramFolderFixture folder;
        Messages::Recorder recorder;
        writeInvoices(folder);
        TfrmTrovaFatture screen(nullptr);
        screen.show();
        // Waits until the window is exposed before sending key clicks to its line edits.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::keyClicks(screen.findChild<QLineEdit *>(control), typed);
        if (!control2.isEmpty())
            QTest::keyClicks(screen.findChild<QLineEdit *>(control2), typed2);
        QTest::mouseClick(screen.btnCerca, Qt::LeftButton);
        QList<qint64> found;
        for (const ListLine &line : screen.lines())
            found << line.position;
        QCOMPARE(found, positions);
        // A search that finds or misses shows no message.
        QVERIFY(recorder.shown.isEmpty());
    }

    void line() {
        ProgramFolderFixture folder;
        writeInvoices(folder);
        TfrmTrovaFatture screen(nullptr);
        screen.show();
        QTest::keyClicks(screen.findChild<QLineEdit *>(QStringLiteral("txtNumero")), QStringLiteral("0012"));
        saveScreenshot(&screen, QStringLiteral("frmTrovaFatture"));
        QTest::mouseClick(screen.btnCerca, Qt::LeftButton);
        QCOMPARE(screen.lines().size(), size_t(1));
        // One line holds number, date, customer, total and sheet number/year at fixed spacing.
        QCOMPARE(screen.lines()[0].text, QStringLiteral("Fattura n. 0012 del 15/01/2026       Rossi & Figli <Srl>       "
                                                        "      Tot. \u20AC 1220,00       Scheda n. 10/2026"));
    }

    // Grid and file, read back by LibreOffice: every value as it is in the
    // archive (leading zeros, markup, amounts as text), the sheet joined to its year.
    void exportReadBack() {
        ProgramFolderFixture folder;
        Messages::Recorder recorder;
        TMisc::Recorder shell;
        writeInvoices(folder);
        TfrmExpFatture screen(nullptr);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        saveScreenshot(&screen, QStringLiteral("frmExpFatture"));
        QAbstractItemModel *grid = screen.grdRecords->model();
        QCOMPARE(grid->rowCount(), 3);
        // Ten grid columns against nine in the file, which `rows[0]` below shows.
        QCOMPARE(grid->columnCount(), 10);
        // Grid column 8 joins the sheet number and its year as "10/2026".
        QCOMPARE(grid->index(0, 8).data().toString(), QStringLiteral("10/2026"));
        // Answers yes to the export question so the file gets written.
        recorder.confirmAnswer = true;
        screen.cmdEsportaClick();
        const QString xls = folder.file(QStringLiteral("Fatture.xls"));
        QCOMPARE(shell.opened, QStringList{QLatin1Char('"') + xls + QLatin1Char('"')});
        QString error;
        const QList<QStringList> rows = libreOfficeRows(xls, folder.path() + QStringLiteral("lo"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], (QStringList{"Fattura n.", "Data", "Cliente", "Codice fiscale o partita IVA", "Imponibile",
                                       "IVA", "Totale documento", "Scheda di Lavoro n.", "File della fattura"}));
        // Leading zeros, markup and comma amounts come back as text, exactly as stored in the
        // archive.
        QCOMPARE(rows[1], (QStringList{"0012", "15/01/2026", "Rossi & Figli <Srl>", "02468130162", "1000,00", "220,00",
                                       "1220,00", "10/2026", "IT12345670157_00012.xml"}));
        // The 2025 invoice's sheet is joined to its own year.
        QCOMPARE(rows[3].at(7), QStringLiteral("57/2025"));
    }
};

ORDIVO_TEST(TestInvoiceSearch)
#include "tst_invoicesearch.moc"
