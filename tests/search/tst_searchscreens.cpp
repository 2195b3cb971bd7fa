/*
 * Drives the customer, contract and work-sheet search screens the way a user does: typing
 * criteria, pressing Cerca, reading the result list and double-clicking a line. init gives each
 * test a fresh program folder and message recorder, and archives are written into that folder
 * before a screen searches it. Double clicks are checked against the card the screen was created
 * under, with lblMemory set to a mode. Customer, contract and work-sheet cards receive whole
 * records, while contract, work-sheet and cost-summary imports receive only their mapped customer
 * fields.
 */
#include "support/testsupport.h"

#include "contracts/frmcontratto.h"
#include "customers/frmclienti.h"
#include "forms/recordbinding.h"
#include "gui/messages.h"
#include "search/searchscreens.h"
#include "storage/layouts.h"
#include "worksheets/frmlavoro.h"
#include "worksheets/frmmenuriepcosti.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

QStringList customerValues(std::initializer_list<std::pair<const char *, const char *>> fields) {
    const RecordLayout &l = Layouts::cliente();
    QStringList v(l.fieldCount());
    for (int i = 0; i < l.fieldCount(); ++i) // every field distinct, so a wrong mapping shows
        v[i] = QStringLiteral("c%1").arg(i);
    v[l.indexOf(QStringLiteral("Ricontatta"))] = QStringLiteral("No");
    for (const auto &[name, value] : fields)
        v[l.indexOf(QLatin1String(name))] = QString::fromUtf8(value);
    return v;
}

}

// The search screens as the user drives them: criteria, "Cerca", the list,
// and the double click in every mode.
class TestSearchScreens : public QObject {
    Q_OBJECT
private:
    // Recreated by init and reset by cleanup for every test function and data row, so no archive
    // or recorded message carries over from one run to the next.
    std::unique_ptr<ProgramFolderFixture> folder;
    std::unique_ptr<Messages::Recorder> recorder;

    // Encodes the records in order into Clienti.pro, so the first list entry is position 1.
    void writeCustomers(const QList<QStringList> &records) {
        QByteArray bytes;
        for (const QStringList &r : records)
            bytes += Layouts::cliente().encode(r);
        folder->writeBytes(QStringLiteral("Clienti.pro"), bytes);
    }
    // Types the criteria, presses "Cerca" and returns the number of lines.
    void showActive(QWidget &screen) {
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // Made the active window so keyboard input and focus checks reach it.
        QApplication::setActiveWindow(&screen);
    }
    // Types into criterion rows by index, clicks Cerca and returns how many lines the list shows.
    // It shows the screen only if it is not yet visible, so a test may show it earlier.
    int cerca(SearchScreen &screen, std::initializer_list<std::pair<int, const char *>> typed) {
        if (!screen.isVisible())
            showActive(screen);
        for (const auto &[row, text] : typed)
            QTest::keyClicks(screen.criteria[size_t(row)], QString::fromUtf8(text));
        QTest::mouseClick(screen.btnCerca, Qt::LeftButton);
        return int(screen.lines().size());
    }
    void doubleClick(SearchScreen &screen, int row) {
        QListView *list = screen.lstRecords;
        const QRect r = list->visualRect(list->model()->index(row, 0));
        // A single click selects the row before the double click at the same point.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        recorder = std::make_unique<Messages::Recorder>();
    }
    void cleanup() {
        recorder.reset();
        folder.reset();
    }

    void criteriaThenResults() {
        writeCustomers({customerValues({{"Cliente", "ROSSI MARIO"}, {"ComuneRes", "Milano"}}),
                        customerValues({{"Cliente", "Rossi Luigi"}, {"ComuneRes", "Roma"}}),
                        customerValues({{"Cliente", "Bianchi"}, {"ComuneRes", "Milano"}})});
        TfrmClienti card;
        TfrmTrovaClienti screen(&card);
        screen.lblMemory->setText(QStringLiteral("clienti"));
        showActive(screen);
        QVERIFY(screen.panAvvio->isVisible());
        // Before any search, the start panel is shown and focus is on the first criterion.
        QCOMPARE(QApplication::focusWidget(), screen.criteria[0]);
        saveScreenshot(&screen, QStringLiteral("frmTrovaClienti-criteri"));
        // Only record 1 holds both "ross" and "mi". After the search the start panel hides and
        // focus moves to txtTrova.
        QCOMPARE(cerca(screen, {{0, "ross"}, {1, "mi"}}), 1);
        QVERIFY(!screen.panAvvio->isVisible());
        QCOMPARE(screen.lblConta->text(), QStringLiteral("2"));
        QCOMPARE(screen.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
        QVERIFY(screen.lines()[0].text.startsWith(QStringLiteral("ROSSI MARIO")));
        QCOMPARE(QApplication::focusWidget(), screen.txtTrova);
        saveScreenshot(&screen, QStringLiteral("frmTrovaClienti-risultati"));
    }

    void enterWalksTheCriteriaRing() {
        TfrmTrovaContratti screen(nullptr);
        showActive(screen);
        QStringList ring;
        for (QLineEdit *c : screen.criteria)
            ring << c->objectName();
        // The first criterion is appended again, so Enter on the last one must return to the first
        // and close the ring. enterChainFault returns an empty string when every step holds.
        ring << ring.first();
        QCOMPARE(enterChainFault(&screen, ring), QString());
        QVERIFY(screen.panAvvio->isVisible()); // Enter never searches
        saveScreenshot(&screen, QStringLiteral("frmTrovaContratti-criteri"));
    }

    void waitNoticeComesWithThePress() {
        // No 2026.lav is written, so the search finds nothing.
        TfrmTrovaLavoro screen(nullptr, folder->file(QStringLiteral("2026.lav")));
        showActive(screen);
        QVERIFY(!screen.lblAttendere->isVisible());
        // Press and release are sent separately: the wait label must already show on the press,
        // before the search runs on release.
        QTest::mousePress(screen.btnCerca, Qt::LeftButton);
        QVERIFY(screen.lblAttendere->isVisible());
        QTest::mouseRelease(screen.btnCerca, Qt::LeftButton);
        QVERIFY(!screen.panAvvio->isVisible());
        // Work-sheet results say elenco, whereas the customer and contract screens say riepilogo.
        QCOMPARE(screen.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
    }

    void missingArchiveListsNoneAndIsCreated() {
        TfrmTrovaContratti screen(nullptr);
        // Contratti.pro was never written. The search reports zero lines, and the file exists
        // afterwards.
        QCOMPARE(cerca(screen, {}), 0);
        QCOMPARE(screen.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
        QVERIFY(QFile::exists(folder->file(QStringLiteral("Contratti.pro"))));
    }

    void doubleClickLoadsTheLinesOwnRecord() {
        // Two equal lines: the first loads the first record, not the last.
        const QStringList same = customerValues({{"Cliente", "Verdi"}, {"Marca", "Baxi"}});
        QStringList other = same;
        other[Layouts::cliente().indexOf(QStringLiteral("Email"))] = QStringLiteral("secondo@example.it");
        // Zeta comes first, so the two Verdi records are positions 2 and 3; they differ only in
        // Email.
        writeCustomers({customerValues({{"Cliente", "Zeta"}}), same, other});
        TfrmClienti card;
        TfrmTrovaClienti screen(&card);
        screen.lblMemory->setText(QStringLiteral("clienti"));
        QCOMPARE(cerca(screen, {{0, "verdi"}}), 2);
        doubleClick(screen, 0);
        // Row 0 must load position 2 together with that record's own Email, and the screen closes
        // after loading.
        QCOMPARE(card.lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(card.txtEmail->text(), same[Layouts::cliente().indexOf(QStringLiteral("Email"))]);
        QVERIFY(!screen.isVisible());
    }

    void importModes_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("contratto") << "contratto";
        QTest::newRow("lavoro") << "lavoro";
        QTest::newRow("riepilogo") << "riepilogo";
    }
    // Each mode fills exactly its mapped fields and leaves every other one.
    void importModes() {
        QFETCH(QString, mode);
        // Address and town are emptied. Every other field keeps its distinct placeholder, so a
        // value copied into the wrong control is caught.
        const QStringList record = customerValues({{"Cliente", "Rossi Mario"}, {"IndirizzoRes", ""}, {"ComuneRes", ""}});
        writeCustomers({record});
        const RecordLayout &c = Layouts::cliente();
        const auto from = [&](const char *name) { return record[c.indexOf(QLatin1String(name))]; };
        std::unique_ptr<QWidget> target;
        QMap<QString, QString> mapped;
        QStringList controls;
        if (mode == QLatin1String("contratto")) {
            target = std::make_unique<TfrmContratto>();
            const std::pair<const char *, const char *> map[] = {
                {"txtCliente", "Cliente"}, {"txtComuneCli", "ComuneRes"}, {"txtProvCli", "ProvRes"},
                {"txtCapCli", "CapRes"}, {"txtPartitaIvaCli", "PartitaIva"}, {"txtCodFiscCli", "CodFisc"},
                {"txtViaCli", "IndirizzoRes"}, {"txtTelCli", "Recapito"}, {"txtPagamento", "Estremi"},
                {"txtTipoImpianto", "TipoImpianto"}, {"txtMarca", "Marca"}, {"txtAnnoCostruz", "AnnoCostruz"},
                {"txtMatricola", "Matricola"}, {"txtAlimentazione", "Alimentazione"},
                {"txtUbicazione", "Ubicazione"}, {"txtCaratteristiche", "Caratteristiche"}};
            for (const auto &[control, field] : map)
                mapped[QLatin1String(control)] = from(field);
            const RecordLayout &l = Layouts::contratto();
            // The expected controls are txt plus each contract field name, skipping the File and
            // Desc fields.
            for (int i = 0; i < l.fieldCount(); ++i)
                if (!QByteArray(l.field(i).name).startsWith("File") && !QByteArray(l.field(i).name).startsWith("Desc"))
                    controls << QStringLiteral("txt") + QLatin1String(l.field(i).name);
        } else if (mode == QLatin1String("lavoro")) {
            target = std::make_unique<TfrmLavoro>();
            const std::pair<const char *, const char *> map[] = {
                {"txtCliente", "Cliente"}, {"txtTelCli", "Recapito"}, {"txtCodFiscCli", "CodFisc"},
                {"txtPagamento", "Estremi"}, {"txtTipoImpianto", "TipoImpianto"}, {"txtMarca", "Marca"},
                {"txtAnnoCostruz", "AnnoCostruz"}, {"txtMatricola", "Matricola"},
                {"txtAlimentazione", "Alimentazione"}, {"txtUbicazione", "Ubicazione"},
                {"txtCaratteristiche", "Caratteristiche"}};
            for (const auto &[control, field] : map)
                mapped[QLatin1String(control)] = from(field);
            mapped[QStringLiteral("txtIndirizzoCli")] = QStringLiteral(" "); // empty address and town
            const RecordLayout &l = Layouts::lavoro();
            // Only work-sheet fields that have a control on the form are checked.
            for (int i = 0; i < l.fieldCount(); ++i)
                if (target->findChild<QWidget *>(QStringLiteral("txt") + QLatin1String(l.field(i).name)))
                    controls << QStringLiteral("txt") + QLatin1String(l.field(i).name);
        } else {
            target = std::make_unique<TfrmMenuRiepCosti>();
            mapped[QStringLiteral("txtCliente")] = from("Cliente");
            mapped[QStringLiteral("txtMatricola")] = from("Matricola");
            // txtAnno has no mapping, so the cost summary must keep its previous text there.
            controls << QStringLiteral("txtCliente") << QStringLiteral("txtMatricola") << QStringLiteral("txtAnno");
        }
        QMap<QString, QString> before; // what the card held (cut to each field's length)
        for (const QString &name : controls) {
            // Each checked control is pre-filled with prima and read back, so the unmapped
            // controls are expected to keep exactly that value.
            RecordBinding::setText(target.get(), name, QStringLiteral("prima"));
            before[name] = RecordBinding::text(target.get(), name);
        }
        QLabel *position = target->findChild<QLabel *>(QStringLiteral("lblPosizione"));
        if (position)
            position->setText(QStringLiteral("7"));

        TfrmTrovaClienti screen(target.get());
        screen.lblMemory->setText(mode);
        QCOMPARE(cerca(screen, {}), 1);
        doubleClick(screen, 0);
        for (const QString &name : controls) {
            // A mapped control must hold the customer's value, and any other control must still
            // hold its earlier text. The failure message shows the control and what it held.
            const QString expected = mapped.value(name, before.value(name));
            QVERIFY2(RecordBinding::text(target.get(), name) == expected,
                     qPrintable(name + QStringLiteral(": ") + RecordBinding::text(target.get(), name)));
        }
        if (position)
            QCOMPARE(position->text(), QStringLiteral("7")); // the card keeps its own position
    }

    void contractsAndSheetsLoadWholeRecords() {
        const RecordLayout &l = Layouts::lavoro();
        QStringList sheet(l.fieldCount());
        sheet[l.indexOf(QStringLiteral("NumScheda"))] = QStringLiteral("10");
        sheet[l.indexOf(QStringLiteral("Cliente"))] = QStringLiteral("Neri");
        sheet[l.indexOf(QStringLiteral("Garanzia"))] = QStringLiteral("S\u00EC");
        sheet[l.indexOf(QStringLiteral("Riconsegnato"))] = QStringLiteral("forse"); // leaves the box alone
        QStringList second = sheet;
        second[l.indexOf(QStringLiteral("NumScheda"))] = QStringLiteral("2");
        // Record 1 is sheet 2 and record 2 is sheet 10, both for Neri.
        folder->writeBytes(QStringLiteral("2026.lav"), l.encode(second) + l.encode(sheet));
        TfrmLavoro card;
        card.chkRiconsegnato->setChecked(true);
        TfrmTrovaLavoro screen(&card, folder->file(QStringLiteral("2026.lav")));
        screen.lblMemory->setText(QStringLiteral("lavoro"));
        // Both sheets match the criterion in row 2. The text sort puts "Scheda n. 10" before
        // "Scheda n. 2", so row 0 is record 2.
        QCOMPARE(cerca(screen, {{2, "neri"}}), 2);
        QCOMPARE(screen.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 2 schede."));
        QVERIFY(screen.lines()[0].text.startsWith(QStringLiteral("Scheda n. 10 ")));
        doubleClick(screen, 0);
        QCOMPARE(card.txtNumScheda->text(), QStringLiteral("10"));
        QCOMPARE(card.lblPosizione->text(), QStringLiteral("2"));
        // Sì ticks the warranty box, while the returned box stays ticked as it was set before
        // loading.
        QVERIFY(card.chkGaranzia->isChecked());
        QVERIFY(card.chkRiconsegnato->isChecked());
    }

    void contractLoadsEveryFieldAndItsPosition() {
        const RecordLayout &l = Layouts::contratto();
        QStringList contract(l.fieldCount());
        contract[l.indexOf(QStringLiteral("Cliente"))] = QStringLiteral("Gialli");
        contract[l.indexOf(QStringLiteral("ProvCli"))] = QStringLiteral("FC");
        contract[l.indexOf(QStringLiteral("File01"))] = QStringLiteral("foto.jpg");
        contract[l.indexOf(QStringLiteral("NumContratto"))] = QStringLiteral("5");
        QStringList other = contract;
        other[l.indexOf(QStringLiteral("Cliente"))] = QStringLiteral("Altri");
        // Gialli is the second record, and the other differs only in the client name, so an
        // upper-case criterion must find just one.
        folder->writeBytes(QStringLiteral("Contratti.pro"), l.encode(other) + l.encode(contract));
        TfrmContratto card;
        TfrmTrovaContratti screen(&card);
        screen.lblMemory->setText(QStringLiteral("contratti"));
        QCOMPARE(cerca(screen, {{0, "GIALLI"}}), 1);
        doubleClick(screen, 0);
        QCOMPARE(card.txtCliente->text(), QStringLiteral("Gialli"));
        QCOMPARE(RecordBinding::text(&card, QStringLiteral("txtProvCli")), QStringLiteral("FC"));
        // File fields load into labels named lbl plus the field name, not into line edits.
        QCOMPARE(RecordBinding::text(&card, QStringLiteral("lblFile01")), QStringLiteral("foto.jpg"));
        QCOMPARE(card.lblPosizione->text(), QStringLiteral("2"));
    }

    void unreadableArchiveStaysOnCriteria() {
        QDir().mkpath(folder->file(QStringLiteral("Contratti.pro"))); // a folder where the file should be
        TfrmTrovaContratti screen(nullptr);
        // Opening the archive fails: no lines are listed, the criteria panel stays visible and a
        // warning is recorded.
        QCOMPARE(cerca(screen, {}), 0);
        QVERIFY(screen.panAvvio->isVisible());
        QVERIFY(recorder->last().text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere")));
    }
};

ORDIVO_TEST(TestSearchScreens)
#include "tst_searchscreens.moc"
