/*
 * Checks the issued-invoice list, TfrmFatture, against an invoice archive written byte by byte:
 * its order, its line text, its footer sums, its printout, and how it hands off to the work sheet
 * card, the invoice search and the export. writeInvoices lays down five fixed records, one of them
 * all zero bytes. The tests open the list either directly or through the year menu's cmdFatture,
 * which wires it to the other screens. Modal dialogs are driven by the class's one-shot whenModal,
 * queued before the click that opens them.
 */
#include "support/testsupport.h"

#include "app/startup.h"
#include "gui/messages.h"
#include "gui/printing.h"
#include "invoicing/frmfatture.h"
#include "search/searchscreens.h"
#include "storage/invoicelayout.h"
#include "storage/layouts.h"
#include "worksheets/frmlavoro.h"
#include "worksheets/frmmenulavoro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QByteArray invoice(const QString &number, const QString &date, const QString &sheet, const QString &sheetYear,
                   const QString &customer, const QString &taxable, const QString &vat, const QString &total) {
    // Builds one encoded invoice record. Anno is the date's last four characters, e.g.
    // "15/01/2026" gives "2026". NomeFile is built from the invoice number, e.g. "2" gives
    // "IT12345670157_00002.xml".
    const RecordLayout &l = Layouts::fattura();
    QStringList v(l.fieldCount());
    const auto set = [&](const char *name, const QString &value) { v[l.indexOf(QLatin1String(name))] = value; };
    set("Numero", number);
    set("Data", date);
    set("Anno", date.right(4));
    set("NumScheda", sheet);
    set("AnnoScheda", sheetYear);
    set("Cliente", customer);
    set("CodFiscPartitaIva", QStringLiteral("RSSMRA85T10A562S"));
    set("Imponibile", taxable);
    set("Imposta", vat);
    set("Totale", total);
    set("NomeFile", QStringLiteral("IT12345670157_0000") + number + QStringLiteral(".xml"));
    return l.encode(v);
}

QByteArray sheet(const QString &number, const QString &customer) {
    // A sheet record with only number, customer and brand, enough for the card to find and show
    // it.
    const RecordLayout &l = Layouts::lavoro();
    QStringList v(l.fieldCount());
    v[l.indexOf(QStringLiteral("NumScheda"))] = number;
    v[l.indexOf(QStringLiteral("Cliente"))] = customer;
    v[l.indexOf(QStringLiteral("Marca"))] = QStringLiteral("Baxi");
    return l.encode(v);
}

// Five records: a hole left blank, two invoices of one day, one of the year before.
void writeInvoices(const ProgramFolderFixture &folder, const QString &lastVat = QStringLiteral("2,20")) {
    // Raw bytes at positions 1 to 5: invoices 1 and 2, a record of recordSize zero bytes, invoice
    // 7, then invoice 3, dated the same day as invoice 2. lastVat lets a test put an unreadable
    // amount into the last record.
    folder.writeBytes(QStringLiteral("Fatture.pro"),
                      invoice("1", "15/01/2026", "10", "2026", "Rossi Mario", "100,00", "10,00", "110,00") +
                          invoice("2", "03/03/2026", "12", "2026", "Verdi Srl", "200,00", "44,00", "244,00") +
                          QByteArray(Layouts::fattura().recordSize(), '\0') +
                          invoice("7", "30/12/2025", "88", "2025", "Bianchi Anna", "50,00", "11,00", "61,00") +
                          invoice("3", "03/03/2026", "99", "2026", "Neri Luca", "10,00", lastVat, "12,20"));
}

QList<qint64> positions(const ListScreen &list) {
    QList<qint64> out;
    for (const ListLine &line : list.lines())
        out << line.position;
    return out;
}

// The single click first selects the row, and the double click lands on the same point, the centre
// of the row's rectangle.
void doubleClick(QListView *view, int row) {
    const QRect r = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

}

// The list of the invoices issued, as the year menu opens it and the app
// wires it to the work sheet card, the search and the export.
class TestInvoiceList : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolderFixture> folder;

    // Runs `drive` on the modal window named `name` once it is up.
    void whenModal(const QString &name, std::function<void(QWidget &)> drive, bool &seen) {
        // Runs once, on the first turn of the event loop. If the active modal is missing or has
        // another name, `seen` stays false and the test fails on it rather than hanging.
        QTimer::singleShot(0, this, [=, &seen] {
            // QPointer because `drive` may close and delete the modal. The dialog is closed
            // afterwards if it is still visible, so the click that opened it can return.
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != name)
                return;
            seen = true;
            drive(*modal);
            if (modal && modal->isVisible())
                modal->close();
        });
    }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        Startup::createScreens();
    }
    void cleanup() {
        Startup::destroyScreens();
        folder.reset();
    }

    void newestFirstWithTheSums_data() {
        QTest::addColumn<QString>("lastVat");
        QTest::addColumn<QString>("footer");
        // Sums of the four invoices: taxable 100 + 200 + 50 + 10 = 360,00, VAT 10 + 44 + 11 + 2,20
        // = 67,20, total 110 + 244 + 61 + 12,20 = 427,20.
        QTest::newRow("every amount reads")
            << "2,20"
            << "Fatture in elenco: 4     Imponibile \u20AC 360,00     IVA \u20AC 67,20     Totale \u20AC 427,20";
        // With "2,2x" the whole of invoice 3 leaves the sums: 360 - 10 = 350,00, 67,20 - 2,20 =
        // 65,00, 427,20 - 12,20 = 415,00. The count stays 4 and the footer notes the one excluded.
        QTest::newRow("one amount garbled")
            << "2,2x"
            << "Fatture in elenco: 4     Imponibile \u20AC 350,00     IVA \u20AC 65,00     Totale \u20AC 415,00     "
               "(esclusa 1 fattura con importi non leggibili)";
    }
    // By date, newest first; of one day, the later recorded first; the hole is no invoice.
    void newestFirstWithTheSums() {
        QFETCH(QString, lastVat);
        QFETCH(QString, footer);
        writeInvoices(*folder, lastVat);
        TfrmFatture list(nullptr);
        list.show();
        // Position 5 (invoice 3) comes before position 2 (invoice 2) on 03/03/2026, then
        // 15/01/2026 and 30/12/2025. Position 3, the zero-byte record, is left out.
        QCOMPARE(positions(list), (QList<qint64>{5, 2, 1, 4}));
        // The columns are padded to fixed widths, so a change in any width shows up here.
        QCOMPARE(list.lines()[1].text,
                 QStringLiteral("N. 2        del 03/03/2026  Verdi Srl                     Tot. \u20AC     244,00  "
                                "Imp. \u20AC     200,00  IVA \u20AC     44,00  RSSMRA85T10A562S  "
                                "Scheda n. 12/2026       IT12345670157_00002.xml"));
        QCOMPARE(list.lblTotali->text(), footer);
        saveScreenshot(&list, QStringLiteral("frmFatture"));
    }

    // The printout: every line whole up to its work sheet, the sums at the end.
    void printoutFitsThePage() {
        writeInvoices(*folder);
        TfrmFatture list(nullptr);
        list.show();
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("fatture.pdf"));
        {
            const Printing::PdfRedirect printer(pdf);
            Messages::Recorder recorder;
            QTest::mouseClick(list.btnStampa, Qt::LeftButton);
            QVERIFY(recorder.shown.isEmpty());
        }
        const QString text = pdfText(pdf);
        // Invoice 2's line ends at its sheet and the next printed text is "N. 1", so the file-name
        // column is left out of the printout, as the final check on ".xml" also shows.
        QVERIFY2(text.contains(QStringLiteral("N. 2 del 03/03/2026 Verdi Srl Tot. \u20AC 244,00 Imp. \u20AC 200,00 "
                                              "IVA \u20AC 44,00 RSSMRA85T10A562S Scheda n. 12/2026 N. 1")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Scheda n. 88/2025 Fatture in elenco: 4 Imponibile \u20AC 360,00 IVA "
                                             "\u20AC 67,20 Totale \u20AC 427,20")));
        QVERIFY(!text.contains(QStringLiteral(".xml")));
    }

    void doubleClickOpensTheWorkSheet_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message"); // empty: the card shows the sheet
        QTest::addColumn<QString>("number");
        // Rows follow the list order 5, 2, 1, 4. Row 1 is invoice 2 with sheet 12, the second
        // record of 2026.lav.
        QTest::newRow("sheet of this year") << 1 << "" << "12";
        // Row 0 is invoice 3 with sheet 99, which 2026.lav (sheets 11, 12, 13) does not hold. Row
        // 3 is invoice 7 with sheet 88 of 2025, and no 2025.lav exists.
        QTest::newRow("sheet no longer in its archive")
            << 0 << "Attenzione: la Scheda di Lavoro n. 99 dell'anno 2026 non si trova nell'archivio delle Schede "
                    "di Lavoro."
            << "";
        QTest::newRow("year without an archive")
            << 3 << "Attenzione: la Scheda di Lavoro n. 88 dell'anno 2025 non si trova nell'archivio delle Schede "
                    "di Lavoro."
            << "";
    }
    void doubleClickOpensTheWorkSheet() {
        QFETCH(int, row);
        QFETCH(QString, message);
        QFETCH(QString, number);
        writeInvoices(*folder);
        folder->writeBytes(QStringLiteral("2026.lav"),
                           sheet("11", "Gialli") + sheet("12", "Verdi Srl") + sheet("13", "Neri Luca"));
        frmMenuLavoro->show();
        Messages::Recorder recorder;
        bool seen = false;
        whenModal(QStringLiteral("frmFatture"), [row](QWidget &w) {
            doubleClick(static_cast<TfrmFatture &>(w).lstRecords, row);
        }, seen);
        QTest::mouseClick(frmMenuLavoro->cmdFatture, Qt::LeftButton);
        QVERIFY(seen);
        // Either way the list has closed after the double click.
        QVERIFY(!QApplication::activeModalWidget());
        if (!message.isEmpty()) {
            QCOMPARE(recorder.texts(), QStringList{message});
            QVERIFY(frmMenuLavoro->isVisible());
            QVERIFY(!frmLavoro.made() || !frmLavoro->isVisible());
            // A missing year archive is reported, not created.
            QVERIFY(!QFile::exists(folder->file(QStringLiteral("2025.lav"))));
            return;
        }
        QVERIFY(recorder.shown.isEmpty());
        QVERIFY(frmLavoro->isVisible());
        QVERIFY(!frmMenuLavoro->isVisible());
        QCOMPARE(frmLavoro->lblFile->text(), folder->file(QStringLiteral("2026.lav")));
        QCOMPARE(frmLavoro->lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(frmLavoro->txtNumScheda->text(), number);
        QCOMPARE(frmLavoro->txtCliente->text(), QStringLiteral("Verdi Srl"));
    }

    // "Trova in archivio": a line found selects its invoice in the list.
    void searchSelectsTheInvoice() {
        writeInvoices(*folder);
        frmMenuLavoro->show(); // makes the year menu, which wires the list
        TfrmFatture list(nullptr);
        list.show();
        bool seen = false;
        whenModal(QStringLiteral("frmTrovaFatture"), [](QWidget &w) {
            auto &search = static_cast<TfrmTrovaFatture &>(w);
            QTest::keyClicks(search.findChild<QLineEdit *>(QStringLiteral("txtCliente")), QStringLiteral("bianchi"));
            QTest::mouseClick(search.btnCerca, Qt::LeftButton);
            // Only invoice 7 has a customer matching "bianchi". Its record sits at position 4,
            // which is row 3 in the list order 5, 2, 1, 4.
            QCOMPARE(search.lines().size(), size_t(1));
            QVERIFY(search.lines()[0].text.startsWith(QStringLiteral("Fattura n. 7 del 30/12/2025")));
            doubleClick(search.lstRecords, 0);
        }, seen);
        QTest::mouseClick(list.cmdTrova, Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(list.isVisible());
        QCOMPARE(list.selectedRow(), 3);

        seen = false;
        // The empty handler only confirms that the export dialog opens; the helper then closes it.
        whenModal(QStringLiteral("frmExpFatture"), [](QWidget &) {}, seen);
        QTest::mouseClick(list.cmdEsporta, Qt::LeftButton);
        QVERIFY(seen);
    }
};

ORDIVO_TEST(TestInvoiceList)
#include "tst_invoicelist.moc"
