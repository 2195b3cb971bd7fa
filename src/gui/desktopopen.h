#pragma once
// Opening a file, a web address or a mail link through the desktop, as every
// screen does it: what nothing on the system can open is named in a warning
// instead of failing in silence.
#include <QString>

class QWidget;

namespace DesktopOpen {

// Opens `command` (a quoted path, a web address or a mailto link); warns
// over `parent` when the desktop has no program for it.
void open(QWidget *parent, const QString &command);

// The warning for `command`: the file, address or mail recipient it names.
QString failedText(const QString &command);

}
