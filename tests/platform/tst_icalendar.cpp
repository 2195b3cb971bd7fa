/*
 * Checks the iCalendar writer by reading its output back through the support reader. It covers
 * line folding at 75 octets without splitting UTF-8 characters, escaping of arbitrary text,
 * all-day events with optional display alarms, and a DTSTAMP in UTC.
 */
#include "support/calendarreader.h"
#include "support/testsupport.h"

#include "platform/icalendar.h"

#include <QStringDecoder>
#include <QTest>
#include <QTimeZone>

namespace {
// A fixed UTC instant lets the DTSTAMP read back compare equal.
const QDateTime stamp(QDate(2025, 3, 10), QTime(9, 30, 15), Qt::UTC);

// sample() makes one all-day event with a seven-day reminder, and each test changes only the
// fields it probes.
ICalendar::Event sample() {
    ICalendar::Event e;
    e.uid = QStringLiteral("abc@ordivo");
    e.day = QDate(2025, 3, 31);
    e.summary = QStringLiteral("Manutenzione");
    e.reminderDays = 7;
    return e;
}
}

class TestICalendar : public QObject {
    Q_OBJECT
private slots:
    // Every physical line fits in 75 octets, is whole UTF-8 by itself, and
    // the lines joined back give the content line.
    void folding_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("short") << QStringLiteral("SUMMARY:Caldaia");
        // 2 + 73 = 75 octets fits on one line, and one more octet forces a fold.
        QTest::newRow("exactly 75") << QStringLiteral("X:") + QString(73, u'a');
        QTest::newRow("76") << QStringLiteral("X:") + QString(74, u'a');
        QTest::newRow("long ascii") << QStringLiteral("DESCRIPTION:") + QString(400, u'x');
        // two-byte letters across every cut, from either parity
        QTest::newRow("accents even") << QStringLiteral("X:") + QString(120, u'\u00E8');
        QTest::newRow("accents odd") << QStringLiteral("XY:") + QString(120, u'\u00E8');
        QTest::newRow("euro signs") << QStringLiteral("X:") + QString(90, u'\u20AC');
        // Each of these characters is a surrogate pair in QString and four octets in UTF-8.
        QString emoji = QStringLiteral("X:a");
        for (int i = 0; i < 60; ++i)
            emoji += QStringLiteral("\U0001F525");
        QTest::newRow("four-byte characters") << emoji;
    }
    void folding() {
        QFETCH(QString, line);
        const QByteArray folded = ICalendar::folded(line);
        QVERIFY(folded.endsWith("\r\n"));
        // Dropping the final CRLF and splitting on LF leaves the physical lines. All but the last
        // must still end in CR, so a bare LF fails.
        const QList<QByteArray> physical = folded.chopped(2).split('\n');
        QByteArray unfolded;
        for (qsizetype i = 0; i < physical.size(); ++i) {
            QByteArray part = physical[i];
            if (i + 1 < physical.size()) {
                QVERIFY2(part.endsWith('\r'), "a bare line feed");
                part.chop(1);
            }
            // The 75-octet limit includes a continuation line's leading space, since the check
            // runs before that space is removed.
            QVERIFY2(part.size() <= 75, qPrintable(QStringLiteral("line %1 has %2 octets").arg(i).arg(part.size())));
            if (i > 0) {
                QVERIFY(part.startsWith(' '));
                part.remove(0, 1);
            }
            // A fresh decoder is used for each piece, so a character whose bytes straddle two
            // lines shows up as a decoding error.
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString decoded = utf8(part);
            QVERIFY2(!utf8.hasError(), qPrintable(QStringLiteral("line %1 splits a character").arg(i)));
            Q_UNUSED(decoded);
            unfolded += part;
        }
        // Joining the pieces without their fold spaces must give back the content line exactly.
        QCOMPARE(QString::fromUtf8(unfolded), line);
    }

    // What libical reads back is what was written, whatever the text holds.
    void textsReadBack_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("plain") << QStringLiteral("Caldaia Vaillant") << QStringLiteral("Caldaia Vaillant");
        QTest::newRow("comma and semicolon") << QStringLiteral("Via Roma, 1; scala B") << QStringLiteral("Via Roma, 1; scala B");
        // A literal backslash followed by n stays as two characters, not a line break.
        QTest::newRow("backslashes") << QStringLiteral("C:\\dati\\n non \u00E8 a capo\\") << QStringLiteral("C:\\dati\\n non \u00E8 a capo\\");
        // CRLF, LF and CR each read back as one line feed.
        QTest::newRow("line breaks") << QStringLiteral("prima\r\nseconda\nterza\rquarta") << QStringLiteral("prima\nseconda\nterza\nquarta");
        // Each control byte, DEL included, reads back as one space.
        QTest::newRow("control bytes") << QStringLiteral("a\x01" "b\x1F" "c\x7F" "d") << QStringLiteral("a b c d");
        QTest::newRow("long accented, folded") << QString(60, u'\u00E0') + QStringLiteral(", ;\\") + QString(60, u'\u20AC')
                                               << QString(60, u'\u00E0') + QStringLiteral(", ;\\") + QString(60, u'\u20AC');
    }
    void textsReadBack() {
        QFETCH(QString, written);
        QFETCH(QString, read);
        ICalendar::Event e = sample();
        // The same text goes into three properties, and the alarm's description must read back as
        // that text too.
        e.summary = e.location = e.description = written;
        const ReadCalendar cal = readCalendar(ICalendar::write({e}, stamp));
        QVERIFY(cal.parsed);
        QVERIFY2(cal.errors.isEmpty(), qPrintable(cal.errors.join(u'\n')));
        QCOMPARE(cal.events.size(), 1);
        QCOMPARE(cal.events[0].summary, read);
        QCOMPARE(cal.events[0].location, read);
        QCOMPARE(cal.events[0].description, read);
        QCOMPARE(cal.events[0].alarms.value(0).description, read);
    }

    void allDayEventsWithTheirReminders_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("reminderDays");
        QTest::newRow("a week before") << QDate(2025, 3, 31) << 7;
        QTest::newRow("on the day") << QDate(2025, 3, 31) << 0;
        // A reminder of -1 means no alarm, while 0 gives an alarm with a zero trigger.
        QTest::newRow("none") << QDate(2025, 3, 31) << -1;
        QTest::newRow("year's last day") << QDate(2025, 12, 31) << 365;
        QTest::newRow("leap day") << QDate(2028, 2, 29) << 30;
    }
    void allDayEventsWithTheirReminders() {
        QFETCH(QDate, day);
        QFETCH(int, reminderDays);
        ICalendar::Event e = sample();
        e.day = day;
        e.reminderDays = reminderDays;
        // A second event follows, and the reader must find both.
        const QByteArray bytes = ICalendar::write({e, sample()}, stamp);
        const ReadCalendar cal = readCalendar(bytes);
        QVERIFY(cal.parsed);
        QVERIFY2(cal.errors.isEmpty(), qPrintable(cal.errors.join(u'\n')));
        QCOMPARE(cal.version, QStringLiteral("2.0"));
        QVERIFY(!cal.productId.isEmpty());
        QCOMPARE(cal.events.size(), 2);
        const ReadEvent &r = cal.events[0];
        QCOMPARE(r.uid, e.uid);
        QVERIFY(r.allDay);
        QCOMPARE(r.start, day);
        // An all-day event ends on the following day, so the leap day ends on the first of March.
        QCOMPARE(r.end, day.addDays(1));
        QCOMPARE(r.stamp, stamp);
        if (reminderDays < 0) {
            QVERIFY(r.alarms.isEmpty());
        } else {
            QCOMPARE(r.alarms.size(), 1);
            QCOMPARE(r.alarms[0].action, QStringLiteral("DISPLAY"));
            // The trigger is minus the reminder in seconds: 7 days give -604800 and 365 days give
            // -31536000.
            QCOMPARE(r.alarms[0].triggerSeconds, -reminderDays * 86400);
        }
        // CRLF throughout, nothing else
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QVERIFY(bytes.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(bytes.endsWith("END:VCALENDAR\r\n"));
    }

    // DTSTAMP is in UTC whatever the clock's zone.
    void stampInUtc() {
        // Half past midnight in Rome in July is summer time, two hours ahead of UTC. The stamp
        // must therefore read 22:30 of the day before, with a Z suffix.
        const QDateTime rome(QDate(2025, 7, 1), QTime(0, 30), QTimeZone("Europe/Rome"));
        const QByteArray bytes = ICalendar::write({sample()}, rome);
        QVERIFY(bytes.contains("\r\nDTSTAMP:20250630T223000Z\r\n"));
    }
};

ORDIVO_TEST(TestICalendar)
#include "tst_icalendar.moc"
