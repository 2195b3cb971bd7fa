/*
 * Tests the firm data dialog against the settings file of a temporary program folder. init creates
 * a new folder and writes a firm into Settings::firmSection, and the dialog shows that firm while
 * its own FirmData::section is still empty. Each test opens the dialog, types or sets values and
 * presses Salva. It then checks the recorded messages, whether the dialog is still visible, where
 * the focus is, and what FirmData::section holds. A refused save must leave that section empty,
 * which the tests read from its Denominazione.
 */
#include "support/testsupport.h"

#include "gui/controls.h"
#include "gui/messages.h"
#include "storage/firmdata.h"
#include "storage/settings.h"
#include "validation/frmdatiditta.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
const QString wrongVat = QStringLiteral("Attenzione: il numero di partita IVA indicato risulta errato.\n\r\n\r"
                                        "Correggerlo oppure lasciare il campo vuoto.");
const QString wrongCode = QStringLiteral("Attenzione: il codice fiscale indicato risulta errato.\n\r\n\r"
                                         "Correggerlo oppure lasciare il campo vuoto.");
const QString wrongIban = QStringLiteral("Attenzione: il codice IBAN indicato risulta errato.\n\r\n\r"
                                         "Correggerlo oppure lasciare il campo vuoto.");
const QString wrongPec = QStringLiteral("Attenzione: l'indirizzo di posta elettronica certificata non \u00E8 scritto "
                                        "correttamente (esempio: ditta@pec.it).\n\r\n\rCorreggerlo oppure lasciare "
                                        "il campo vuoto.");
const QString wrongNation =
    QStringLiteral("Attenzione: indicare la nazione con il codice di due lettere (per l'Italia: IT).");
const QString forfettario = QStringLiteral("RF19 Regime forfettario (art. 1, c. 54-89, L. 190/2014)");
}

class TestFrmDatiDitta : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> folder;
    TfrmDatiDitta *dialog = nullptr;

    // Looks up a line edit of the open dialog by object name through Controls::require.
    QLineEdit *edit(const char *name) { return Controls::require<QLineEdit>(dialog, QLatin1String(name)); }
    // Reads one key of the settings file; on FirmData::section it shows what a save wrote.
    QString ini(const QString &section, const char *key) {
        return Settings::file().read(section, QLatin1String(key));
    }
    // The dialog is opened here rather than in init, so each test can prepare the settings before
    // the dialog reads them.
    void open() {
        dialog = new TfrmDatiDitta(nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QApplication::setActiveWindow(dialog);
    }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        // These keys fill the dialog on its first opening, because FirmData::section in the new
        // folder is still empty.
        Settings::file().write(Settings::firmSection, {{QStringLiteral("Denominazione"), QStringLiteral("Termo Rossi")},
                                                       {QStringLiteral("Sede Legale"), QStringLiteral("Forl\u00EC")},
                                                       {QStringLiteral("Provincia"), QStringLiteral("FC")},
                                                       {QStringLiteral("CAP"), QStringLiteral("47121")},
                                                       {QStringLiteral("Indirizzo"), QStringLiteral("Via Emilia 12")},
                                                       {QStringLiteral("Partita Iva"), QStringLiteral("12345670157")}});
    }
    // The dialog goes first, while its program folder still exists; resetting the folder then
    // gives the next test an empty one.
    void cleanup() {
        delete dialog;
        dialog = nullptr;
        folder.reset();
    }

    // The first time, the contract card's firm fills the screen; saving
    // keeps the screen's own section from then on.
    void contractFirmFirstThenItsOwn() {
        open();
        saveScreenshot(dialog, QStringLiteral("frmDatiDitta"));
        QCOMPARE(edit("txtDenominazione")->text(), QStringLiteral("Termo Rossi"));
        QCOMPARE(edit("txtComune")->text(), QStringLiteral("Forl\u00EC"));
        QCOMPARE(edit("txtIndirizzo")->text(), QStringLiteral("Via Emilia 12"));
        QCOMPARE(Controls::require<QComboBox>(dialog, QStringLiteral("txtProvincia"))->currentText(),
                 QStringLiteral("FC"));
        // The REA office is not among the seeded keys, so its list starts with nothing chosen.
        QVERIFY(Controls::require<QComboBox>(dialog, QStringLiteral("txtReaUfficio"))->currentText().isEmpty());
        // The REA number field accepts only digits, so "12a3456" ends up as "123456".
        QTest::keyClicks(edit("txtReaNumero"), QStringLiteral("12a3456"));
        QCOMPARE(edit("txtReaNumero")->text(), QStringLiteral("123456"));
        Messages::Recorder recorder;
        QTest::mouseClick(dialog->btnSalva, Qt::LeftButton);
        QVERIFY(recorder.shown.isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // The save has copied the firm from the seeded section into FirmData::section.
        QCOMPARE(ini(FirmData::section, "Denominazione"), QStringLiteral("Termo Rossi"));
        QCOMPARE(ini(FirmData::section, "REA Numero"), QStringLiteral("123456"));

        // Changing the seeded section afterwards must not reach FirmData::read, which now reads
        // the dialog's own section.
        Settings::file().write(Settings::firmSection, QStringLiteral("Denominazione"), QStringLiteral("Altra"));
        QCOMPARE(FirmData::read().denominazione, QStringLiteral("Termo Rossi"));
        QCOMPARE(FirmData::read().reaNumero, QStringLiteral("123456"));
    }

    void checksBeforeWriting_data() {
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("focus");
        QTest::newRow("both empty") << "" << "" << "" << "";
        QTest::newRow("wrong VAT number") << "12345670158" << "" << wrongVat << "txtPartitaIva";
        QTest::newRow("short VAT number") << "1234567" << "RSSMRA85T10A562S" << wrongVat << "txtPartitaIva";
        // A person's sixteen-character code passes alongside a valid VAT number.
        QTest::newRow("person's code") << "12345670157" << "RSSMRA85T10A562S" << "" << "";
        // An eleven-digit code equal to a valid VAT number is accepted as a fiscal code.
        QTest::newRow("code is the VAT number") << "12345670157" << "12345670157" << "" << "";
        QTest::newRow("wrong control letter") << "12345670157" << "RSSMRA85T10A562T" << wrongCode << "txtCodFisc";
        // 12345670158, refused above as a VAT number, is also refused when given as the code.
        QTest::newRow("digits, wrong check") << "" << "12345670158" << wrongCode << "txtCodFisc";
    }
    void checksBeforeWriting() {
        QFETCH(QString, vat);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        open();
        edit("txtPartitaIva")->setText(vat);
        edit("txtCodFisc")->setText(code);
        Messages::Recorder recorder;
        QTest::mouseClick(dialog->btnSalva, Qt::LeftButton);
        // An empty message column means the save must succeed: no message is shown, the dialog
        // closes and the code is written as given.
        if (message.isEmpty()) {
            QVERIFY(recorder.shown.isEmpty());
            QVERIFY(!dialog->isVisible());
            QCOMPARE(ini(FirmData::section, "Codice Fiscale"), code);
            return;
        }
        QCOMPARE(recorder.texts(), QStringList{message});
        QVERIFY(dialog->isVisible());
        // The focus goes back to the field the message is about, as named by the row.
        QCOMPARE(QApplication::focusWidget(), edit(focus.toLatin1().constData()));
        // Nothing is written when a check fails, since the Denominazione, which a save would copy,
        // is still empty.
        QVERIFY(ini(FirmData::section, "Denominazione").isEmpty());
    }

    // The invoice's fields: each row types one value and saves.
    void invoiceFieldsOnSave_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("stored");
        QTest::newRow("IBAN kept without blanks, in capitals")
            << "txtIban" << "IBAN" << "it60 x054 2811 1010 0000 0123 456" << "" << "IT60X0542811101000000123456";
        QTest::newRow("IBAN with a wrong check") << "txtIban" << "IBAN" << "IT61X0542811101000000123456" << wrongIban << "";
        QTest::newRow("IBAN cut short") << "txtIban" << "IBAN" << "IT60X05428" << wrongIban << "";
        QTest::newRow("IBAN of letters") << "txtIban" << "IBAN" << "CONTO CORRENTE" << wrongIban << "";
        QTest::newRow("PEC") << "txtPec" << "PEC" << "termorossi@pec.it" << "" << "termorossi@pec.it";
        QTest::newRow("PEC with a dotted name and domain")
            << "txtPec" << "PEC" << "mario.rossi@legal.pec.it" << "" << "mario.rossi@legal.pec.it";
        QTest::newRow("PEC without @") << "txtPec" << "PEC" << "termorossi.pec.it" << wrongPec << "";
        QTest::newRow("PEC without a dot in the domain") << "txtPec" << "PEC" << "termorossi@pec" << wrongPec << "";
        QTest::newRow("PEC with two @") << "txtPec" << "PEC" << "termo@rossi@pec.it" << wrongPec << "";
        QTest::newRow("PEC with a blank inside") << "txtPec" << "PEC" << "termo rossi@pec.it" << wrongPec << "";
        // Each refused address differs from a valid one in a single point: no @, no dot after it,
        // a second @, a blank, or nothing before the @.
        QTest::newRow("PEC without a name") << "txtPec" << "PEC" << "@pec.it" << wrongPec << "";
        QTest::newRow("nation of another country") << "txtNazione" << "Nazione" << "FR" << "" << "FR";
        // The nation must be exactly two letters, so one letter or a digit is refused.
        QTest::newRow("nation of one letter") << "txtNazione" << "Nazione" << "I" << wrongNation << "";
        QTest::newRow("nation with a digit") << "txtNazione" << "Nazione" << "1T" << wrongNation << "";
    }
    void invoiceFieldsOnSave() {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        open();
        // Only the control named by the row is filled; every other field keeps what the seeded
        // firm put there.
        edit(control.toLatin1().constData())->setText(typed);
        Messages::Recorder recorder;
        QTest::mouseClick(dialog->btnSalva, Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY(recorder.shown.isEmpty());
            QVERIFY(!dialog->isVisible());
            // The row's key is read from FirmData::section, where the stored value may differ from
            // the typed one, as it does for the IBAN.
            QCOMPARE(Settings::file().read(FirmData::section, key), stored);
            return;
        }
        QCOMPARE(recorder.texts(), QStringList{message});
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit(control.toLatin1().constData()));
        QVERIFY(ini(FirmData::section, "Denominazione").isEmpty());
    }

    // A regime stored by its code alone, or worded otherwise, shows as its
    // code's item; a blank nation shows as Italy. Saved and read back, every
    // value comes back as it was left.
    void invoiceFieldsRoundTrip_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("code alone") << "RF19" << forfettario;
        // The code is matched at the start regardless of case, and the item's wording replaces
        // whatever was stored.
        QTest::newRow("code in small letters, old wording") << "rf19 forfettari" << forfettario;
        QTest::newRow("full item") << forfettario << forfettario;
        QTest::newRow("ordinary") << "RF01" << "RF01 Ordinario";
        // A code with no item in the list is kept and shown as stored.
        QTest::newRow("withdrawn code kept as typed") << "RF03 Nuove iniziative" << "RF03 Nuove iniziative";
        // RF190 is shown as stored rather than as the RF19 item, so a code followed straight by a
        // digit is not matched.
        QTest::newRow("code run into the text") << "RF190" << "RF190";
        QTest::newRow("none") << "" << "";
    }
    void invoiceFieldsRoundTrip() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        FirmData::Firm firm;
        firm.denominazione = QStringLiteral("Termo Bianchi");
        firm.regime = stored;
        firm.iban = QStringLiteral("IT60X0542811101000000123456");
        firm.pec = QStringLiteral("termobianchi@pec.it");
        // FirmData::write fills the dialog's own section, so the dialog opens on this firm and not
        // on the one seeded by init.
        FirmData::write(firm);
        open();
        const auto *regime = Controls::require<QComboBox>(dialog, QStringLiteral("txtRegime"));
        QCOMPARE(regime->currentText(), shown);
        // The forfettario item must be the last in the list, whatever the stored value.
        QCOMPARE(regime->findText(forfettario), regime->count() - 1);
        // The firm written above sets no nation, and a blank nation shows as IT.
        QCOMPARE(edit("txtNazione")->text(), QStringLiteral("IT"));
        QCOMPARE(edit("txtIban")->text(), firm.iban);
        QCOMPARE(edit("txtPec")->text(), firm.pec);
        Messages::Recorder recorder;
        QTest::mouseClick(dialog->btnSalva, Qt::LeftButton);
        QVERIFY(recorder.shown.isEmpty());
        const FirmData::Firm saved = FirmData::read();
        // The regime is saved as shown, so a code alone or an old wording is rewritten as the full
        // item.
        QCOMPARE(saved.regime, shown);
        // The IT shown for a blank nation is written back as well.
        QCOMPARE(saved.nazione, QStringLiteral("IT"));
        QCOMPARE(saved.iban, firm.iban);
        QCOMPARE(saved.pec, firm.pec);
        QCOMPARE(saved.denominazione, firm.denominazione);
    }

    // Enter walks every field once, the invoice's last, then to the button.
    void enterWalksEveryField() {
        open();
        const QStringList chain = {"txtDenominazione", "txtPartitaIva", "txtCodFisc", "txtIndirizzo", "txtCap",
                                   "txtComune", "txtProvincia", "txtNazione", "txtReaUfficio", "txtReaNumero",
                                   "txtRegime", "txtIban", "txtPec", "btnSalva"};
        // The loop starts at 1 because chain[0] is where the focus sits after opening, and each
        // Return must carry it to the next name.
        for (int i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QWidget *focus = QApplication::focusWidget();
            // Climbing to the first named ancestor lets the combo boxes in the chain match by
            // their own names.
            while (focus && focus->objectName().isEmpty()) // a list's own line edit
                focus = focus->parentWidget();
            QVERIFY(focus);
            QCOMPARE(focus->objectName(), chain.at(i));
        }
    }
};

ORDIVO_TEST(TestFrmDatiDitta)
#include "tst_frmdatiditta.moc"
