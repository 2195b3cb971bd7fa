#include "cardscreen.h"

#include "recordbinding.h"

#include "gui/controls.h"
#include "platform/text.h"

QWidget *CardScreen::control(const char *name) const { return Controls::require(this, QLatin1String(name)); }

QString CardScreen::text(const char *name) const { return Text::trimmed(RecordBinding::value(control(name))); }

void CardScreen::setText(const char *name, const QString &value) { RecordBinding::setValue(control(name), value); }
