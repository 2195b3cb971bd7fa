#include "cardscreen.h"

#include "recordbinding.h"

#include "gui/controls.h"
#include "platform/text.h"

#include <QAbstractButton>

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
}
