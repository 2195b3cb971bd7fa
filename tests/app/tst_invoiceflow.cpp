/*
 * Drives the work sheet card's invoice button end to end against a throwaway program folder
 * holding two customers and one sheet, then reads the sheet archive, the invoice archive and the
 * XML folder back. Each test queues a handler with whenModal before the click that opens a modal
 * dialog, because that click returns only once the dialog is gone, so the handler does all the
 * clicking inside it. init builds fresh screens and loads the sheet, cleanup destroys them, so no
 * state carries from one test to the next.
 */
#include "support/testsupport.h"

#include "app/startup.h"
#include "forms/cardrecords.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "invoicing/frmfattura.h"
#include "invoicing/invoicefile.h"
#include "invoicing/invoicefixture.h"
#include "platform/programfolder.h"
#include "search/searchscreens.h"
#include "storage/firmdata.h"
#include "storage/invoicelayout.h"
#include "storage/layouts.h"
#include "worksheets/frmlavoro.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using Fields = QMap<QString, QString>;

// Builds a record in layout order from named values. Fields not named stay empty strings, so a
// test only lists what it cares about.
QStringList values(const RecordLayout &layout, const Fields &fields) {
    QStringList out(layout.fieldCount());
    for (auto it = fields.begin(); it != fields.end(); ++it)
        out[layout.indexOf(it.key())] = it.value();
    return out;
}

// Runs `use` on the next modal window other than the one active now, once.
void whenModal(const std::function<void(QWidget *)> &use) {
    // The modal up now is remembered so that a handler queued from inside a dialog waits for the
    // next one opened over it, not for that dialog itself.
    QWidget *current = QApplication::activeModalWidget();
    // The timer has no parent and is freed through deleteLater only once it has found a new modal.
    // It fires on every turn of the event loop until then, including the nested loop of a modal
    // dialog.
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, current, use] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == current)
            return;
        // Stopping before `use` runs keeps the timer from firing again while `use` clicks through
        // the dialog and spins the event loop.
        timer->stop();
        timer->deleteLater();
        use(modal);
    });
    timer->start();
}

void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

}

// The work sheet card's way to the electronic invoice, as the app wires it:
// btnFattura opens the dialog on the sheet shown, the file written notes
// the sheet and saves it, Importa goes through the customer search.
class TestInvoiceFlow : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolderFixture> folder;

    // A fresh ArchiveFile on every call, so each read sees the file as it is on disk at that
    // moment.
    ArchiveFile sheets() const { return ArchiveFile(folder->file(QStringLiteral("2026.lav")), Layouts::lavoro()); }

private slots:
    void init() {
        // Each test gets an empty program folder. Firm data and archives are written into it
        // before any screen is made.
        folder = std::make_unique<ProgramFolderFixture>();
        FirmData::write(InvoiceFixture::firm());
        const ArchiveFile customers(folder->file(QStringLiteral("Clienti.pro")), Layouts::cliente());
        // A private customer with a fiscal code and a company with a VAT number. Only the
        // company's name contains "Condominio", which the import test searches for.
        customers.append(values(Layouts::cliente(), {{"Cliente", "Rossi Mario"},
                                                     {"CodFisc", "RSSMRA80A01H501U"},
                                                     {"IndirizzoRes", "Corso Francia 5"},
                                                     {"CapRes", "10138"},
                                                     {"ComuneRes", "Torino"},
                                                     {"ProvRes", "TO"}}));
        customers.append(values(Layouts::cliente(), {{"Cliente", "Condominio Impianti S.p.A."},
                                                     {"PartitaIva", "12345678903"},
                                                     {"IndirizzoRes", "Via Po 1"},
                                                     {"CapRes", "20121"},
                                                     {"ComuneRes", "Milano"},
                                                     {"ProvRes", "MI"}}));
        // Dated at the end of the year before, as a sheet filed in the new year may be.
        sheets().append(values(Layouts::lavoro(), {{"NumScheda", "15"},
                                                   {"Data", "30/12/2025"},
                                                   {"Cliente", "Rossi Mario"},
                                                   {"Marca", "Baxi Luna"},
                                                   {"Lavori", "manutenzione ordinaria caldaia"},
                                                   {"TotFattura", "122,00"}}));
        // The card is pointed at the archive by its file label before the first record is loaded.
        // cmdPrimo then loads record 1, and the check confirms sheet 15 is on screen.
        Startup::createScreens();
        frmLavoro->lblFile->setText(sheets().path());
        frmLavoro->show();
        QApplication::setActiveWindow(frmLavoro);
        click(frmLavoro->cmdPrimo);
        QCOMPARE(frmLavoro->text("txtNumScheda"), QStringLiteral("15"));
    }
    void cleanup() {
        // Screens go first, while the folder they point at still exists.
        Startup::destroyScreens();
        folder.reset();
    }

    void createdInvoiceIsNotedOnTheSavedSheet() {
        Messages::Recorder messages;
        QString opened;
        // The name of whatever modal opens is recorded, so a wrong dialog fails the comparison
        // below instead of hanging. Any modal still up after the clicks is closed so the click on
        // btnFattura can return.
        whenModal([&](QWidget *dialog) {
            opened = dialog->objectName();
            if (auto *invoice = qobject_cast<TfrmFattura *>(dialog)) {
                saveScreenshot(invoice, QStringLiteral("frmFattura_dalla_scheda"));
                click(invoice->btnCrea);
                click(invoice->btnAnnulla);
            }
            if (QApplication::activeModalWidget() == dialog)
                dialog->close();
        });
        click(frmLavoro->btnFattura);
        QCOMPARE(opened, QStringLiteral("frmFattura"));

        // The invoice is number 1 because the invoice archive starts empty. It carries the sheet's
        // date, 30/12/2025.
        const QString note = QStringLiteral("Fattura n. 1 del 30/12/2025");
        QCOMPARE(frmLavoro->text("txtFattura"), note);
        const QStringList saved = sheets().read(1);
        QCOMPARE(saved.at(Layouts::lavoro().indexOf(QStringLiteral("Fattura"))), note);
        // Still one sheet: the note is saved over record 1, not appended.
        QCOMPARE(sheets().count(), 1);
        QCOMPARE(Invoicing::archive().count(), 1);
        // The invoice names its sheet by the archive that holds it, where the list looks for it.
        const QStringList issued = Invoicing::archive().read(1);
        QCOMPARE(issued.at(Layouts::fattura().indexOf(QStringLiteral("NumScheda"))), QStringLiteral("15"));
        // 2026 comes from the archive file 2026.lav, not from the 2025 in the sheet's date.
        QCOMPARE(issued.at(Layouts::fattura().indexOf(QStringLiteral("AnnoScheda"))), QStringLiteral("2026"));
        QCOMPARE(QDir(folder->file(QStringLiteral("Fatture"))).entryList({"*.xml"}, QDir::Files).size(), 1);
        // On failure the whole list of recorded messages is printed.
        QVERIFY2(messages.texts().contains(CardRecords::savedMessage), qPrintable(messages.texts().join(u'\n')));
        saveScreenshot(frmLavoro, QStringLiteral("frmLavoro_fatturata"));
    }

    void importGoesThroughTheCustomerSearch() {
        Messages::Recorder messages;
        QString partitaIva, comune;
        bool company = false;
        whenModal([&](QWidget *dialog) {
            auto *invoice = qobject_cast<TfrmFattura *>(dialog);
            if (!invoice) {
                dialog->close();
                return;
            }
            // Queued while the invoice dialog is the active modal, so it waits for the search
            // screen that cmdImporta opens over it. Return on the selected row hands the found
            // customer back.
            whenModal([](QWidget *screen) {
                auto *search = qobject_cast<SearchScreen *>(screen);
                if (!search) {
                    screen->close();
                    return;
                }
                search->criteria[0]->setText(QStringLiteral("Condominio"));
                click(search->btnCerca);
                search->selectRow(0);
                QTest::keyClick(search->lstRecords, Qt::Key_Return);
            });
            click(invoice->cmdImporta);
            // The fields are read after cmdImporta returns and before Annulla closes the dialog,
            // because the dialog's widgets cannot be reached afterwards.
            partitaIva = invoice->txtPartitaIvaCli->text();
            comune = invoice->txtComuneCli->text();
            company = invoice->optAzienda->isChecked();
            click(invoice->btnAnnulla);
        });
        click(frmLavoro->btnFattura);
        QCOMPARE(partitaIva, QStringLiteral("12345678903"));
        QCOMPARE(comune, QStringLiteral("Milano"));
        QVERIFY(company);
        QVERIFY(frmLavoro->text("txtFattura").isEmpty()); // nothing made, nothing noted
    }
};

ORDIVO_TEST(TestInvoiceFlow)
#include "tst_invoiceflow.moc"
