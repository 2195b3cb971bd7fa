#pragma once
// The cost summary without its screens: the period asked on the criteria
// screen, which sheets a statement lists, and their exact total.
#include "forms/listlines.h"

#include <QDate>
#include <QString>

class ArchiveFile;
struct SheetSummary;

namespace CostSummary {

// A year as the year fields take it: exactly four digits.
bool isYear(const QString &text);

// The day and month lists: what a day list holds once left ("01".."31",
// from a day typed with one or two digits; empty when it names no day), and
// a month's number (a month name in any letter case; 0: none).
QString listDay(const QString &text);
int monthNumber(const QString &text);
// "dd/mm/yyyy" from the lists and the year; empty when the month is no month.
QString periodDate(const QString &day, const QString &month, const QString &year);

struct Criteria {
    QString customer; // as typed: in use when not blank, matched untrimmed
    QString serial;
    QDate start, end; // both included
};

int filtersInUse(const Criteria &c);

enum class Verdict { Skipped, Listed, DateUnreadable };
// Filters first (every filter in use must occur, case ignored), then the
// period. A sheet that passes the filters but whose date cannot be read
// cannot be placed in the period.
Verdict verdict(const SheetSummary &sheet, const Criteria &c);

struct Statement {
    ListLines lines;     // sorted by their text
    QString total;       // canonical amount text
    int uncounted = 0;   // sheets left out of the total: date or amount unreadable, or cut short
    bool complete = true; // false when the archive could not be read to its end
};

// Reads the archive once (creating it when missing).
Statement build(const ArchiveFile &archive, const Criteria &c);

// The warning shown after a statement that could not count every sheet.
QString uncountedMessage(int uncounted);

}
