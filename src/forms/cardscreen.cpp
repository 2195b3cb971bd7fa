/*
 * Gives a card access to its controls by name and wires up its navigation. The four arrow buttons
 * call the subclass's browse. Each entry in the key table becomes a shortcut that clicks the named
 * button, plus a tooltip that names the key. An event filter on the card's children claims
 * ShortcutOverride for those keys, so a field cannot take them first. connectNavigation looks the
 * controls up, so it needs them to exist already.
 */
#include "cardscreen.h"

#include "recordbinding.h"

#include "gui/controls.h"
#include "platform/text.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>

namespace {
// Each key with its button, named in the button's tooltip as an Italian
// keyboard labels it.
struct CardKey {
    const char *button;
    QKeyCombination keys;
    const char *tip;
};
// A button can appear twice with two keys, as cmdIndietro does with Page Up and Ctrl+Page Up. Each
// entry makes its own shortcut, and both entries set the same tooltip.
const CardKey kCardKeys[] = {
    {"cmdSalva", Qt::CTRL | Qt::Key_S, "Salva (Ctrl+S)"},
    {"cmdNuovo", Qt::CTRL | Qt::Key_N, "Nuovo (Ctrl+N)"},
    {"cmdTrova", Qt::CTRL | Qt::Key_F, "Trova (Ctrl+F)"},
    {"cmdStampa", Qt::CTRL | Qt::Key_P, "Stampa (Ctrl+P)"},
    {"cmdGuida", QKeyCombination(Qt::Key_F1), "Guida (F1)"},
    {"cmdPrimo", Qt::CTRL | Qt::Key_Home, "Prima scheda (Ctrl+Inizio)"},
    {"cmdIndietro", QKeyCombination(Qt::Key_PageUp), "Scheda precedente (Pag Su o Ctrl+Pag Su)"},
    {"cmdIndietro", Qt::CTRL | Qt::Key_PageUp, "Scheda precedente (Pag Su o Ctrl+Pag Su)"},
    {"cmdAvanti", QKeyCombination(Qt::Key_PageDown), "Scheda successiva (Pag Gi\u00F9 o Ctrl+Pag Gi\u00F9)"},
    {"cmdAvanti", Qt::CTRL | Qt::Key_PageDown, "Scheda successiva (Pag Gi\u00F9 o Ctrl+Pag Gi\u00F9)"},
    {"cmdUltimo", Qt::CTRL | Qt::Key_End, "Ultima scheda (Ctrl+Fine)"},
};
}

QWidget *CardScreen::control(const char *name) const { return Controls::require(this, QLatin1String(name)); }

QString CardScreen::text(const char *name) const { return Text::trimmed(RecordBinding::value(control(name))); }

void CardScreen::setText(const char *name, const QString &value) { RecordBinding::setValue(control(name), value); }

void CardScreen::connectNavigation() {
    const std::pair<const char *, NavButton> arrows[] = {
        {"cmdPrimo", NavButton::First}, {"cmdIndietro", NavButton::Previous},
        {"cmdAvanti", NavButton::Next}, {"cmdUltimo", NavButton::Last}};
    for (const auto &[name, button] : arrows)
        connect(Controls::require<QAbstractButton>(this, QLatin1String(name)), &QAbstractButton::clicked, this,
                [this, button = button] { browse(button); });

    for (const CardKey &k : kCardKeys) {
        // Unlike the arrows, these buttons are optional, so a missing one is looked up with
        // findChild rather than required.
        auto *button = findChild<QAbstractButton *>(QLatin1String(k.button));
        if (!button)
            continue; // a card without that button has no key for it
        button->setToolTip(QString::fromUtf8(k.tip));
        connect(new QShortcut(QKeySequence(k.keys), this), &QShortcut::activated, button, &QAbstractButton::click);
    }
    // Only the children that exist at this call are filtered; a widget added later keeps its own
    // handling of these keys.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool CardScreen::eventFilter(QObject *watched, QEvent *event) {
    // A field would keep Ctrl+Home and Ctrl+End for its own text: left
    // unaccepted, the key goes to the card's shortcut instead.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeyCombination pressed = static_cast<QKeyEvent *>(event)->keyCombination();
        // Every key in the table is claimed this way, including plain Page Up and F1, not only
        // Ctrl+Home and Ctrl+End.
        for (const CardKey &k : kCardKeys)
            if (k.keys == pressed)
                return true;
    }
    return WorkingScreen::eventFilter(watched, event);
}
