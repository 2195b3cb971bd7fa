#pragma once
// The checks falling due: for each installation (serial number and address)
// its last report and the next check Allegato A asks for, by date, those
// overdue kept and marked. Lines for the one list screen; no widgets here.
#include "forms/listlines.h"

#include <QDate>
#include <vector>

class ArchiveFile;

namespace Efficiency {

// What the list reads of a report: only these fields are decoded.
struct DueSummary {
    QString matricola, comune, indirizzo, responsabile, combustibile, potenzaUtile, dataControllo;
    static DueSummary fromRecord(const char *record);
};

struct DueCheck {
    qint64 position = 0; // of the installation's last report
    DueSummary report;
    QDate lastCheck, due;
    qint64 daysLeft = 0; // below zero: overdue
};

// Every installation with a check due, by due date, then by position.
// Reports without a readable date of check, and installations below 10 kW
// at their last report, are left out. Throws ArchiveError.
std::vector<DueCheck> dueChecks(const ArchiveFile &reports, const QDate &today);

QString dueLine(const DueCheck &check);
ListLines dueLines(const ArchiveFile &reports, const QDate &today);

}
