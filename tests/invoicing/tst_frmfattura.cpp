/*
 * Tests of TfrmFattura, the invoice dialog opened on a work sheet record. They cover how it fills
 * itself from the sheet, the customer archive and the firm's data, what Crea writes or refuses,
 * and the screens it opens. init writes the fixture firm into a fresh ProgramFolderFixture, and
 * customers are appended to Clienti.pro through the shown layouts. open replaces the dialog and
 * hooks onCreated so the note handed to the sheet lands in notes. cleanup destroys the dialog
 * before the folder and clears the static importCustomer hook so it cannot reach later tests.
 */
#include "support/testsupport.h"

#include "invoicefixture.h"

#include "forms/recordbinding.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "invoicing/frmfattura.h"
#include "invoicing/frmfattura_lines.h"
#include "platform/programfolder.h"
#include "storage/invoicelayout.h"
#include "storage/layouts.h"
#include "validation/frmdatiditta.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using Fields = QMap<QString, QString>;

// Every field of the layout starts empty and only the named ones are filled; each name must exist
// in the layout, which Q_ASSERT checks in debug builds.
Record record(const RecordLayout &layout, const Fields &fields) {
    QStringList values(layout.fieldCount());
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const int i = layout.indexOf(it.key());
        Q_ASSERT(i >= 0);
        values[i] = it.value();
    }
    return Record(layout, values);
}

// Opens Clienti.pro for each call and appends one customer record built with the cliente layout.
void addCustomer(const Fields &fields) {
    ArchiveFile(ProgramFolder::file(QStringLiteral("Clienti.pro")), Layouts::cliente())
        .append(record(Layouts::cliente(), fields).values());
}

const Fields kRossi = {{"Cliente", "Rossi Mario"},   {"CodFisc", "RSSMRA80A01H501U"}, {"IndirizzoRes", "Corso Francia 5"},
                       {"CapRes", "10138"},          {"ComuneRes", "Torino"},          {"ProvRes", "TO"}};
const Fields kCondominio = {{"Cliente", "Condominio Impianti S.p.A."}, {"PartitaIva", "12345678903"},
                            {"IndirizzoRes", "Via Po 1"},              {"CapRes", "20121"},
                            {"ComuneRes", "Milano"},                   {"ProvRes", "MI"}};

// The sheet of a maintenance at Rossi's, whose record lies in the archive.
const Fields kMaintenance = {{"NumScheda", "15"},
                             {"Data", "10/03/2026"},
                             {"Cliente", "Rossi Mario"},
                             {"Marca", "Baxi Luna"},
                             {"Lavori", "manutenzione ordinaria caldaia"},
                             {"TotFattura", "122,00"}};

// Runs `use` on the next modal window that opens while `open` runs, then
// closes whatever is still open; returns that window's objectName.
QString inModal(const std::function<void()> &open, const std::function<void(QWidget *)> &use = {}) {
    // opener is the modal already up (or null) when the call starts; the timer ignores it so only
    // a newly opened window is handled.
    QString seen;
    QWidget *opener = QApplication::activeModalWidget();
    QTimer timer;
    // An interval of 0 fires on every pass of whatever event loop runs, including the nested loop
    // of the modal that open() starts.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == opener)
            return;
        // use runs only for the first new modal seen, and its objectName is what inModal returns.
        if (seen.isEmpty()) {
            seen = modal->objectName();
            if (use)
                use(modal);
        }
        // The active modal is read again after use, which may already have closed it. Whatever new
        // modal is left is closed so that open() can return.
        if (QWidget *still = QApplication::activeModalWidget(); still && still != opener)
            still->close();
    });
    timer.start();
    open();
    return seen;
}

// Returns only the .xml files in the Fatture subfolder; the list is empty while that folder does
// not exist.
QStringList xmlFiles() {
    return QDir(ProgramFolder::file(QStringLiteral("Fatture"))).entryList({QStringLiteral("*.xml")}, QDir::Files);
}

}

class TestFrmFattura : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> folder;
    std::unique_ptr<TfrmFattura> dialog;
    QStringList notes; // what the work sheet was handed

    // Any earlier dialog is destroyed first. The sheet is set before show so the dialog fills
    // itself from it when it appears.
    TfrmFattura *open(const Fields &sheet) {
        dialog = std::make_unique<TfrmFattura>(nullptr);
        dialog->setSheet(record(Layouts::lavoro(), sheet));
        dialog->onCreated = [this](const QString &note) { notes << note; };
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        return dialog.get();
    }
    // Reads a control's text by its object name through RecordBinding, the same path the dialog's
    // bindings use.
    QString text(const QString &control) const { return RecordBinding::text(dialog.get(), control); }
    QStringList cells(int row) const {
        QStringList out;
        for (int c = 0; c < InvoiceLines::ColumnCount; ++c)
            out << dialog->grdRighe->cell(row, c);
        return out;
    }
    // "txtCapCli=1013", "grdRighe:0:3=0" (row, column), "optAzienda" (chosen).
    void edit(const QString &change) {
        // section(u'=', 1) keeps everything after the first '=', so a value may itself contain
        // '='. For example "grdRighe:0:3=0" sets row 0, column 3 to "0".
        const QString target = change.section(u'=', 0, 0), value = change.section(u'=', 1);
        if (target.startsWith(QLatin1String("grdRighe:")))
            dialog->grdRighe->setCell(target.section(u':', 1, 1).toInt(), target.section(u':', 2, 2).toInt(), value);
        else if (target.startsWith(QLatin1String("opt")))
            QTest::mouseClick(dialog->findChild<QRadioButton *>(target), Qt::LeftButton, {}, QPoint(4, 8));
        else
            RecordBinding::setText(dialog.get(), target, value);
    }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        FirmData::write(InvoiceFixture::firm());
        notes.clear();
    }
    void cleanup() {
        dialog.reset();
        // importCustomer is static, so a hook left set by one test would replace the customer
        // search in the next.
        TfrmFattura::importCustomer = nullptr;
        folder.reset();
    }

    // The customer comes from the sheet, or from the archive's record of the
    // same fiscal code (first) or name; the one line, the date, the number
    // and the payment from the sheet.
    void filledFromSheetAndArchive_data() {
        QTest::addColumn<Fields>("sheet");
        QTest::addColumn<QList<Fields>>("customers");
        QTest::addColumn<QString>("regime");
        QTest::addColumn<Fields>("expected");
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<bool>("company");

        // The archive holds only another customer, so everything comes from the sheet. The fiscal
        // code is uppercased, a private customer gets recipient code 0000000 and the first number
        // is 1. "Contanti alla consegna" becomes MP01, and the total 183 becomes the price 183,00
        // at the default rate of 22.
        QTest::newRow("the sheet alone")
            << Fields{{"NumScheda", "7"},        {"Data", "05/03/2026"},
                      {"Cliente", "Neri Paolo"}, {"CodFiscCli", "nrepla70a01l219e"},
                      {"IndirizzoCli", "Via Nizza 3 Torino"}, {"Lavori", "sostituzione pompa"},
                      {"TotFattura", "183"},     {"Pagamento", "Contanti alla consegna"}}
            << QList<Fields>{kRossi} << QString()
            << Fields{{"txtCliente", "Neri Paolo"},
                      {"txtCodFiscCli", "NREPLA70A01L219E"},
                      {"txtPartitaIvaCli", ""},
                      {"txtIndirizzoCli", "Via Nizza 3 Torino"},
                      {"txtCapCli", ""},
                      {"txtCodiceDestinatario", "0000000"},
                      {"txtData", "05/03/2026"},
                      {"txtNumero", "1"},
                      {"txtPagamento", "MP01 Contanti"}}
            << QStringList{"Intervento del 05/03/2026: sostituzione pompa", "1", "183,00", "22", ""} << false;
        // The sheet's name matches the archive's record despite case and doubled spaces, while the
        // similar "Rossini Maria" does not. The archive then supplies the address, postcode,
        // comune and province in place of the sheet's address line.
        QTest::newRow("the same name in the archive")
            << Fields{{"Data", "10/03/2026"}, {"Cliente", "rossi  MARIO"}, {"IndirizzoCli", "Corso Francia 5 Torino"},
                      {"TotFattura", "122,00"}, {"Pagamento", "Bonifico a 30 giorni"}}
            << QList<Fields>{{{"Cliente", "Rossini Maria"}, {"CapRes", "10100"}}, kRossi} << QString()
            << Fields{{"txtCliente", "Rossi Mario"},       {"txtCodFiscCli", "RSSMRA80A01H501U"},
                      {"txtIndirizzoCli", "Corso Francia 5"}, {"txtCapCli", "10138"},
                      {"txtComuneCli", "Torino"},           {"txtProvinciaCli", "TO"},
                      {"txtPagamento", "MP05 Bonifico"}}
            << QStringList{"Intervento del 10/03/2026", "1", "122,00", "22", ""} << false;
        // Eleven digits in the sheet's fiscal code field are taken as a VAT number. The archive
        // record with that VAT number wins over an earlier one with the sheet's exact name, the
        // fiscal code is cleared and the customer becomes a company. With no total on the sheet
        // the price stays empty.
        QTest::newRow("its VAT number under another name, before a namesake")
            << Fields{{"Data", "01/03/2026"}, {"Cliente", "Condominio Impianti"}, {"CodFiscCli", "12345678903"},
                      {"Pagamento", "carta"}}
            << QList<Fields>{{{"Cliente", "Condominio Impianti"}, {"CodFisc", "98765432109"}}, kCondominio}
            << QString()
            << Fields{{"txtCliente", "Condominio Impianti S.p.A."}, {"txtPartitaIvaCli", "12345678903"},
                      {"txtCodFiscCli", ""},       {"txtComuneCli", "Milano"},
                      {"txtCodiceDestinatario", "0000000"},
                      {"txtPagamento", "MP08 Carta di pagamento"}}
            << QStringList{"Intervento del 01/03/2026", "1", "", "22", ""} << true;
        // The eleven digits alone are enough to make a company, even with no archive record.
        QTest::newRow("a VAT number on the sheet, nobody in the archive")
            << Fields{{"Data", "01/03/2026"}, {"Cliente", "Impianti Nord"}, {"CodFiscCli", "12345678903"}}
            << QList<Fields>{} << QString()
            << Fields{{"txtPartitaIvaCli", "12345678903"}, {"txtCodFiscCli", ""}}
            << QStringList{"Intervento del 01/03/2026", "1", "", "22", ""} << true;
        // For the RF19 regime the one line goes at rate 0 with Natura N2.2, and no field value is
        // checked.
        QTest::newRow("a flat-rate firm charges no VAT")
            << Fields{{"Data", "10/03/2026"}, {"Cliente", "Rossi Mario"}, {"TotFattura", "150"}}
            << QList<Fields>{kRossi} << QStringLiteral("RF19 Forfettario") << Fields{}
            << QStringList{"Intervento del 10/03/2026", "1", "150,00", "0", "N2.2 Non soggette - altri casi"} << false;
    }
    void filledFromSheetAndArchive() {
        QFETCH(Fields, sheet);
        QFETCH(QList<Fields>, customers);
        QFETCH(QString, regime);
        QFETCH(Fields, expected);
        QFETCH(QStringList, line);
        QFETCH(bool, company);
        // The firm is rewritten only for rows that name a regime; the other rows keep the firm
        // init wrote.
        if (!regime.isEmpty()) {
            FirmData::Firm firm = InvoiceFixture::flatRateFirm();
            firm.regime = regime;
            FirmData::write(firm);
        }
        for (const Fields &c : customers)
            addCustomer(c);
        Messages::Recorder messages;
        open(sheet);
        // Opening must raise no message; if it does, their texts are printed with the failure.
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(u'\n')));
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(text(it.key()), it.value());
        QCOMPARE(dialog->grdRighe->rowCount(), 1);
        QCOMPARE(cells(0), line);
        QCOMPARE(dialog->optAzienda->isChecked(), company);
        QCOMPARE(dialog->optPrivato->isChecked(), !company);
        // The recipient code can be edited only for a company.
        QCOMPARE(dialog->txtCodiceDestinatario->isReadOnly(), !company);
        QVERIFY(dialog->chkIvaInclusa->isChecked()); // the sheet's total is what the customer pays
        // The data tag names the screenshot, with spaces turned into underscores.
        saveScreenshot(dialog.get(), QStringLiteral("frmFattura_%1").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // "Crea" writes a file the official schema takes, records the invoice
    // (the next one is number 2) and hands the sheet its note; the dialog
    // then shows that invoice and makes no other.
    void createWritesTheFileAndNotesTheSheet() {
        addCustomer(kRossi);
        open(kMaintenance);
        Messages::Recorder messages;
        QTest::mouseClick(dialog->btnCrea, Qt::LeftButton);
        // Clicking Crea once hands the sheet exactly one note, for invoice 1 on the sheet's date.
        QCOMPARE(notes, QStringList{QStringLiteral("Fattura n. 1 del 10/03/2026")});
        const QStringList files = xmlFiles();
        QCOMPARE(files.size(), 1);
        const QString path = ProgramFolder::file(QStringLiteral("Fatture/") + files.first());
        // An empty string means the file passed validation against the schema.
        QCOMPARE(schemaFault(path, INVOICE_SCHEMA), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const InvoiceFixture::Read xml(file.readAll());
        // The sheet's 122,00 appears in the file with a decimal point, as 122.00.
        QCOMPARE(xml.one(QStringLiteral("ImportoTotaleDocumento")), QStringLiteral("122.00"));
        QCOMPARE(xml.one(QStringLiteral("CessionarioCommittente/DatiAnagrafici/CodiceFiscale")),
                 QStringLiteral("RSSMRA80A01H501U"));
        // A single information message is shown, and it names the written file.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.last().kind, Messages::Kind::Information);
        QVERIFY2(messages.last().text.contains(files.first()), qPrintable(messages.last().text));
        QCOMPARE(Invoicing::archive().count(), 1);
        QVERIFY(!dialog->btnCrea->isEnabled());
        QVERIFY(dialog->txtNumero->isReadOnly());
        QCOMPARE(dialog->btnAnnulla->text(), QStringLiteral("Chiudi"));
        saveScreenshot(dialog.get(), QStringLiteral("frmFattura_creata"));

        // A second dialog on the same sheet proposes 2. When focus leaves the date after a change
        // to 2027, 1 is proposed, because the count starts again for the new year.
        open(kMaintenance);
        QCOMPARE(text(QStringLiteral("txtNumero")), QStringLiteral("2"));
        dialog->txtData->setFocus();
        dialog->txtData->setText(QStringLiteral("02/01/2027"));
        dialog->txtCliente->setFocus(); // leaving the date proposes that year's number
        QCOMPARE(text(QStringLiteral("txtNumero")), QStringLiteral("1"));
    }

    // What the file could not take is told with its message, the focus goes
    // where it lies, and nothing is written or recorded.
    void badInputTellsAndWritesNothing_data() {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("column"); // of the lines, for grdRighe
        // With the Rossi sheet every field starts valid, so each row changes one thing and names
        // the control that should receive focus.
        QTest::newRow("CAP of four digits") << QStringList{"txtCapCli=1013"} << "txtCapCli" << -1;
        QTest::newRow("province of one letter") << QStringList{"txtProvinciaCli=T"} << "txtProvinciaCli" << -1;
        QTest::newRow("fiscal code of twelve characters")
            << QStringList{"txtCodFiscCli=RSSMRA80A01H"} << "txtCodFiscCli" << -1;
        QTest::newRow("neither fiscal code nor VAT number") << QStringList{"txtCodFiscCli="} << "txtCodFiscCli" << -1;
        // Choosing a company with no VAT number on file fails on the VAT field.
        QTest::newRow("a company without VAT number") << QStringList{"optAzienda"} << "txtPartitaIvaCli" << -1;
        QTest::newRow("VAT number failing its check")
            << QStringList{"optAzienda", "txtPartitaIvaCli=12345678901"} << "txtPartitaIvaCli" << -1;
        QTest::newRow("recipient code of six characters")
            << QStringList{"optAzienda", "txtPartitaIvaCli=12345678903", "txtCodiceDestinatario=ABC123"}
            << "txtCodiceDestinatario" << -1;
        QTest::newRow("name outside Latin-1") << QStringList{"txtCliente=Rossi Mario \u20AC"} << "txtCliente" << -1;
        QTest::newRow("number not plain ASCII") << QStringList{"txtNumero=1\u00E8"} << "txtNumero" << -1;
        QTest::newRow("date that does not exist") << QStringList{"txtData=31/02/2026"} << "txtData" << -1;
        // Column 3 is the rate. A rate of 0 with no Natura sends focus to the Natura column, which
        // is 4.
        QTest::newRow("line at 0 % without Natura") << QStringList{"grdRighe:0:3=0"} << "grdRighe" << 4;
        QTest::newRow("line without description") << QStringList{"grdRighe:0:0="} << "grdRighe" << 0;
        // A unit price of 120,00 at 22% with VAT included no longer adds up to the sheet's 122,00,
        // so the price column, 2, receives focus.
        QTest::newRow("lines not making the sheet's total")
            << QStringList{"grdRighe:0:2=120,00"} << "grdRighe" << 2;
    }
    void badInputTellsAndWritesNothing() {
        QFETCH(QStringList, changes);
        QFETCH(QString, focused);
        QFETCH(int, column);
        addCustomer(kRossi);
        open(kMaintenance);
        for (const QString &change : changes)
            edit(change);
        Messages::Recorder messages;
        QTest::mouseClick(dialog->btnCrea, Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.last().kind, Messages::Kind::Warning);
        QVERIFY(dialog->focusWidget());
        QWidget *focus = dialog->focusWidget();
        // The focus may sit in an inner editor, so the walk climbs through parent widgets until it
        // meets the named control or the dialog.
        while (focus && focus->objectName() != focused && focus != dialog.get())
            focus = focus->parentWidget(); // the edit inside a list, the table's editor
        QVERIFY2(focus && focus->objectName() == focused,
                 qPrintable(dialog->focusWidget()->objectName() + u' ' + messages.last().text));
        if (column >= 0)
            QCOMPARE(dialog->grdRighe->currentColumn(), column);
        QVERIFY(xmlFiles().isEmpty());
        // The invoice archive must be absent or hold no record.
        QVERIFY(!QFile::exists(Invoicing::archive().path()) || Invoicing::archive().count() == 0);
        QVERIFY(notes.isEmpty());
        // Crea stays enabled so that the user can correct the input and try again.
        QVERIFY(dialog->btnCrea->isEnabled());
    }

    // A sheet that names an invoice already is invoiced again only when the
    // user says so.
    void sheetAlreadyInvoicedAsksFirst() {
        addCustomer(kRossi);
        Fields invoiced = kMaintenance;
        invoiced["Fattura"] = QStringLiteral("Fattura n. 3 del 10/03/2026");
        open(invoiced);
        Messages::Recorder messages;
        // The first question is declined and must write nothing. The second is accepted and
        // numbers the invoice 1, whatever the sheet's earlier note said.
        messages.confirmAnswer = false;
        QTest::mouseClick(dialog->btnCrea, Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.last().kind, Messages::Kind::Confirmation);
        QVERIFY(messages.last().text.contains(QLatin1String("Fattura n. 3 del 10/03/2026")));
        QVERIFY(xmlFiles().isEmpty());
        QVERIFY(notes.isEmpty());
        messages.confirmAnswer = true;
        QTest::mouseClick(dialog->btnCrea, Qt::LeftButton);
        QCOMPARE(xmlFiles().size(), 1);
        QCOMPARE(notes, QStringList{QStringLiteral("Fattura n. 1 del 10/03/2026")});
    }

    // A field of the firm's data is named, and the firm's screen opens on it
    // unless the user declines.
    void firmProblemOpensTheFirmScreen() {
        FirmData::Firm firm = InvoiceFixture::firm();
        firm.iban.clear();
        FirmData::write(firm);
        addCustomer(kRossi);
        open(kMaintenance);
        {
            // This recorder is scoped so that the declined confirmation is checked apart from the
            // second click's messages.
            Messages::Recorder messages;
            messages.confirmAnswer = false;
            QTest::mouseClick(dialog->btnCrea, Qt::LeftButton);
            QCOMPARE(messages.last().kind, Messages::Kind::Confirmation);
            QVERIFY2(messages.last().text.contains(QLatin1String("IBAN")), qPrintable(messages.last().text));
        }
        Messages::Recorder messages;
        QString focusedThere;
        // On the second click the recorder's default answer is left in place, and the firm's
        // screen is expected to open as a modal.
        const QString opened = inModal([this] { QTest::mouseClick(dialog->btnCrea, Qt::LeftButton); },
                                       [&](QWidget *screen) {
                                           // qWait(0) lets the screen handle its pending events,
                                           // so its focus has settled before it is read.
                                           QTest::qWait(0);
                                           if (QWidget *f = screen->focusWidget())
                                               focusedThere = f->objectName();
                                       });
        QCOMPARE(opened, QStringLiteral("frmDatiDitta"));
        QCOMPARE(focusedThere, QStringLiteral("txtIban"));
        QVERIFY(xmlFiles().isEmpty());
    }

    // The customer search writes into the dialog by control names; a VAT
    // number makes it a company, a search left without a choice changes nothing.
    void importChoosesTheKindOfCustomer_data() {
        QTest::addColumn<Fields>("written");
        QTest::addColumn<bool>("company");
        QTest::newRow("a company") << Fields{{"txtCliente", "Condominio Impianti S.p.A."},
                                             {"txtPartitaIvaCli", "12345678903"}, {"txtCodFiscCli", ""}}
                                   << true;
        QTest::newRow("a private person") << Fields{{"txtCliente", "Rossi Mario"}, {"txtPartitaIvaCli", ""},
                                                    {"txtCodFiscCli", "RSSMRA80A01H501U"}}
                                          << false;
        // With no choice the hook writes nothing. The customer stays a company, from the
        // eleven-digit code, and keeps the recipient code typed earlier.
        QTest::newRow("nothing chosen") << Fields{} << true;
    }
    void importChoosesTheKindOfCustomer() {
        QFETCH(Fields, written);
        QFETCH(bool, company);
        open(Fields{{"Data", "10/03/2026"}, {"Cliente", "Impianti Nord"}, {"CodFiscCli", "12345678903"}});
        QVERIFY(dialog->optAzienda->isChecked());
        dialog->txtCodiceDestinatario->setText(QStringLiteral("M5UXCR1"));
        // The hook stands in for the customer search: it gets the dialog and writes into it by
        // control names.
        TfrmFattura::importCustomer = [&](QWidget *d) {
            for (auto it = written.begin(); it != written.end(); ++it)
                RecordBinding::setText(d, it.key(), it.value());
        };
        QTest::mouseClick(dialog->cmdImporta, Qt::LeftButton);
        QCOMPARE(dialog->optAzienda->isChecked(), company);
        // Becoming a private customer resets the recipient code to 0000000.
        QCOMPARE(text(QStringLiteral("txtCodiceDestinatario")),
                 company ? QStringLiteral("M5UXCR1") : QStringLiteral("0000000"));
    }

    // Over a damaged customer archive or archive of invoices the dialog
    // still opens on the sheet's data, and writes nothing into them.
    void damagedArchivesAreOnlyRead_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        // Two files times four kinds of damage give eight rows.
        for (const char *file : {"Clienti.pro", "Fatture.pro"})
            for (const char *damage : {"cut mid-record", "length over field", "all 0xFF", "1 GiB sparse"})
                QTest::addRow("%s, %s", file, damage) << QString::fromLatin1(file) << QString::fromLatin1(damage);
    }
    void damagedArchivesAreOnlyRead() {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        const RecordLayout &layout = file == QLatin1String("Clienti.pro") ? Layouts::cliente() : Layouts::fattura();
        const QString path = ProgramFolder::file(file);
        // One encoded record with every field set to the same name forms the base for the damage.
        QByteArray record = layout.encode(QStringList(layout.fieldCount(), QStringLiteral("Rossi Mario")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (damage == QLatin1String("cut mid-record")) {
            // One whole record followed by half of another.
            f.write(record + record.left(record.size() / 2));
        } else if (damage == QLatin1String("length over field")) {
            // Writes the byte 0xFE at the start of every field.
            for (int i = 0; i < layout.fieldCount(); ++i)
                record[layout.offset(i)] = char(0xFE);
            f.write(record);
        } else if (damage == QLatin1String("all 0xFF")) {
            // Three records' worth of 0xFF bytes.
            f.write(QByteArray(3 * layout.recordSize(), char(0xFF)));
        } else {
            // resize creates a sparse 1 GiB file without writing its data.
            QVERIFY(f.resize(qint64(1) << 30));
        }
        f.close();
        // The size and first MiB are captured so that any write by the dialog would show up
        // afterwards.
        const qint64 size = QFileInfo(path).size();
        QFile reread(path);
        QVERIFY(reread.open(QIODevice::ReadOnly));
        const QByteArray head = reread.read(1 << 20);
        reread.close();

        Messages::Recorder messages;
        open(kMaintenance);
        // Only the first 11 characters are compared, so whatever follows the sheet's name is not
        // checked.
        QCOMPARE(text(QStringLiteral("txtCliente")).left(11), QStringLiteral("Rossi Mario"));
        QCOMPARE(dialog->grdRighe->cell(0, InvoiceLines::UnitPrice), QStringLiteral("122,00"));
        QCOMPARE(QFileInfo(path).size(), size);
        QVERIFY(reread.open(QIODevice::ReadOnly));
        QCOMPARE(reread.read(1 << 20), head);
    }

    // Lines are added up to the most an invoice holds; the totals under the
    // table follow every change.
    void linesAndTotals() {
        addCustomer(kRossi);
        open(kMaintenance);
        InvoiceLines *grid = dialog->grdRighe;
        // With VAT included at 22%, 122,00 / 1,22 gives a taxable amount of 100,00.
        QCOMPARE(dialog->lblTotale->text(), QStringLiteral("\u20AC 122,00"));
        QCOMPARE(dialog->lblImponibile->text(), QStringLiteral("\u20AC 100,00"));
        grid->setCell(0, InvoiceLines::Rate, QStringLiteral("10"));
        // At 10%, 122,00 / 1,10 = 110,909… is rounded to 110,91, and the VAT is the rest of the
        // total, 11,09.
        QCOMPARE(dialog->lblImponibile->text(), QStringLiteral("\u20AC 110,91"));
        QCOMPARE(dialog->lblIva->text(), QStringLiteral("\u20AC 11,09"));
        QCOMPARE(dialog->lblTotale->text(), QStringLiteral("\u20AC 122,00"));
        dialog->chkIvaInclusa->setChecked(false);
        // With VAT no longer included, 122,00 becomes the net amount, and 122,00 × 1,10 = 134,20.
        QCOMPARE(dialog->lblTotale->text(), QStringLiteral("\u20AC 134,20"));
        grid->setCell(0, InvoiceLines::UnitPrice, QStringLiteral("12x"));
        // A price that does not parse shows a dash instead of a total.
        QCOMPARE(dialog->lblTotale->text(), QStringLiteral("\u2014"));

        Messages::Recorder messages;
        // Starting from one line, maxLines − 1 additions reach the limit without any message.
        for (int i = 1; i < Invoicing::maxLines; ++i)
            QTest::mouseClick(dialog->btnAggiungiRiga, Qt::LeftButton);
        QCOMPARE(grid->rowCount(), Invoicing::maxLines);
        QVERIFY(messages.shown.isEmpty());
        // One more addition is refused with a warning and leaves the count unchanged.
        QTest::mouseClick(dialog->btnAggiungiRiga, Qt::LeftButton);
        QCOMPARE(grid->rowCount(), Invoicing::maxLines);
        QCOMPARE(messages.last().kind, Messages::Kind::Warning);
        // Extra deletions beyond the row count are harmless, and the last row is kept with its
        // five cells emptied.
        for (int i = 0; i < Invoicing::maxLines + 2; ++i)
            QTest::mouseClick(dialog->btnEliminaRiga, Qt::LeftButton);
        QCOMPARE(grid->rowCount(), 1); // the last one is emptied, not taken away
        QCOMPARE(cells(0), QStringList(5));
    }

    // A rate above 0 takes the Natura away; the Natura is read by its code.
    void naturaGoesWithTheZeroRate() {
        open(kMaintenance);
        InvoiceLines *grid = dialog->grdRighe;
        grid->setCell(0, InvoiceLines::Rate, QStringLiteral("0"));
        grid->setCell(0, InvoiceLines::Natura, QStringLiteral("n4 Esenti"));
        // The Natura is read by the code at its start, uppercased, so "n4 Esenti" becomes N4.
        QCOMPARE(dialog->invoice().lines.at(0).natura, QStringLiteral("N4"));
        grid->setCell(0, InvoiceLines::Rate, QStringLiteral("22"));
        QCOMPARE(grid->cell(0, InvoiceLines::Natura), QString());
    }

    // Enter walks the customer and the document down to the lines, for a
    // private person (whose recipient code is locked) as for a company.
    void enterWalksToTheLines_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("private") << "optPrivato";
        QTest::newRow("company") << "optAzienda";
    }
    void enterWalksToTheLines() {
        QFETCH(QString, kind);
        open(kMaintenance);
        // The window must be active so that the Return keys reach it.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        edit(kind);
        // enterChainFault reports where pressing Return fails to move the focus along these
        // controls in this order; an empty string means the whole chain held.
        const QString fault = enterChainFault(
            dialog.get(), {"txtCliente", "txtCodFiscCli", "txtPartitaIvaCli", "txtCodiceDestinatario", "txtPecCli",
                           "txtIndirizzoCli", "txtCapCli", "txtComuneCli", "txtProvinciaCli", "txtNumero", "txtData"});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Return on the last control, txtData, must carry the focus into the lines table.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The table takes the focus in its current cell, ready to be typed into.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && (focus == dialog->grdRighe || dialog->grdRighe->isAncestorOf(focus)));
    }

    // After the numbering screen the number follows its new start, unless
    // the user has typed one.
    void numberingProposesAgain_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // With nothing typed, the number follows the new start of 100; a number typed by the user
        // is kept.
        QTest::newRow("proposed") << QString() << "100";
        QTest::newRow("typed by the user") << "A-7" << "A-7";
    }
    void numberingProposesAgain() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        open(kMaintenance);
        if (!typed.isEmpty())
            dialog->txtNumero->setText(typed);
        const QString opened = inModal([this] { QTest::mouseClick(dialog->btnNumerazione, Qt::LeftButton); },
                                       [](QWidget *screen) {
                                           // The numbering screen gets a start of 100, which it
                                           // then applies.
                                           auto *start = screen->findChild<QLineEdit *>(QStringLiteral("txtInizio"));
                                           start->setText(QStringLiteral("100"));
                                           QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("btnApplica")),
                                                             Qt::LeftButton);
                                       });
        QCOMPARE(opened, QStringLiteral("frmNumerazione"));
        QCOMPARE(dialog->txtNumero->text(), expected);
    }

    // The courtesy copy goes into the program's folder under the invoice's
    // number, made fit for a file name.
    void pdfButtonWritesTheCourtesyCopy() {
        addCustomer(kRossi);
        open(kMaintenance);
        // The slash in 2026/7 becomes a dash in the file name, Fattura_2026-7.pdf.
        dialog->txtNumero->setText(QStringLiteral("2026/7"));
        Messages::Recorder messages;
        // Declining the question leaves the written PDF unopened.
        messages.confirmAnswer = false; // not opened
        const QString opened = inModal([this] { QTest::mouseClick(dialog->btnPDF, Qt::LeftButton); },
                                       [](QWidget *d) {
                                           QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnStampa")),
                                                             Qt::LeftButton);
                                       });
        QCOMPARE(opened, QStringLiteral("frmCrea_PDF_Fattura"));
        const QString pdf = ProgramFolder::file(QStringLiteral("Fattura_2026-7.pdf"));
        QVERIFY2(QFile::exists(pdf), qPrintable(messages.texts().join(u'\n')));
        // The PDF's text must carry the courtesy copy heading and the invoice number as typed.
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("COPIA DI CORTESIA")));
        QVERIFY(text.contains(QStringLiteral("n. 2026/7")));
        // Only the PDF is written; the XML invoice is not.
        QVERIFY(xmlFiles().isEmpty()); // a copy is not the invoice
    }
};

ORDIVO_TEST(TestFrmFattura)
#include "tst_frmfattura.moc"
