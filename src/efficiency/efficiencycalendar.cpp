/*
 * Turns the checks-falling-due list into iCalendar events and writes them beside the program.
 * events keeps the order of dueChecks and builds one event per installation; save reads the
 * archive as of the program's clock. Each uid is built from the installation and its due date, so
 * exporting again gives the same event its same identity.
 */
#include "efficiencycalendar.h"

#include "duechecks.h"
#include "reportrecord.h"

#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/programfolder.h"
#include "platform/text.h"
#include "storage/archivefile.h"

namespace Efficiency::Calendar {

const QString fileName = QStringLiteral("Scadenze_Efficienza.ics");

namespace {

// Spaces around an en dash separate the parts of a summary.
const QString dash = QStringLiteral(" \u2013 ");

QString address(const DueSummary &r) {
    QStringList parts;
    // Blank parts are left out, so there is no stray leading or trailing comma.
    for (const QString &part : {r.indirizzo.simplified(), r.comune.simplified()})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(", "));
}

// The installation as the list tells installations apart, and the day: a
// later export updates the event instead of adding another; the next check
// after a new report is a new event.
QString uid(const DueCheck &c) {
    const auto folded = [](const QString &text) { return Text::asciiLower(text).simplified(); };
    // The fields are folded the same way as the list's installation key, so retyping case or
    // spacing keeps the uid. The ISO due date makes a new report, and with it a new due day, a
    // different event.
    return ICalendar::uid({QStringLiteral("controllo di efficienza"), folded(c.report.matricola),
                           folded(c.report.indirizzo), folded(c.report.comune), c.due.toString(Qt::ISODate)});
}

ICalendar::Event event(const DueCheck &c) {
    ICalendar::Event e;
    e.uid = uid(c);
    e.day = c.due;
    e.reminderDays = reminderDays;
    e.location = address(c.report);
    QStringList installation;
    if (!c.report.matricola.isEmpty())
        installation << QStringLiteral("Matr. n. ") + c.report.matricola.simplified();
    if (!e.location.isEmpty())
        installation << e.location;
    e.summary = QStringLiteral("Controllo di efficienza energetica");
    if (!installation.isEmpty())
        e.summary += dash + installation.join(dash);
    // The mark is prepended after the summary is built, giving "SCADUTO – Controllo di efficienza
    // energetica – Matr. n. … – address".
    if (c.daysLeft < 0)
        e.summary.prepend(QStringLiteral("SCADUTO") + dash);
    QStringList lines;
    if (!c.report.responsabile.isEmpty())
        lines << QStringLiteral("Responsabile: ") + c.report.responsabile.simplified();
    lines << QStringLiteral("Ultimo controllo: ") + Dates::format(c.lastCheck);
    // The power line is added only when a fuel is given; the power is shown as typed, not
    // reformatted.
    if (!c.report.combustibile.isEmpty())
        lines << QStringLiteral("Combustibile: ") + c.report.combustibile.simplified() +
                     QStringLiteral(", potenza utile ") + c.report.potenzaUtile.simplified() + QStringLiteral(" kW");
    e.description = lines.join(u'\n');
    return e;
}

}

QList<ICalendar::Event> events(const ArchiveFile &reports, const QDate &today) {
    QList<ICalendar::Event> out;
    for (const DueCheck &c : dueChecks(reports, today))
        out << event(c);
    return out;
}

int save() {
    const QList<ICalendar::Event> found = events(archive(), Clock::today());
    // With no events the file is not touched, so an earlier export stays as it was.
    if (found.isEmpty())
        return 0;
    ICalendar::save(ProgramFolder::file(fileName), found, Clock::now());
    return int(found.size());
}

}
