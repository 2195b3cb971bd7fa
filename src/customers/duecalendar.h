#pragma once
// The maintenance due dates as a calendar file for calendar programs and
// phones: one all-day event per installation, with a reminder as many days
// before as the installation's notice.
#include "platform/icalendar.h"

class ArchiveFile;

namespace DueCalendar {

// Beside the program.
extern const QString fileName;
// Due dates passed less than this many days ago are still written, marked
// as passed, so that work left behind stays in sight.
constexpr int overdueDays = 90;

// The installations of `customers` due from `today` less overdueDays on,
// by due date, and in file order within a day. Records whose due date or
// notice cannot be read are left out. Throws ArchiveError.
QList<ICalendar::Event> events(const ArchiveFile &customers, const QDate &today);

// Writes the events of the customer archive, as of the program's clock, into
// the file as a whole. Returns how many; with none, nothing is written.
// Throws Failure with the text for the user.
int save();

}
