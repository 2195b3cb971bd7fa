/*
 * Drives the login, change-password and main-menu screens with simulated keys and clicks, and
 * checks both the messages shown and the raw value left in the password store. init creates a
 * fresh program folder, stores the initial password and builds the three forms into the shared
 * pointers frmPassword, frmAvvio and frmCambiaPassword. cleanup deletes the forms and drops the
 * folder, so every test starts at the login screen with only the initial password stored. Messages
 * are caught with Messages::Recorder and compared with the fixed texts below. The cases cover
 * trimming and case folding, missing, damaged and unwritable stores, and each way a change can be
 * refused.
 */
#include "support/testsupport.h"

#include "platform/inifile.h"
#include "gui/messages.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmpassword.h"
#include "shell/passwordstore.h"
#include "shell/scramble.h"
#include "platform/wholefile.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {
// The exact texts the forms show. The tests compare whole strings, so any rewording in the forms
// must be copied here. kOldWrong and kNotConfirmed come from the change screen; kReadFailure and
// kChangeFailure are shown when the store cannot be read or written.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                             "E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kReadFailure = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                            "della password. Si consiglia di reinstallare il software.");
const QString kChangeFailure = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                              "modifica della password. Si consiglia di reinstallare il software.");
}

class TestPassword : public QObject {
    Q_OBJECT
private:
    // Kept in a unique_ptr so init can create a new temporary folder for each test and cleanup can
    // release it after the forms are gone.
    std::unique_ptr<ProgramFolderFixture> folder;

    // Typed key by key, accented letters and symbols included.
    static void keys(QLineEdit *field, const QString &text) {
        // ASCII characters go through keyClick, which maps a char to a key. Other characters have
        // no key code, so a Key_unknown click carrying the character as its text is sent, and the
        // line edit inserts that text. keys does not move focus; callers that need a particular
        // field use type.
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(field, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void type(QLineEdit *field, const QString &text) {
        field->setFocus();
        keys(field, text);
    }
    // What the user reaches after typing `password` and pressing Enter.
    void login(const QString &password) {
        type(frmPassword->txtPassword, password);
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    }
    // Opens the change screen with the login screen's button, fills the old, new and confirmation
    // fields in that order and clicks OK. The outcome is read from the recorded messages and from
    // storedValue.
    void changeTo(const QString &oldPassword, const QString &newPassword, const QString &confirmation) {
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        type(frmCambiaPassword->txtPasswordOld, oldPassword);
        type(frmCambiaPassword->txtPasswordNew, newPassword);
        type(frmCambiaPassword->txtConferma, confirmation);
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    }
    // Reads the scrambled value straight from the INI file without decoding it. Tests can then
    // check that a refused or failed change left the bytes untouched, including a value that is
    // deliberately not valid hex.
    QString storedValue() const {
        return IniFile(folder->file(PasswordStore::fileName)).read(PasswordStore::section, PasswordStore::key);
    }

private slots:
    // The folder must exist before store() writes into it, and the forms are built after the store
    // so they start against the initial password. The login form is shown, exposed and made active
    // so key events and focusWidget behave as for a user.
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        PasswordStore::store(PasswordStore::initialPassword);
        frmPassword = new TfrmPassword;
        frmAvvio = new TfrmAvvio;
        frmCambiaPassword = new TfrmCambiaPassword;
        frmPassword->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmPassword));
        QApplication::setActiveWindow(frmPassword);
    }
    // The forms are deleted in reverse order of creation and the pointers set to null before the
    // folder is released, so no form outlives the temporary folder.
    void cleanup() {
        delete frmCambiaPassword;
        delete frmAvvio;
        delete frmPassword;
        frmCambiaPassword = nullptr;
        frmAvvio = nullptr;
        frmPassword = nullptr;
        folder.reset();
    }

    // Checks the login screen at start: focus in a password-echo field, OK disabled while nothing
    // is typed, the effPassword frame visible, no close, minimise or maximise buttons, and the
    // change screen's caption.
    void loginScreenAtStart() {
        QCOMPARE(frmPassword->windowTitle(), QStringLiteral(" Ordivo - Autenticazione"));
        QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword);
        QCOMPARE(frmPassword->txtPassword->echoMode(), QLineEdit::Password);
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QVERIFY(frmPassword->findChild<QFrame *>(QStringLiteral("effPassword"))->isVisible());
        QVERIFY(!(frmPassword->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(frmCambiaPassword->windowTitle(), QStringLiteral(" Cambia password"));
    }

    // OK is enabled only when the trimmed text is not empty: "  x " enables it, blanks alone do
    // not. While OK is disabled, Enter must do nothing: no message appears, the screen stays and
    // the typed text is kept. While it is enabled, Enter submits and the wrong-password message
    // appears.
    void okFollowsTheTrimmedText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << QString() << false;
        QTest::newRow("blanks only") << QStringLiteral("   ") << false;
        QTest::newRow("a letter among blanks") << QStringLiteral("  x ") << true;
    }
    void okFollowsTheTrimmedText() {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        Messages::Recorder messages;
        type(frmPassword->txtPassword, typed);
        QCOMPARE(frmPassword->cmdOK->isEnabled(), enabled);
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        if (enabled) {
            QCOMPARE(messages.texts(), QStringList{kWrong});
        } else { // Enter did nothing at all
            QVERIFY(messages.shown.isEmpty());
            QVERIFY(frmPassword->isVisible());
            QCOMPARE(frmPassword->txtPassword->text(), typed);
        }
    }

    // An empty storeValue keeps the initial password stored by init; otherwise the row overwrites
    // the INI entry with a ready-made scrambled value. The upper-case and mixed-case rows show
    // that login ignores case and surrounding blanks.
    void rightPasswordOpensTheMenu_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("storeValue"); // empty: the initial password's
        QTest::newRow("as set, Enter") << QStringLiteral("benvenutissimo") << false << QString();
        QTest::newRow("upper case, OK") << QStringLiteral("BENVENUTISSIMO") << true << QString();
        QTest::newRow("mixed case with blanks") << QStringLiteral("  BenVenutISSimo  ") << false << QString();
        // An earlier installation upper-cased only a-z: "Caffè Nero" was stored as
        // the bytes of "CAFFè NERO" (0xE8 kept), scrambled by hand from the routine.
        QTest::newRow("accented letter kept in lower case")
            << QStringLiteral("caff\u00E8 nero") << false << QStringLiteral("4FD16F29D58CB06DF8E3");
    }
    void rightPasswordOpensTheMenu() {
        QFETCH(QString, typed);
        QFETCH(bool, byClick);
        QFETCH(QString, storeValue);
        if (!storeValue.isEmpty())
            IniFile(folder->file(PasswordStore::fileName)).write(PasswordStore::section, PasswordStore::key, storeValue);
        Messages::Recorder messages;
        type(frmPassword->txtPassword, typed);
        if (byClick)
            QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
        else
            QTest::keyClick(frmPassword->txtPassword, Qt::Key_Enter);
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmPassword->isVisible());
        QVERIFY(frmPassword->lblMemory->text().isEmpty()); // no plain password left behind
    }

    // Near misses: a different word, one letter too many, and an accented letter in place of a
    // plain one. Each is refused with a Plain message. The field is then cleared and refocused,
    // the login screen stays and the menu stays hidden.
    void wrongPasswordIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("another word") << QStringLiteral("sbagliata");
        QTest::newRow("a letter more") << QStringLiteral("benvenutissimoo");
        QTest::newRow("accented letter") << QStringLiteral("benvenutìssimo");
    }
    void wrongPasswordIsRefused() {
        QFETCH(QString, typed);
        Messages::Recorder messages;
        login(typed);
        QCOMPARE(messages.texts(), QStringList{kWrong});
        QCOMPARE(messages.last().kind, Messages::Kind::Plain);
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword);
        QVERIFY(frmPassword->isVisible());
        QVERIFY(!frmAvvio->isVisible());
    }

    // With the store file removed, even the initial password is refused as wrong. The change
    // screen then rejects any old password, and the refused change must not create a store file.
    void missingStoreOpensNothing() {
        QFile::remove(folder->file(PasswordStore::fileName));
        Messages::Recorder messages;
        login(PasswordStore::initialPassword);
        QCOMPARE(messages.texts(), QStringList{kWrong});
        QVERIFY(!frmAvvio->isVisible());

        changeTo(QStringLiteral("qualsiasi"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        QCOMPARE(messages.last().text, kOldWrong);
        QVERIFY(!QFile::exists(folder->file(PasswordStore::fileName)));
    }

    // "ZZ" is not hexadecimal, so reading the store fails. Login reports a read failure and keeps
    // the typed text, unlike a wrong password, which clears it. The change attempt reports a
    // change failure, keeps the change screen open and leaves "ZZ" in the file.
    void damagedStoreIsReported() {
        IniFile(folder->file(PasswordStore::fileName)).write(PasswordStore::section, PasswordStore::key,
                                                              QStringLiteral("ZZ"));
        Messages::Recorder messages;
        login(QStringLiteral("benvenutissimo"));
        QCOMPARE(messages.texts(), QStringList{kReadFailure});
        QCOMPARE(frmPassword->txtPassword->text(), QStringLiteral("benvenutissimo")); // left as it was
        QVERIFY(frmPassword->isVisible());

        changeTo(QStringLiteral("benvenutissimo"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        QCOMPARE(messages.last().text, kChangeFailure);
        QVERIFY(frmCambiaPassword->isVisible());
        QCOMPARE(storedValue(), QStringLiteral("ZZ"));
    }

    // A pair that is not exactly two hexadecimal digits is a damaged store,
    // not another password.
    void storeWithALooseDigitIsDamaged() {
        // Builds the initial password's stored form, upper-cased then scrambled, and replaces its
        // third digit with a blank. Reading must then end in the read-failure message rather than
        // decode some other password that would only be refused as wrong.
        QString hex = PasswordStore::initialPassword.toUpper();
        hex = Scramble::scramble(hex);
        hex[2] = u' '; // "4E B4...": " B" once read as 0x0B
        IniFile(folder->file(PasswordStore::fileName)).write(PasswordStore::section, PasswordStore::key, hex);
        Messages::Recorder messages;
        login(QStringLiteral("benvenutissimo"));
        QCOMPARE(messages.texts(), QStringList{kReadFailure});
    }

    // A small write is only buffered until the end: on a full disk the change
    // is refused and the old password still opens the program.
    void changeOnAFullDiskKeepsTheOldPassword_data() {
        QTest::addColumn<bool>("realDisk");
        QTest::newRow("200 KiB file system") << true;
        QTest::newRow("injected failure") << false;
    }
    // Two ways to make the write fail: a real small file system that is filled after the initial
    // password is stored again, skipped where it cannot be mounted, or a failure injected at
    // WholeFile's Flush stage. Either way the change reports a failure and the change screen stays
    // open. stored() must still return the value read before the attempt, which is the upper-cased
    // initial password.
    void changeOnAFullDiskKeepsTheOldPassword() {
        QFETCH(bool, realDisk);
        // With std::optional each row builds only the helper it needs, and both are released at
        // the end of the test.
        std::optional<SmallFileSystem> disk;
        if (realDisk) {
            disk.emplace();
            SKIP_UNLESS_MOUNTED(*disk);
            PasswordStore::store(PasswordStore::initialPassword);
            disk->fill();
        }
        const QString before = PasswordStore::stored();
        std::optional<WholeFile::InjectedFailure> failure;
        if (!realDisk)
            failure.emplace(WholeFile::Stage::Flush);
        Messages::Recorder messages;
        changeTo(QStringLiteral("benvenutissimo"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        QCOMPARE(messages.texts(), QStringList{kChangeFailure});
        QVERIFY(frmCambiaPassword->isVisible());
        QCOMPARE(PasswordStore::stored(), before);
        QCOMPARE(before, QStringLiteral("BENVENUTISSIMO"));
    }

    // The folder refuses new files, the store itself is writable.
    void changeInAReadOnlyFolder() {
        Messages::Recorder messages;
        // If the folder cannot be made read-only on this system, the test is skipped. Otherwise
        // the change must still succeed, which shows that writing the store does not need a new
        // file in the folder. Afterwards the new password, typed in upper case, opens the menu.
        ReadOnlyFolder readOnly(*folder);
        if (!readOnly.active())
            QSKIP("the folder cannot be made to refuse new files here");
        changeTo(QStringLiteral("benvenutissimo"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        QCOMPARE(messages.texts(), QStringList{kChanged});
        login(QStringLiteral("NUOVA"));
        QVERIFY(frmAvvio->isVisible());
    }

    // Opening the change screen hides the login screen and focuses the old-password field. The old
    // password is accepted with a leading blank and in upper case. A new password and confirmation
    // that differ only in surrounding blanks are accepted. Success returns to an emptied, focused
    // login field. The initial password is then refused, and the new one, upper-cased except for
    // its accented letter, opens the menu. That makes two messages in all: the success and the one
    // refusal.
    void changedPasswordWorksAtOnce() {
        Messages::Recorder messages;
        type(frmPassword->txtPassword, QStringLiteral("qualcosa"));
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        QVERIFY(frmCambiaPassword->isVisible());
        QVERIFY(!frmPassword->isVisible());
        QCOMPARE(frmCambiaPassword->focusWidget(), frmCambiaPassword->txtPasswordOld);

        type(frmCambiaPassword->txtPasswordOld, QStringLiteral(" BENVENUTISSIMO"));
        type(frmCambiaPassword->txtPasswordNew, QStringLiteral("Caffè Nero 42 "));
        type(frmCambiaPassword->txtConferma, QStringLiteral(" Caffè Nero 42"));
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList{kChanged});
        QVERIFY(!frmCambiaPassword->isVisible());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword);

        login(QStringLiteral("benvenutissimo"));
        QCOMPARE(messages.last().text, kWrong);
        login(QStringLiteral("CAFFè NERO 42"));
        QVERIFY(frmAvvio->isVisible());
        QCOMPARE(messages.shown.size(), 2);
    }

    // The columns are the three typed values, the expected message, the field that must receive
    // focus and the fields that must be emptied. An empty message means only the "Attenzione:"
    // prefix is checked. The case row shows that confirmation is compared case-sensitively, even
    // though login ignores case. The euro row uses a character that PasswordStore::representable
    // rejects.
    void changeIsRefused_data() {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("emptied");
        QTest::newRow("wrong old password")
            << "benvenuto" << "nuova" << "nuova" << kOldWrong << "txtPasswordOld" << QStringList{"txtPasswordOld"};
        QTest::newRow("confirmation differs in case")
            << "benvenutissimo" << "Nuova" << "nuova" << kNotConfirmed << "txtPasswordNew"
            << QStringList{"txtPasswordNew", "txtConferma"};
        QTest::newRow("character the store cannot keep")
            << "benvenutissimo" << "chiave\u20AC" << "chiave\u20AC" << QString() << "txtPasswordNew"
            << QStringList{"txtPasswordNew", "txtConferma"};
    }
    // Every refusal must show exactly one Plain message, keep the change screen open and leave the
    // stored bytes equal to those read before the attempt.
    void changeIsRefused() {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QStringList, emptied);
        const QString before = storedValue();
        Messages::Recorder messages;
        changeTo(oldPassword, newPassword, confirmation);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.last().kind, Messages::Kind::Plain);
        if (message.isEmpty())
            QVERIFY(messages.last().text.startsWith(QStringLiteral("Attenzione:")));
        else
            QCOMPARE(messages.last().text, message);
        QVERIFY(frmCambiaPassword->isVisible());
        QCOMPARE(frmCambiaPassword->focusWidget()->objectName(), focus);
        for (const QString &name : emptied)
            QVERIFY(frmCambiaPassword->findChild<QLineEdit *>(name)->text().isEmpty());
        QCOMPARE(storedValue(), before);
    }

    // Enter in the old field moves focus to the new field, and Enter in the new field moves it to
    // the confirmation. Enter in a filled confirmation moves focus back to the old field. OK needs
    // every field non-blank after trimming, so a confirmation of blanks keeps it disabled. After
    // "Chiudi", opening the screen again must show three empty fields and a disabled OK.
    void changeScreenFields() {
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        TfrmCambiaPassword *s = frmCambiaPassword;
        QVERIFY(QTest::qWaitForWindowActive(s));
        QVERIFY(!s->cmdOK->isEnabled());
        type(s->txtPasswordOld, QStringLiteral("a"));
        QTest::keyClick(s->txtPasswordOld, Qt::Key_Return);
        QCOMPARE(s->focusWidget(), s->txtPasswordNew);
        keys(s->txtPasswordNew, QStringLiteral("b"));
        QTest::keyClick(s->txtPasswordNew, Qt::Key_Return);
        QCOMPARE(s->focusWidget(), s->txtConferma);
        keys(s->txtConferma, QStringLiteral("  "));
        QVERIFY(!s->cmdOK->isEnabled()); // a confirmation of blanks is nothing
        keys(s->txtConferma, QStringLiteral("b"));
        QVERIFY(s->cmdOK->isEnabled());
        QTest::keyClick(s->txtConferma, Qt::Key_Return);
        QCOMPARE(s->focusWidget(), s->txtPasswordOld);
        QVERIFY(s->findChild<QFrame *>(QStringLiteral("effPasswordOld"))->isVisible());

        // "Chiudi" goes back to the login screen; showing it again starts empty.
        QTest::mouseClick(s->cmdEsci, Qt::LeftButton);
        QVERIFY(!s->isVisible());
        QVERIFY(frmPassword->isVisible());
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        for (QLineEdit *field : {s->txtPasswordOld, s->txtPasswordNew, s->txtConferma})
            QVERIFY(field->text().isEmpty());
        QVERIFY(!s->cmdOK->isEnabled());
    }
};

ORDIVO_TEST(TestPassword)
#include "tst_password.moc"
