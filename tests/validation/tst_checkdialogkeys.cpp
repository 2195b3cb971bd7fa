/*
 * Opens each of the four check dialogs, types two digits into the field that holds the focus and
 * presses Esc, expecting the dialog hidden with the Rejected result.
 */
#include "support/testsupport.h"

#include "validation/frmcarta.h"
#include "validation/frmcodfisc.h"
#include "validation/frmiban.h"
#include "validation/frmpartitaiva.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Esc closes each check dialog as it closes every other dialog, whatever
// keys its input lets through.
class TestCheckDialogKeys : public QObject {
    Q_OBJECT
private slots:
    void escapeCloses_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("card") << "frmCarta";
        QTest::newRow("VAT number") << "frmPartitaIva";
        QTest::newRow("IBAN") << "frmIban";
        QTest::newRow("fiscal code") << "frmCodFisc";
    }
    void escapeCloses() {
        QFETCH(QString, dialog);
        std::unique_ptr<CheckDialog> d;
        // The row's name picks the class, and the objectName comparison below ties that name to
        // the class built.
        if (dialog == QLatin1String("frmCarta"))
            d = std::make_unique<TfrmCarta>(nullptr);
        else if (dialog == QLatin1String("frmPartitaIva"))
            d = std::make_unique<TfrmPartitaIva>(nullptr);
        else if (dialog == QLatin1String("frmIban"))
            d = std::make_unique<TfrmIban>(nullptr);
        else
            d = std::make_unique<TfrmCodFisc>(nullptr);
        QCOMPARE(d->objectName(), dialog);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // The dialog is made the active window so that the focus widget read next is its own
        // input.
        QApplication::setActiveWindow(d.get());
        auto *input = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(input);
        // The digits go in first, so Esc reaches an input that already holds characters it
        // accepted.
        QTest::keyClicks(input, QStringLiteral("12"));
        QTest::keyClick(input, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
    }
};

ORDIVO_TEST(TestCheckDialogKeys)
#include "tst_checkdialogkeys.moc"
