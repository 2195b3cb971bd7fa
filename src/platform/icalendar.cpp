/*
 * Builds an iCalendar text from a list of all-day events, with each content line escaped, encoded
 * as UTF-8 and folded, and one UTC stamp shared by every event. write() returns the bytes, save()
 * hands them to WholeFile and turns a failure into a Failure with the reason, and uid() makes a
 * stable identifier by hashing the parts of a key.
 */
#include "icalendar.h"

#include "errors.h"
#include "wholefile.h"

#include <QCryptographicHash>

namespace ICalendar {

namespace {

const char *const productId = "-//Ordivo//Ordivo//IT";

// DATE values: 5 March 2024 is "20240305".
QString date(const QDate &day) { return day.toString(QStringLiteral("yyyyMMdd")); }

// Whole days before the start; on the day itself, a zero duration.
QString before(int days) { return days == 0 ? QStringLiteral("PT0S") : QStringLiteral("-P%1D").arg(days); }

}

QString escaped(const QString &text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        // These three characters get a backslash in front: "a,b" becomes "a\,b".
        case u'\\':
        case u';':
        case u',':
            out += u'\\';
            out += c;
            break;
        // A CR directly followed by LF is one break: the LF is skipped, so the pair gives a single
        // escaped newline, not two.
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QLatin1String("\\n");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\t':
            out += c;
            break;
        default:
            // Other C0 controls and DEL become a blank, since a TEXT value may not hold them.
            out += c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(u' ') : c;
        }
    }
    return out;
}

QByteArray folded(const QString &line) {
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 60 * 3 + 2);
    qsizetype from = 0;
    int room = 75; // a continuation line starts with a blank, which counts
    // Each pass cuts the remaining octets at the room left. Example: 200 octets give a first line
    // of 75, a second of 74 after its blank, and a last one of 51.
    while (bytes.size() - from > room) {
        qsizetype cut = from + room;
        // Bytes whose top two bits are 10 continue a UTF-8 character, so the cut moves back to the
        // first byte of the character it would split.
        while (cut > from && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
            --cut; // never inside a character's bytes
        out += bytes.mid(from, cut - from);
        out += "\r\n ";
        from = cut;
        room = 74;
    }
    out += bytes.mid(from);
    out += "\r\n";
    return out;
}

QByteArray write(const QList<Event> &events, const QDateTime &stamp) {
    QByteArray out;
    const auto line = [&out](const QString &text) { out += folded(text); };
    const auto text = [&line](const char *name, const QString &value) {
        line(QLatin1String(name) + u':' + escaped(value));
    };
    // Computed once, so every event in the file carries the same DTSTAMP, in UTC with the Z
    // suffix.
    const QString dtstamp = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));

    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("PRODID:") + QLatin1String(productId));
    line(QStringLiteral("CALSCALE:GREGORIAN"));
    for (const Event &e : events) {
        line(QStringLiteral("BEGIN:VEVENT"));
        text("UID", e.uid);
        line(QStringLiteral("DTSTAMP:") + dtstamp);
        line(QStringLiteral("DTSTART;VALUE=DATE:") + date(e.day));
        // The end of an all-day event is exclusive, so the next day is given for a one-day event.
        line(QStringLiteral("DTEND;VALUE=DATE:") + date(e.day.addDays(1)));
        text("SUMMARY", e.summary);
        if (!e.location.isEmpty())
            text("LOCATION", e.location);
        if (!e.description.isEmpty())
            text("DESCRIPTION", e.description);
        line(QStringLiteral("TRANSP:TRANSPARENT")); // a reminder of work, not a busy day
        // A reminder of 0 days triggers at the start of the day itself; a negative value writes no
        // alarm.
        if (e.reminderDays >= 0) {
            line(QStringLiteral("BEGIN:VALARM"));
            line(QStringLiteral("ACTION:DISPLAY"));
            text("DESCRIPTION", e.summary);
            line(QStringLiteral("TRIGGER:") + before(e.reminderDays));
            line(QStringLiteral("END:VALARM"));
        }
        line(QStringLiteral("END:VEVENT"));
    }
    line(QStringLiteral("END:VCALENDAR"));
    return out;
}

void save(const QString &path, const QList<Event> &events, const QDateTime &stamp) {
    QString reason;
    // The reason WholeFile gives goes into the user's message.
    if (!WholeFile::write(path, write(events, stamp), &reason))
        throw Failure(QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, reason));
}

QString uid(const QStringList &key) {
    // The parts are joined with U+001F, so ["ab","c"] and ["a","bc"] hash differently; the 40 hex
    // digits of the SHA-1 plus the suffix form the UID.
    const QByteArray hash = QCryptographicHash::hash(key.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(hash.toHex()) + QStringLiteral("@ordivo");
}

}
