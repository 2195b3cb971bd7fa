/*
 * Checks that a card's shortcut keys press its buttons wherever the focus is, even in a multi-line
 * text field that uses Ctrl+Home and Ctrl+End itself. It also checks that each button's tooltip
 * ends with its key in parentheses. KeyCard creates the buttons and two fields by object name on
 * the card's panel, records every click in pressed, and calls connectNavigation only once all of
 * them exist.
 */
#include "support/testsupport.h"

#include "forms/cardscreen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// A card with the buttons every card has and two fields that keep keys of
// their own (Ctrl+Home, Ctrl+End) for their text.
class KeyCard : public CardScreen {
public:
    KeyCard() : CardScreen(QStringLiteral("frmProvaTasti"), QStringLiteral(" Prova")) {
        // The tests find these buttons by object name, so the names must match the ones the card's
        // keys and tooltips are tied to.
        for (const char *name : {"cmdSalva", "cmdNuovo", "cmdTrova", "cmdStampa", "cmdGuida", "cmdPrimo",
                                 "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
            auto *b = new QPushButton(QLatin1String(name), panel());
            b->setObjectName(QLatin1String(name));
            // Each click appends the button's name, so a test sees which buttons a key pressed and
            // how many times.
            connect(b, &QPushButton::clicked, this, [this, name] { pressed << QLatin1String(name); });
        }
        field = new QLineEdit(QStringLiteral("testo"), panel());
        field->setObjectName(QStringLiteral("txtCliente"));
        memo = new QPlainTextEdit(QStringLiteral("riga"), panel());
        memo->setObjectName(QStringLiteral("txtNote"));
        // This moves the text field below the one-line field, so the two do not overlap.
        memo->move(0, 100);
        connectNavigation();
    }
    // Navigation does nothing here; only the click recorded in pressed matters.
    void browse(NavButton) override {}
    QStringList pressed;
    QLineEdit *field;
    QPlainTextEdit *memo;
};
}

// The card's keys press its buttons from wherever the focus is, and each
// button's tooltip names its key.
class TestCardKeys : public QObject {
    Q_OBJECT
private slots:
    void keysPressTheButtons_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        // Modifiers are stored as int in the table and cast back to Qt::KeyboardModifiers when the
        // key is sent.
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "cmdSalva" << "Ctrl+S";
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "cmdNuovo" << "Ctrl+N";
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << ctrl << "cmdTrova" << "Ctrl+F";
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << "cmdStampa" << "Ctrl+P";
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "cmdGuida" << "F1";
        // Tooltips name the keys in Italian, so the expected tip can differ from the row name.
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << ctrl << "cmdPrimo" << "Ctrl+Inizio";
        // Page Up presses the same button with or without Ctrl, so both rows expect one tip.
        QTest::newRow("PgUp") << int(Qt::Key_PageUp) << 0 << "cmdIndietro" << "Pag Su o Ctrl+Pag Su";
        QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << "cmdIndietro" << "Pag Su o Ctrl+Pag Su";
        QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << "cmdAvanti" << "Pag Gi\u00F9 o Ctrl+Pag Gi\u00F9";
        QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << "cmdAvanti" << "Pag Gi\u00F9 o Ctrl+Pag Gi\u00F9";
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl << "cmdUltimo" << "Ctrl+Fine";
    }
    void keysPressTheButtons() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, button);
        QFETCH(QString, tip);
        KeyCard card;
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // Qt's shortcuts only fire in the active window; being exposed alone is not enough.
        QApplication::setActiveWindow(&card);
        // The same key is tried once from the one-line field and once from the text field. The
        // Ctrl+Home and Ctrl+End rows check that the card's key wins even where the field has a
        // binding of its own.
        for (QWidget *focus : {static_cast<QWidget *>(card.field), static_cast<QWidget *>(card.memo)}) {
            // The list is cleared before each focus, so each key must press its button exactly
            // once from each place.
            card.pressed.clear();
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(card.pressed, QStringList{button});
        }
        const QString shown = card.findChild<QPushButton *>(button)->toolTip();
        // The tip must end with "(key)". The whole tooltip is printed when it does not.
        QVERIFY2(shown.endsWith(QStringLiteral("(") + tip + u')'), qPrintable(shown));
    }
};

ORDIVO_TEST(TestCardKeys)
#include "tst_cardkeys.moc"
