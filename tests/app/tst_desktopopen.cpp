/*
 * Drives each action that hands a file, page or mail link to the desktop, with a recording desktop
 * set to fail, and checks both the single open request and the warning that names what could not
 * be opened. The act helper turns a row's action name into clicks on the menu, contract, customer
 * and work-sheet screens. It uses inNextModal to press a button in a dialog that the click opens.
 * The desktop and message recorders are locals of each test function, so they exist only for that
 * function. initTestCase writes the two PDF files that the guide and clauses actions open, and
 * only then makes the screens.
 */
#include "support/testsupport.h"

#include "app/startup.h"
#include "contracts/frmcontratto.h"
#include "customers/frmclienti.h"
#include "customers/notice.h"
#include "gui/desktopopen.h"
#include "gui/messages.h"
#include "platform/shellopen.h"
#include "shell/frmavvio.h"
#include "shell/maker.h"
#include "worksheets/frmlavoro.h"

#include <QAbstractButton>
#include <QPushButton>
#include "gui/picturebutton.h"
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

// Every file, page and mail link the program hands to the desktop, on a
// desktop with no program for it: the user is told what could not be opened.
class TestDesktopOpen : public QObject {
    Q_OBJECT
private:
    // Program folder fixture, kept for the whole test case and released in cleanupTestCase after
    // the screens are destroyed.
    std::unique_ptr<ProgramFolderFixture> folder;

    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    QWidget *screen(const char *name) { return ScreenRegistry::find(QLatin1String(name)); }
    // Clicks `button` of the next modal window, then closes the window.
    void inNextModal(const char *button) {
        // A zero-delay timer fires the next time an event loop runs. The click that follows opens
        // a modal dialog whose own loop runs it, so the lambda finds that dialog active. If the
        // click opens no modal, activeModalWidget is null and nothing happens.
        QTimer::singleShot(0, this, [button] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                // A button missing from the dialog is simply not pressed, and the dialog is still
                // closed.
                if (auto *b = modal->findChild<QWidget *>(QLatin1String(button)))
                    QTest::mouseClick(b, Qt::LeftButton);
                // Pressing the button may already have closed the dialog; an explicit close is
                // needed only when it was left open, so the click can return.
                if (modal->isVisible())
                    modal->close();
            }
        });
    }
    // Turns a row's action name into the clicks that make the program hand something to the
    // desktop; an unknown name fails the test, with the name as the message.
    void act(const QString &action) {
        if (action == QLatin1String("menu web page")) {
            click(frmAvvio->imgSito);
        } else if (action == QLatin1String("maker's page")) {
            // The maker's page, information and guide pictures open a dialog first. Pressing its
            // lnkWeb control is what reaches the desktop.
            inNextModal("lnkWeb");
            click(frmAvvio->imgCopyright);
        } else if (action == QLatin1String("information mail")) {
            inNextModal("lnkWeb");
            click(frmAvvio->imgInfo);
        } else if (action == QLatin1String("guide")) {
            inNextModal("lnkWeb");
            click(frmAvvio->imgGuida);
        } else if (action == QLatin1String("clauses")) {
            click(frmContratto->cmdPDF);
        } else if (action == QLatin1String("customer envelope")) {
            // The address must be typed before the envelope button is pressed, because the open
            // request is checked to contain a mailto link with that address.
            frmClienti->setText("txtEmail", QStringLiteral("info@rossi.it"));
            click(frmClienti->btnEmail);
        } else if (action == QLatin1String("customer sheet")) {
            click(frmClienti->cmdPDF);
        } else if (action == QLatin1String("customers export")) {
            inNextModal("cmdEsporta");
            click(frmClienti->cmdEsporta);
        } else if (action == QLatin1String("attachment")) {
            // Unlike inNextModal, this dialog needs a file name in txtFile01 before btnApri01 is
            // pressed, and both controls are expected to exist.
            QTimer::singleShot(0, this, [] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    modal->findChild<QLineEdit *>(QStringLiteral("txtFile01"))->setText(QStringLiteral("foto.jpg"));
                    QTest::mouseClick(modal->findChild<QWidget *>(QStringLiteral("btnApri01")), Qt::LeftButton);
                    modal->close();
                }
            });
            click(frmClienti->cmdFile);
        } else if (action == QLatin1String("work sheet")) {
            // Gives the sheet an archive path inside the fixture folder before printing through
            // the btnStampa dialog.
            frmLavoro->lblFile->setText(folder->file(QStringLiteral("2026.lav")));
            inNextModal("btnStampa");
            click(frmLavoro->cmdPDF);
        } else {
            QFAIL(qPrintable(action));
        }
    }

private slots:
    void initTestCase() {
        // Keeps the application alive when a dialog closed by the helpers was the last visible
        // window.
        QApplication::setQuitOnLastWindowClosed(false);
        folder = std::make_unique<ProgramFolderFixture>();
        // Only a PDF header is written: the test needs the open to be requested, not shown.
        folder->writeBytes(QStringLiteral("Guida.pdf"), "%PDF-1.4\n");
        folder->writeBytes(QStringLiteral("Clausole.pdf"), "%PDF-1.4\n");
        Startup::createScreens();
    }
    void cleanupTestCase() {
        Startup::destroyScreens();
        folder.reset();
    }

    // Each row holds the action, a substring that the single open request must contain, and a
    // substring that the warning must contain. For the information mail the request is matched
    // against an empty string, which any request contains, while the warning must name the support
    // address.
    void whatCouldNotBeOpenedIsNamed_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("named");
        QTest::newRow("menu web page") << "menu web page" << Maker::webAddress << Maker::webAddress;
        QTest::newRow("maker's page") << "maker's page" << Maker::webAddress << Maker::webAddress;
        QTest::newRow("information mail") << "information mail" << "" << Maker::supportMail;
        QTest::newRow("guide") << "guide" << "Guida.pdf" << "\"Guida.pdf\"";
        QTest::newRow("clauses") << "clauses" << "Clausole.pdf" << "\"Clausole.pdf\"";
        // The open request carries the mail link in quotes, while the warning shows the bare
        // address.
        QTest::newRow("customer envelope") << "customer envelope" << "\"mailto:info@rossi.it\"" << "info@rossi.it";
        QTest::newRow("customer sheet") << "customer sheet" << "Cliente.pdf" << "\"Cliente.pdf\"";
        QTest::newRow("customers export") << "customers export" << "Clienti.xls" << "\"Clienti.xls\"";
        QTest::newRow("attachment") << "attachment" << "foto.jpg" << "\"foto.jpg\"";
        QTest::newRow("work sheet") << "work sheet" << "Scheda_Intervento.pdf" << "\"Scheda_Intervento.pdf\"";
    }
    void whatCouldNotBeOpenedIsNamed() {
        QFETCH(QString, action);
        QFETCH(QString, opened);
        QFETCH(QString, named);
        TMisc::Recorder desktop;
        // With fails set, the recording desktop reports every open as failed, which is what brings
        // up the warning.
        desktop.fails = true;
        Messages::Recorder messages;
        act(action);
        // Exactly one open request per action; a second attempt would fail this check.
        QCOMPARE(desktop.opened.size(), 1);
        QVERIFY2(desktop.opened.first().contains(opened), qPrintable(desktop.opened.first()));
        QVERIFY(!messages.shown.isEmpty());
        const Messages::Shown warning = messages.last();
        QCOMPARE(warning.kind, Messages::Kind::Warning);
        // The warning must equal what DesktopOpen::failedText builds from that very request, and
        // must also start with the Attenzione prefix.
        QCOMPARE(warning.text, DesktopOpen::failedText(desktop.opened.first()));
        QVERIFY(warning.text.startsWith(QStringLiteral("Attenzione: ")));
        QVERIFY2(warning.text.contains(named), qPrintable(warning.text));
    }

    // The notice the mail program could not take: its subject and text go
    // to the clipboard when the user wants them, and only then.
    void noticeWithoutAMailProgramOffersTheClipboard_data() {
        QTest::addColumn<bool>("copy");
        QTest::newRow("copied") << true;
        QTest::newRow("declined") << false;
    }
    void noticeWithoutAMailProgramOffersTheClipboard() {
        QFETCH(bool, copy);
        // The clipboard is seeded with a known text, so declining the offer can be told apart from
        // copying an empty text.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        frmClienti->setText("txtCliente", QStringLiteral("Rossi & Figli"));
        frmClienti->setText("txtMarca", QStringLiteral("Baxi"));
        frmClienti->setText("txtMatricola", QStringLiteral("X1"));
        frmClienti->setText("txtDataScade", QStringLiteral("15/03/2026"));
        frmClienti->setText("txtEmail", QStringLiteral("info@rossi.it"));
        TMisc::Recorder desktop;
        desktop.fails = true;
        Messages::Recorder messages;
        // The recorded confirmation returns this answer in place of the user's choice.
        messages.confirmAnswer = copy;
        click(frmClienti->btnInviaAvviso);
        // Only one message appears: the confirmation carries the failure, the address and the copy
        // offer together, with no separate warning.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.last().kind, Messages::Kind::Confirmation);
        // The confirmation opens with the same failure text a warning would carry for the first
        // open request.
        QVERIFY(messages.last().text.startsWith(DesktopOpen::failedText(desktop.opened.value(0))));
        QVERIFY(messages.last().text.contains(QStringLiteral("info@rossi.it")));
        QVERIFY(messages.last().text.endsWith(Notice::copyOffer));
        // The expected clipboard text is the notice subject, a blank line, then the body built
        // from the customer, make, serial and due-date fields typed above.
        const QString copied = Notice::subject + QStringLiteral("\n\n") +
                               Notice::body(QStringLiteral("Rossi & Figli"), QStringLiteral("Baxi"),
                                            QStringLiteral("X1"), QStringLiteral("15/03/2026"));
        QCOMPARE(QApplication::clipboard()->text(), copy ? copied : QStringLiteral("before"));
    }

    // A desktop that opens it says nothing.
    void openedQuietly() {
        // This recorder is left with fails unset, so the open succeeds and no message may appear.
        TMisc::Recorder desktop;
        Messages::Recorder messages;
        act(QStringLiteral("customer envelope"));
        QCOMPARE(desktop.opened.size(), 1);
        QVERIFY(messages.shown.isEmpty());
    }
};

ORDIVO_TEST(TestDesktopOpen)
#include "tst_desktopopen.moc"
