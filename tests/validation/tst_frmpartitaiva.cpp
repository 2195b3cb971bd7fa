/*
 * Checks the VAT-number dialog on a fresh instance for every test function and data row: init
 * creates, shows and activates it, and cleanup screenshots and deletes it. Verdict rows set the
 * number directly and press the check button. They expect one message of a given kind and text
 * and, when the dialog stays open, focus back in the number field. Other tests type keys to probe
 * the field's filter, its eleven-character limit and its Enter chain. They also call the static
 * open entry point, which runs the dialog modally and discards it once it is closed.
 */
#include "support/testsupport.h"

#include "gui/messages.h"
#include "validation/frmpartitaiva.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Expected for every input whose length is not 11, which covers empty text and the
// twelve-character text an opener may pass.
const QString lengthWarning =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString wrong = QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                     "Non \u00E8 quindi possibile fornire informazioni relative all'Ufficio IVA "
                                     "che lo ha rilasciato.");
// The office name is appended just before the closing full stop, so an empty name ends the text
// with "Comune di .".
QString valid(const QString &office) {
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                          "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
           office + u'.';
}
}

class TestFrmPartitaIva : public QObject {
    Q_OBJECT
private slots:
    void init() {
        dialog = new TfrmPartitaIva(nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QApplication::setActiveWindow(dialog);
    }
    // The screenshot is taken before the delete, while the widget still exists.
    void cleanup() {
        saveScreenshot(dialog, QStringLiteral("frmPartitaIva"));
        delete dialog;
    }

    void verdicts_data() {
        QTest::addColumn<QString>("given"); // as an opener or a paste puts it
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("staysOpen");
        const int warning = int(Messages::Kind::Warning), information = int(Messages::Kind::Information);
        QTest::newRow("empty") << "" << warning << lengthWarning << true;
        QTest::newRow("ten digits") << "1234567015" << warning << lengthWarning << true;
        QTest::newRow("twelve from an opener") << "123456701570" << warning << lengthWarning << true;
        QTest::newRow("valid, Milano 1") << "12345670157" << information << valid("Milano 1") << false;
        QTest::newRow("valid, code 120") << "00000001206" << information << valid("Bologna 2") << false;
        QTest::newRow("valid, office without name") << "00000000000" << information << valid("") << false;
        QTest::newRow("wrong check digit") << "12345670158" << warning << wrong << false;
        // Eleven characters with a letter pass the length rule and are expected to fail as ERRATO,
        // not with the length warning.
        QTest::newRow("eleven with a letter") << "1234567A157" << warning << wrong << false;
    }
    void verdicts() {
        QFETCH(QString, given);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, staysOpen);
        Messages::Recorder recorder;
        dialog->setNumber(given);
        QTest::mouseClick(dialog->btnControlla, Qt::LeftButton);
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(int(recorder.last().kind), kind);
        QCOMPARE(recorder.last().text, message);
        QCOMPARE(dialog->isVisible(), staysOpen);
        // Only the length warnings keep the dialog open, and they are expected to put focus back
        // in the field for a correction.
        if (staysOpen)
            QCOMPARE(QApplication::focusWidget(), dialog->txtPartitaIva);
    }

    // The first Return is expected only to move focus to the check button, not to run the check.
    void typingTakesDigitsAndEnterChecks() {
        Messages::Recorder recorder;
        QCOMPARE(QApplication::focusWidget(), dialog->txtPartitaIva);
        QTest::keyClicks(dialog->txtPartitaIva, QStringLiteral("1234a5-67 0157999"));
        QCOMPARE(dialog->txtPartitaIva->text(), QStringLiteral("12345670157")); // letters dropped, 11 at most
        QTest::keyClick(dialog->txtPartitaIva, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog->btnControlla);
        QTest::keyClick(dialog->btnControlla, Qt::Key_Return); // the second Enter presses it
        QCOMPARE(recorder.texts(), QStringList{valid("Milano 1")});
    }

    // setNumber can exceed the typing limit. From "123456701570", Backspace leaves the eleven
    // characters "12345670157", and the typed 1 is then refused because the field is full.
    void shorterTextFromAnOpenerKeepsTheLimit() {
        dialog->setNumber(QStringLiteral("123456701570"));
        dialog->txtPartitaIva->setFocus();
        QTest::keyClick(dialog->txtPartitaIva, Qt::Key_Backspace);
        QTest::keyClick(dialog->txtPartitaIva, Qt::Key_1);
        QCOMPARE(dialog->txtPartitaIva->text(), QStringLiteral("12345670157"));
    }

    // open blocks in its modal loop, so the zero-delay timer fires inside it, reads the dialog and
    // closes it. The QPointer turning null afterwards shows that open deleted the dialog, and the
    // empty recorder shows that closing raised no message.
    void openerHandsTheTrimmedNumberAndDiscardsTheDialog() {
        QWidget owner;
        QString shown, caption;
        QPointer<TfrmPartitaIva> opened;
        QTimer::singleShot(0, [&] {
            opened = qobject_cast<TfrmPartitaIva *>(QApplication::activeModalWidget());
            QVERIFY(opened);
            shown = opened->txtPartitaIva->text();
            caption = opened->windowTitle();
            QTest::mouseClick(opened->btnChiudi, Qt::LeftButton);
        });
        Messages::Recorder recorder;
        TfrmPartitaIva::open(&owner, QStringLiteral("  12345670157 "));
        QCOMPARE(shown, QStringLiteral("12345670157"));
        // The expected caption starts with a blank.
        QCOMPARE(caption, QStringLiteral(" Controllo partita IVA"));
        QVERIFY(recorder.shown.isEmpty());
        QVERIFY(opened.isNull());
    }

private:
    TfrmPartitaIva *dialog = nullptr;
};

ORDIVO_TEST(TestFrmPartitaIva)
#include "tst_frmpartitaiva.moc"
