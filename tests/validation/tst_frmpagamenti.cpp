/*
 * Drives the IBAN and payment-card check dialogs through their common CheckDialog interface, so
 * that one table of rows covers both. Each verdict row names a dialog, hands it an input and
 * clicks the check button. It then states the single message expected, its kind, and whether the
 * dialog should still be visible afterwards. Typing rows instead send keys and read back what the
 * field kept. opened builds the chosen dialog, shows it and makes it the active window, which both
 * test functions need before they wait for exposure and look for focus.
 */
#include "support/testsupport.h"

#include "gui/messages.h"
#include "validation/frmcarta.h"
#include "validation/frmiban.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Expected for any IBAN whose length is not 27; among the IBAN rows it is the only verdict that
// leaves the dialog open.
const QString ibanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString ibanValid = QStringLiteral("L'IBAN digitato \u00E8 VALIDO.");
const QString ibanWrong = QStringLiteral("Attenzione: l'IBAN digitato \u00E8 ERRATO!");
const QString cardEmpty = QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il "
                                         "pulsante di controllo.");
// The \r\n pairs are part of the compared text, so the message must keep those exact breaks.
const QString cardWrong = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon \u00E8 quindi "
                                         "possibile fornire informazioni relative al tipo di carta di credito.");
// An empty kind selects the sentence saying the kind cannot be established; for example, the row
// starting with 32 passes QString() and expects that sentence after "risulta valido.".
QString cardValid(const QString &number, const QString &kind) {
    return QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.\r\n\r\n") +
           (kind.isEmpty() ? QStringLiteral("Non \u00E8 per\u00F2 possibile stabilire il tipo della carta di credito.")
                           : QStringLiteral("La carta di credito \u00E8 del tipo ") + kind + u'.');
}
}

// The IBAN and payment card dialogs, as the customer card opens them.
class TestPaymentChecks : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("staysOpen");
        // Kinds go into the table as plain ints so the column type stays int; verdicts casts the
        // recorded kind the same way before comparing.
        const int warning = int(Messages::Kind::Warning), information = int(Messages::Kind::Information);
        QTest::newRow("iban valid") << "iban" << "IT60X0542811101000000123456" << information << ibanValid << false;
        QTest::newRow("iban in lower case") << "iban" << "it60x0542811101000000123456" << information << ibanValid
                                            << false;
        QTest::newRow("iban one digit changed") << "iban" << "IT60X0542811101000000123457" << warning << ibanWrong
                                                << false;
        // With the full stop the text is still 27 characters, so it passes the length rule and is
        // expected to fail as ERRATO rather than draw the length warning.
        QTest::newRow("iban with a full stop") << "iban" << "IT60X0542811101000000.23456" << warning << ibanWrong
                                               << false;
        // Only 22 characters, so the length warning comes first and the dialog is expected to stay
        // open for a correction.
        QTest::newRow("iban of another country") << "iban" << "GB82WEST12345698765432" << warning << ibanLength
                                                 << true;
        QTest::newRow("card empty") << "card" << "" << warning << cardEmpty << true;
        QTest::newRow("visa") << "card" << "4111111111111111" << information
                              << cardValid("4111111111111111", "Visa") << false;
        QTest::newRow("visa, last digit changed") << "card" << "4111111111111112" << warning << cardWrong << false;
        QTest::newRow("american express") << "card" << "378282246310005" << information
                                          << cardValid("378282246310005", "American Express") << false;
        QTest::newRow("mastercard 2-series") << "card" << "2221000000000009" << information
                                             << cardValid("2221000000000009", "MasterCard") << false;
        // A right check digit alone is not enough: this number starts with 7 and is still expected
        // to be ERRATO.
        QTest::newRow("right check digit, starts with 7") << "card" << "7000000000000007" << warning << cardWrong
                                                          << false;
        QTest::newRow("single zero") << "card" << "0" << warning << cardWrong << false;
        QTest::newRow("right, kind unknown (32)") << "card" << "3200000000000002" << information
                                                  << cardValid("3200000000000002", QString()) << false;
    }
    void verdicts() {
        QFETCH(QString, dialog);
        QFETCH(QString, given);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, staysOpen);
        const std::unique_ptr<CheckDialog> d = opened(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // Created after the dialog is shown, so only messages raised by the click are compared;
        // the one-element list means exactly one message.
        Messages::Recorder recorder;
        d->setInput(given);
        QTest::mouseClick(d->btnControlla, Qt::LeftButton);
        QCOMPARE(recorder.texts(), QStringList{message});
        QCOMPARE(int(recorder.last().kind), kind);
        QCOMPARE(d->isVisible(), staysOpen);
    }

    // The IBAN field is expected to drop blanks and upper-case as keys arrive, and the card field
    // to keep digits only, so "4111-1111 abc" leaves "41111111".
    void typing_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("iban trimmed and upper-cased") << "iban" << " it60 x" << "IT60X"; // trimmed after every key
        QTest::newRow("card digits only") << "card" << "4111-1111 abc" << "41111111";
    }
    void typing() {
        QFETCH(QString, dialog);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const std::unique_ptr<CheckDialog> d = opened(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // Relies on opened having activated the dialog so that its line edit holds focus;
        // otherwise the cast gives null and QVERIFY stops the row.
        auto *input = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(input);
        QTest::keyClicks(input, typed);
        QCOMPARE(input->text(), shown);
    }

private:
    // Any name other than "iban" builds the card dialog. The unique_ptr deletes the parentless
    // dialog when the test function returns.
    static std::unique_ptr<CheckDialog> opened(const QString &dialog) {
        std::unique_ptr<CheckDialog> d;
        if (dialog == QLatin1String("iban"))
            d = std::make_unique<TfrmIban>(nullptr);
        else
            d = std::make_unique<TfrmCarta>(nullptr);
        d->show();
        QApplication::setActiveWindow(d.get());
        return d;
    }
};

ORDIVO_TEST(TestPaymentChecks)
#include "tst_frmpagamenti.moc"
