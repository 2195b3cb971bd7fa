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
}

class TestFrmDatiDitta : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> folder;
    TfrmDatiDitta *dialog = nullptr;

    QLineEdit *edit(const char *name) { return Controls::require<QLineEdit>(dialog, QLatin1String(name)); }
    QString ini(const QString &section, const char *key) {
        return Settings::file().read(section, QLatin1String(key));
    }
    void open() {
        dialog = new TfrmDatiDitta(nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QApplication::setActiveWindow(dialog);
    }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        Settings::file().write(Settings::firmSection, {{QStringLiteral("Denominazione"), QStringLiteral("Termo Rossi")},
                                                       {QStringLiteral("Sede Legale"), QStringLiteral("Forl\u00EC")},
                                                       {QStringLiteral("Provincia"), QStringLiteral("FC")},
                                                       {QStringLiteral("CAP"), QStringLiteral("47121")},
                                                       {QStringLiteral("Indirizzo"), QStringLiteral("Via Emilia 12")},
                                                       {QStringLiteral("Partita Iva"), QStringLiteral("12345670157")}});
    }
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
        QVERIFY(Controls::require<QComboBox>(dialog, QStringLiteral("txtReaUfficio"))->currentText().isEmpty());
        QTest::keyClicks(edit("txtReaNumero"), QStringLiteral("12a3456"));
        QCOMPARE(edit("txtReaNumero")->text(), QStringLiteral("123456"));
        Messages::Recorder recorder;
        QTest::mouseClick(dialog->btnSalva, Qt::LeftButton);
        QVERIFY(recorder.shown.isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(ini(FirmData::section, "Denominazione"), QStringLiteral("Termo Rossi"));
        QCOMPARE(ini(FirmData::section, "REA Numero"), QStringLiteral("123456"));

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
        QTest::newRow("person's code") << "12345670157" << "RSSMRA85T10A562S" << "" << "";
        QTest::newRow("code is the VAT number") << "12345670157" << "12345670157" << "" << "";
        QTest::newRow("wrong control letter") << "12345670157" << "RSSMRA85T10A562T" << wrongCode << "txtCodFisc";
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
        if (message.isEmpty()) {
            QVERIFY(recorder.shown.isEmpty());
            QVERIFY(!dialog->isVisible());
            QCOMPARE(ini(FirmData::section, "Codice Fiscale"), code);
            return;
        }
        QCOMPARE(recorder.texts(), QStringList{message});
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit(focus.toLatin1().constData()));
        QVERIFY(ini(FirmData::section, "Denominazione").isEmpty());
    }
};

ORDIVO_TEST(TestFrmDatiDitta)
#include "tst_frmdatiditta.moc"
