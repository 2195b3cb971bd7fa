#include "duecalendar.h"

#include "customerlines.h"

#include "platform/clock.h"
#include "platform/programfolder.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QSet>
#include <algorithm>

namespace DueCalendar {

const QString fileName = QStringLiteral("Scadenze.ics");

namespace {

// What an event shows beyond the fields the lists read.
struct Details {
    QString ubicazione, indirizzo, cap, comune, prov, telCel, telCasa, telUff;

    static Details fromRecord(const char *record) {
        const RecordLayout &l = Layouts::cliente();
        const auto at = [&](const char *name) { return l.decodeField(record, l.indexOf(QLatin1String(name))); };
        return {at("Ubicazione"), at("IndirizzoRes"), at("CapRes"), at("ComuneRes"),
                at("ProvRes"),    at("TelCel"),       at("TelCasa"), at("TelUff")};
    }
};

QString joined(const QStringList &parts, const QString &separator) {
    QStringList present;
    for (const QString &p : parts)
        if (!p.isEmpty())
            present << p;
    return present.join(separator);
}

// Where to go: the installation's own place, or else where the customer lives.
QString location(const Details &d) {
    if (!d.ubicazione.isEmpty())
        return d.ubicazione.simplified();
    const QString prov = d.prov.isEmpty() ? QString() : u'(' + d.prov + u')';
    return joined({d.indirizzo, joined({d.cap, d.comune, prov}, QStringLiteral(" "))}, QStringLiteral(", "))
        .simplified();
}

QString telephone(const CustomerSummary &c, const Details &d) {
    for (const QString &number : {c.recapito, d.telCel, d.telCasa, d.telUff})
        if (!number.isEmpty())
            return number;
    return QString();
}

// Spelling and spacing may be corrected on the card without the calendar
// taking the installation for a new one.
QString identity(const QString &text) { return text.simplified().toCaseFolded(); }

// From the serial number and the customer, or the record's position when
// the installation has no serial number, and the due date.
QString uid(const CustomerSummary &c, const QDate &due, qint64 position, bool withPosition) {
    QStringList key{identity(c.cliente), identity(c.matricola), due.toString(Qt::ISODate)};
    if (withPosition || c.matricola.isEmpty())
        key << QString::number(position);
    return ICalendar::uid(key);
}

ICalendar::Event event(const CustomerSummary &c, const Details &d, const QDate &due, int notice,
                       const QDate &today) {
    ICalendar::Event e;
    e.day = due;
    e.reminderDays = notice;
    const QString dash = QStringLiteral(" \u2013 ");
    e.summary = QStringLiteral("Manutenzione ") +
                (c.marca.isEmpty() ? QStringLiteral("impianto") : c.marca.simplified()) + dash + c.cliente.simplified();
    if (due < today)
        e.summary.prepend(QStringLiteral("SCADUTA") + dash);
    e.location = location(d);
    QStringList lines;
    const QString phone = telephone(c, d);
    if (!phone.isEmpty())
        lines << QStringLiteral("Tel. ") + phone.simplified();
    if (!c.matricola.isEmpty())
        lines << QStringLiteral("Matricola n. ") + c.matricola.simplified();
    if (!c.questioni.isEmpty())
        lines << QStringLiteral("Questioni in sospeso: ") + c.questioni;
    e.description = lines.join(u'\n');
    return e;
}

}

QList<ICalendar::Event> events(const ArchiveFile &customers, const QDate &today) {
    QList<ICalendar::Event> out;
    QSet<QString> uids;
    const QDate from = today.addDays(-overdueDays);
    customers.scan([&](qint64 position, const char *record) {
        const CustomerSummary c = CustomerSummary::fromRecord(record);
        QDate due;
        int notice = 0;
        if (!CustomerLines::due(c, due, notice) || due < from)
            return;
        ICalendar::Event e = event(c, Details::fromRecord(record), due, notice, today);
        e.uid = uid(c, due, position, false);
        // Two cards of one installation (a copy not yet changed) would give
        // two events one UID; the later card's takes its position too.
        if (uids.contains(e.uid))
            e.uid = uid(c, due, position, true);
        uids.insert(e.uid);
        out << e;
    });
    std::stable_sort(out.begin(), out.end(),
                     [](const ICalendar::Event &a, const ICalendar::Event &b) { return a.day < b.day; });
    return out;
}

int save() {
    const QList<ICalendar::Event> found =
        events(ArchiveFile(ProgramFolder::file(QStringLiteral("Clienti.pro")), Layouts::cliente()), Clock::today());
    if (found.isEmpty())
        return 0;
    ICalendar::save(ProgramFolder::file(fileName), found, Clock::now());
    return int(found.size());
}

}
