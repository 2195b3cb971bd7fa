#pragma once
// Calendar files (iCalendar, RFC 5545) that any calendar program or phone
// imports: all-day events, each with an optional reminder. Knows nothing of
// what the events are about; the caller gives their texts and identifiers.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QList>
#include <QStringList>

namespace ICalendar {

struct Event {
    // The same for the same thing on every export, so that importing the
    // file again updates the event instead of adding a second one.
    QString uid;
    QDate day; // the event takes the whole day
    QString summary, location, description;
    int reminderDays = -1; // the reminder, days before the day; none when negative
};

// The whole file: CRLF line ends, lines folded at 75 octets, texts escaped.
// `stamp` is when the file is made (DTSTAMP, written in UTC). A valid file
// holds at least one event.
QByteArray write(const QList<Event> &events, const QDateTime &stamp);
// Writes that file into `path` as a whole, the old file kept when anything
// fails. Throws Failure with the text for the user.
void save(const QString &path, const QList<Event> &events, const QDateTime &stamp);

// A UID from what identifies the thing and its day (each part already
// folded as the caller tells things apart): the same key, the same UID.
QString uid(const QStringList &key);

// A value of type TEXT: backslash, semicolon, comma and line breaks escaped;
// other control characters, which the type does not allow, become blanks.
QString escaped(const QString &text);
// One content line, UTF-8, folded into lines of at most 75 octets without
// splitting a character, each ended by CRLF.
QByteArray folded(const QString &line);

}
