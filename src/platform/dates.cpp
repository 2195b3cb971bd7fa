/*
 * Shows dates as day/month/year with two-digit day and month, and parses that form back after
 * trimming the text.
 */
#include "dates.h"

#include "clock.h"
#include "text.h"

#include <QRegularExpression>

namespace Dates {

QString format(const QDate &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QString today() { return format(Clock::today()); }

QDate parse(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = pattern.match(Text::trimmed(text));
    if (!m.hasMatch())
        return {};
    // QDate refuses a day the month lacks, so "31/02/2024" gives an invalid date instead of
    // rolling over into March.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

}
