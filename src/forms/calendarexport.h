#pragma once
// "Calendario" on a list screen: the button, and what a click does. The
// list's events go into a calendar file beside the program; the user is
// told how many and may open the file on the desktop.
#include <QString>
#include <functional>

class ListScreen;
class QPushButton;
class QWidget;

namespace CalendarExport {

// What the click says, in the words of the list's events.
struct Texts {
    QString none;      // nothing to write, and so no file
    QString savedOne;  // "La scadenza ... è stata salvata"
    QString savedMany; // "Le %1 scadenze ... sono state salvate"
};

// The button on the bottom row between "Chiudi" and the printout, and in
// that order for the Tab key.
QPushButton *addButton(ListScreen *list);

// Runs `save`, which writes the file at `path` and returns how many events
// it holds (none: no file); reports a Failure it throws, or offers to open
// the file written.
void run(QWidget *owner, const QString &path, const std::function<int()> &save, const Texts &texts);

}
