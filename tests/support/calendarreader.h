/*
 * Parses calendar bytes with libical and copies what the tests check into plain Qt structs.
 * readCalendar rejects anything whose top component is not a VCALENDAR and gathers parser errors
 * from the whole tree. It then walks each VEVENT and the VALARMs inside it. All strings are copied
 * into QString before the libical tree is freed, so the result holds no libical pointers.
 */
#pragma once
// A calendar file as libical reads it, for the tests of the executables that
// link libical. The errors are those its parser marks in what it read.
#include <libical/ical.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One VALARM: its action text, description and trigger offset, left empty or zero when the
// property is absent.
struct ReadAlarm {
    QString action, description;
    int triggerSeconds = 0; // relative to the start; negative before it
};

// One VEVENT. Start and end keep only the date, and stamp stays invalid unless DTSTAMP is in UTC.
struct ReadEvent {
    QString uid, summary, location, description;
    QDate start, end;
    bool allDay = false;
    QDateTime stamp;
    QList<ReadAlarm> alarms;
};

struct ReadCalendar {
    // False when the bytes did not parse into a VCALENDAR; every other member is then left empty.
    bool parsed = false;
    QStringList errors;
    QString version, productId;
    QList<ReadEvent> events;
};

namespace CalendarReaderDetail {

// Turns a null C string into a null QString instead of handing it to fromUtf8.
inline QString text(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

// Recursive: collects X-LIC-ERROR texts from c and from every nested component, depth first, so an
// error inside an alarm is reported too.
inline void collectErrors(icalcomponent *c, QStringList &errors) {
    for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY))
        errors << text(icalproperty_get_xlicerror(p));
    for (icalcomponent *sub = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); sub;
         sub = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
        collectErrors(sub, errors);
}

// A null libical time maps to an invalid QDate; otherwise only year, month and day are kept.
inline QDate date(const icaltimetype &t) { return icaltime_is_null_time(t) ? QDate() : QDate(t.year, t.month, t.day); }

}

inline ReadCalendar readCalendar(const QByteArray &bytes) {
    using namespace CalendarReaderDetail;
    ReadCalendar out;
    icalcomponent *cal = icalparser_parse_string(bytes.constData());
    // A parse failure, or a top component of another kind, returns out with parsed false; a
    // non-null component is freed first.
    if (!cal || icalcomponent_isa(cal) != ICAL_VCALENDAR_COMPONENT) {
        if (cal)
            icalcomponent_free(cal);
        return out;
    }
    out.parsed = true;
    collectErrors(cal, out.errors);
    if (icalproperty *p = icalcomponent_get_first_property(cal, ICAL_VERSION_PROPERTY))
        out.version = text(icalproperty_get_version(p));
    if (icalproperty *p = icalcomponent_get_first_property(cal, ICAL_PRODID_PROPERTY))
        out.productId = text(icalproperty_get_prodid(p));
    for (icalcomponent *e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        ReadEvent event;
        event.uid = text(icalcomponent_get_uid(e));
        event.summary = text(icalcomponent_get_summary(e));
        event.location = text(icalcomponent_get_location(e));
        event.description = text(icalcomponent_get_description(e));
        const icaltimetype start = icalcomponent_get_dtstart(e);
        // allDay follows DTSTART's is_date flag; the time of day of start and end is dropped.
        event.allDay = start.is_date;
        event.start = date(start);
        event.end = date(icalcomponent_get_dtend(e));
        const icaltimetype stamp = icalcomponent_get_dtstamp(e);
        if (icaltime_is_utc(stamp))
            event.stamp = QDateTime(date(stamp), QTime(stamp.hour, stamp.minute, stamp.second), Qt::UTC);
        for (icalcomponent *a = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT); a;
             a = icalcomponent_get_next_component(e, ICAL_VALARM_COMPONENT)) {
            ReadAlarm alarm;
            if (icalproperty *p = icalcomponent_get_first_property(a, ICAL_ACTION_PROPERTY))
                alarm.action = text(icalproperty_get_value_as_string(p));
            if (icalproperty *p = icalcomponent_get_first_property(a, ICAL_DESCRIPTION_PROPERTY))
                alarm.description = text(icalproperty_get_description(p));
            if (icalproperty *p = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY))
                alarm.triggerSeconds = icaldurationtype_as_int(icalproperty_get_trigger(p).duration);
            event.alarms << alarm;
        }
        out.events << event;
    }
    // Frees the whole tree, events and alarms included; everything in out has already been copied.
    icalcomponent_free(cal);
    return out;
}
