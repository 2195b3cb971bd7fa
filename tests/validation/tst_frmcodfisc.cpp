/*
 * Drives the fiscal code dialog through the messages it shows. Before each test, init creates the
 * dialog, shows it and makes it active; afterwards, cleanup saves a screenshot and deletes it.
 * Rows set the code directly, typing goes through the keys, and the opener is answered from a
 * timer while its modal dialog runs.
 */
#include "support/testsupport.h"

#include "gui/messages.h"
#include "validation/frmcodfisc.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
const QString lengthWarning =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString valid = QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO.");
const QString wrong = QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO.");
}

class TestFrmCodFisc : public QObject {
    Q_OBJECT
private slots:
    void init() {
        dialog = new TfrmCodFisc(nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QApplication::setActiveWindow(dialog);
    }
    void cleanup() {
        saveScreenshot(dialog, QStringLiteral("frmCodFisc"));
        delete dialog;
    }

    void verdicts_data() {
        QTest::addColumn<QString>("given"); // as an opener or a paste puts it
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("staysOpen");
        // Kinds are compared as int, because the data column stores them that way.
        const int warning = int(Messages::Kind::Warning), information = int(Messages::Kind::Information);
        QTest::newRow("empty") << "" << warning << lengthWarning << true;
        QTest::newRow("fifteen") << "RSSMRA85T10A562" << warning << lengthWarning << true;
        // Given this way, seventeen characters still draw the length warning, so they reach the
        // check uncut.
        QTest::newRow("seventeen from an opener") << "RSSMRA85T10A562SX" << warning << lengthWarning << true;
        QTest::newRow("valid") << "RSSMRA85T10A562S" << information << valid << false;
        // Unlike Checks::codiceFiscaleValido, the dialog upper-cases the code before checking it,
        // so this lower-case code passes.
        QTest::newRow("lower case tested as upper") << "rssmra85t10a562s" << information << valid << false;
        // Only the control letter is tested, so a body of digits whose sum matches is reported
        // valid.
        QTest::newRow("malformed body, sum matches") << "123456789012345A" << information << valid << false;
        QTest::newRow("wrong control") << "RSSMRA85T10A562T" << warning << wrong << false;
        QTest::newRow("blank inside") << "RSSMRA85 10A562S" << warning << wrong << false;
        QTest::newRow("accented letter") << "RSSMR\u00C085T10A562S" << warning << wrong << false;
    }
    void verdicts() {
        QFETCH(QString, given);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, staysOpen);
        Messages::Recorder recorder;
        dialog->setCode(given);
        QTest::mouseClick(dialog->btnControlla, Qt::LeftButton);
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(int(recorder.last().kind), kind);
        QCOMPARE(recorder.last().text, message);
        QCOMPARE(dialog->isVisible(), staysOpen);
        // Only the length warning keeps the dialog open, and then the focus must be back in the
        // field so the code can be corrected.
        if (staysOpen)
            QCOMPARE(QApplication::focusWidget(), dialog->txtCodFisc);
    }

    void typingIsTrimmedAndUpperCased() {
        Messages::Recorder recorder;
        QCOMPARE(QApplication::focusWidget(), dialog->txtCodFisc);
        // The leading blank and the lower case are removed during typing, before any check runs.
        QTest::keyClicks(dialog->txtCodFisc, QStringLiteral(" rssmra85t10a562s"));
        QCOMPARE(dialog->txtCodFisc->text(), QStringLiteral("RSSMRA85T10A562S"));
        // The first Return only moves the focus to the button.
        QTest::keyClick(dialog->txtCodFisc, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog->btnControlla);
        QTest::keyClick(dialog->btnControlla, Qt::Key_Return); // the second Enter presses it
        QCOMPARE(recorder.texts(), QStringList{valid});
        QVERIFY(!dialog->isVisible());
    }

    void openerHandsTheTrimmedCode() {
        QWidget owner;
        QString shown, caption;
        QPointer<TfrmCodFisc> opened;
        // With zero delay, the lambda runs once open() enters its modal loop, which is why it
        // finds the dialog as the active modal widget.
        QTimer::singleShot(0, [&] {
            opened = qobject_cast<TfrmCodFisc *>(QApplication::activeModalWidget());
            QVERIFY(opened);
            shown = opened->txtCodFisc->text();
            caption = opened->windowTitle();
            QTest::mouseClick(opened->btnControlla, Qt::LeftButton);
        });
        Messages::Recorder recorder;
        // open() returns only after the dialog closes, so the values the timer read are ready on
        // the next line.
        TfrmCodFisc::open(&owner, QStringLiteral(" RSSMRA85T10A562T\t"));
        QCOMPARE(shown, QStringLiteral("RSSMRA85T10A562T"));
        QCOMPARE(caption, QStringLiteral(" Controllo codice fiscale"));
        QCOMPARE(recorder.texts(), QStringList{wrong});
        // The QPointer is null, which shows that the dialog created by open() is destroyed once it
        // closes.
        QVERIFY(opened.isNull());
    }

private:
    TfrmCodFisc *dialog = nullptr;
};

ORDIVO_TEST(TestFrmCodFisc)
#include "tst_frmcodfisc.moc"
