#pragma once
// The checks falling due as a calendar file for calendar programs and
// phones: one all-day event per installation on the day its next check is
// due, those overdue included and marked, with a reminder a month ahead.
#include "platform/icalendar.h"

class ArchiveFile;

namespace Efficiency::Calendar {

// Beside the program.
extern const QString fileName;
// Time enough to book the visit with the person responsible.
constexpr int reminderDays = 30;

// The installations of the checks-falling-due list, in its order. Throws
// ArchiveError.
QList<ICalendar::Event> events(const ArchiveFile &reports, const QDate &today);

// Writes the events of the report archive, as of the program's clock, into
// the file as a whole. Returns how many; with none, nothing is written.
// Throws Failure with the text for the user.
int save();

}
