/*
 * Scans the report archive once, decoding only the fields the due list needs. For each
 * installation key it keeps the latest report, then asks the legal rules, from fuel and useful
 * power, for the date of the next check. Installations without a valid due date are dropped, and
 * the rest are sorted by due date. dueLine formats one fixed-column line per check; dueLines pairs
 * each line with the archive position of its report, so the list can open it.
 */
#include "duechecks.h"

#include "decimals.h"
#include "legalrules.h"
#include "platform/dates.h"
#include "platform/text.h"
#include "storage/archivefile.h"
#include "storage/efficiencylayout.h"

#include <QHash>
#include <algorithm>

namespace Efficiency {

namespace {
struct Fields {
    int matricola, comune, indirizzo, responsabile, combustibile, potenzaUtile, dataControllo;
};
// The field indexes are looked up by name once, on the first call, and kept in a function-local
// static for every later record.
const Fields &fields() {
    static const Fields f = [] {
        const RecordLayout &l = Layouts::rapporto();
        const auto at = [&l](const char *name) { return l.indexOf(QLatin1String(name)); };
        return Fields{at("Matricola"),    at("Comune"),       at("Indirizzo"),    at("Responsabile"),
                      at("Combustibile"), at("PotenzaUtile"), at("DataControllo")};
    }();
    return f;
}

// One installation however its serial number and address were typed.
QString installationKey(const DueSummary &r) {
    // ASCII lower-casing and simplified spaces make "AB 12 " and "ab  12" one key. The newline
    // separators keep the serial number, address and town from running into one another.
    return Text::asciiLower(r.matricola).simplified() + u'\n' + Text::asciiLower(r.indirizzo).simplified() + u'\n' +
           Text::asciiLower(r.comune).simplified();
}

// For example, -3 gives "SCADUTO da 3 gg" and 0 gives "scade oggi".
QString daysText(qint64 days) {
    if (days < 0)
        return QStringLiteral("SCADUTO da %1 gg").arg(-days);
    if (days == 0)
        return QStringLiteral("scade oggi");
    return QStringLiteral("tra %1 gg").arg(days);
}
}

DueSummary DueSummary::fromRecord(const char *record) {
    const RecordLayout &l = Layouts::rapporto();
    const Fields &f = fields();
    return {l.decodeField(record, f.matricola),    l.decodeField(record, f.comune),
            l.decodeField(record, f.indirizzo),    l.decodeField(record, f.responsabile),
            l.decodeField(record, f.combustibile), l.decodeField(record, f.potenzaUtile),
            l.decodeField(record, f.dataControllo)};
}

std::vector<DueCheck> dueChecks(const ArchiveFile &reports, const QDate &today) {
    // The last report of each installation; of two on one day, the later in the file.
    QHash<QString, DueCheck> last;
    reports.scan([&](qint64 position, const char *record) {
        DueSummary r = DueSummary::fromRecord(record);
        const QDate checked = Dates::parse(r.dataControllo);
        if (!checked.isValid())
            return;
        // operator[] inserts a default DueCheck whose position is 0, so the first dated report of
        // an installation is always taken.
        DueCheck &held = last[installationKey(r)];
        // The comparison is strict, so a report on the same day as the one held replaces it.
        if (held.position != 0 && checked < held.lastCheck)
            return;
        held.position = position;
        held.lastCheck = checked;
        held.report = std::move(r);
    });
    std::vector<DueCheck> due;
    due.reserve(size_t(last.size()));
    for (DueCheck &c : last) {
        const std::optional<qint64> power = Decimals::read(c.report.potenzaUtile);
        // An unreadable power passes an interval of 0 to nextCheck. Whenever nextCheck returns an
        // invalid date, the installation is skipped below.
        c.due = nextCheck(c.lastCheck, power ? checkIntervalYears(c.report.combustibile, *power) : 0);
        if (!c.due.isValid())
            continue;
        // The count is negative once the due date has passed.
        c.daysLeft = today.daysTo(c.due);
        due.push_back(std::move(c));
    }
    std::sort(due.begin(), due.end(), [](const DueCheck &a, const DueCheck &b) {
        // Ties on the due date fall back to archive position, so the order is the same from one
        // run to the next.
        return a.due != b.due ? a.due < b.due : a.position < b.position;
    });
    return due;
}

QString dueLine(const DueCheck &c) {
    // The town is appended after a comma only when it is present.
    const QString address = c.report.indirizzo + (c.report.comune.isEmpty() ? QString() : QStringLiteral(", ") + c.report.comune);
    return Dates::format(c.due) + QStringLiteral("  ") + ListText::column(daysText(c.daysLeft), 20) +
           QStringLiteral("  ") + ListText::column(c.report.responsabile, 30) + QStringLiteral("  ") +
           ListText::column(address, 40) + QStringLiteral("  Matr. n. ") + ListText::column(c.report.matricola, 20) +
           QStringLiteral("  Ultimo controllo: ") + Dates::format(c.lastCheck);
}

ListLines dueLines(const ArchiveFile &reports, const QDate &today) {
    ListLines lines;
    for (const DueCheck &c : dueChecks(reports, today))
        lines.push_back({dueLine(c), c.position});
    return lines;
}

}
