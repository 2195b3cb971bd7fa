/*
 * Tests the export of due checks to a calendar file. It follows the path from the button on the
 * due-checks form, through the confirmation message and the shell opening the file, to what a
 * calendar parser reads back. It also checks that UIDs stay the same across exports, that nothing
 * is written when nothing is due, and where the button sits. init gives each test a fresh folder
 * and fixes the clock at 09:00 on today, so due dates and event stamps repeat; cleanup drops the
 * folder.
 */
#include "support/calendarbutton.h"
#include "support/calendarreader.h"
#include "support/testsupport.h"

#include "reportfixture.h"

#include "efficiency/efficiencycalendar.h"
#include "efficiency/frmscadenzerapporti.h"
#include "gui/messages.h"
#include "platform/clock.h"
#include "platform/shellopen.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSet>
#include <QTest>

using ReportFixture::appendCheck;

namespace {
const QDate today(2026, 3, 14);
// An en dash with a space on each side separates the parts of an event's summary.
const QString dash = QStringLiteral(" \u2013 ");
}

class TestEfficiencyCalendar : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        Clock::fix(QDateTime(today, QTime(9, 0)));
    }
    void cleanup() { folder.reset(); }

    // The file as a calendar program reads it: the list's installations by
    // due date, each on the day its check is due, the overdue one marked,
    // with its place and a reminder; the user may open it.
    void fileReadBackByACalendarParser() {
        appendCheck("111", "Via Roma 1", "Gas naturale", "24", "10/01/2018");
        appendCheck("111", "Via Roma 1", "Gas naturale", "24", "10/03/2022"); // due 4 days ago
        appendCheck("222", "Via Po 5", "Gasolio", "35", "20/03/2025", "Verdi Anna");
        appendCheck("444", "Via Nizza 2", "GPL", "8", "01/02/2025"); // below 10 kW: none due
        // An empty serial leaves the "Matr. n." part out of the summary, as checked below.
        appendCheck("", "Corso Francia 9", "Gas naturale", "150", "15/01/2025");

        Messages::Recorder messages;
        TMisc::Recorder shell;
        CalendarButton::click<TfrmScadenzeRapporti>(messages);
        const QString path = folder->file(Efficiency::Calendar::fileName);
        // Three are due: the 2022 report of serial 111, serial 222, and the one without a serial;
        // the 8 kW installation is left out.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(int(messages.last().kind), int(Messages::Kind::Confirmation));
        QVERIFY2(messages.last().text.startsWith(
                     QStringLiteral("Le 3 scadenze dei controlli di efficienza sono state salvate nel file:")),
                 qPrintable(messages.last().text));
        QVERIFY(messages.last().text.contains(QDir::toNativeSeparators(path)));
        // The path is handed to the shell wrapped in double quotes.
        QCOMPARE(shell.opened, QStringList{u'"' + path + u'"'});

        const ReadCalendar cal = readCalendar(folder->bytes(Efficiency::Calendar::fileName));
        QVERIFY(cal.parsed);
        QVERIFY2(cal.errors.isEmpty(), qPrintable(cal.errors.join(u'\n')));
        // Events run by due date: 10/03/2026, 15/01/2027, 20/03/2027.
        QCOMPARE(cal.events.size(), 3);

        const ReadEvent &overdue = cal.events[0];
        QCOMPARE(overdue.summary, QStringLiteral("SCADUTO") + dash + QStringLiteral("Controllo di efficienza energetica") +
                                      dash + QStringLiteral("Matr. n. 111") + dash + QStringLiteral("Via Roma 1, Torino"));
        QVERIFY(overdue.allDay);
        // An all-day event ends on the day after it starts.
        QCOMPARE(overdue.start, QDate(2026, 3, 10));
        QCOMPARE(overdue.end, QDate(2026, 3, 11));
        // The stamp is the fixed clock time, in UTC.
        QCOMPARE(overdue.stamp, Clock::now().toUTC());
        QCOMPARE(overdue.location, QStringLiteral("Via Roma 1, Torino"));
        QVERIFY2(overdue.description.contains(QStringLiteral("Ultimo controllo: 10/03/2022")),
                 qPrintable(overdue.description));
        QCOMPARE(overdue.alarms.size(), 1);
        // One reminder, reminderDays before the event, given in negative seconds of 86400 each.
        QCOMPARE(overdue.alarms[0].triggerSeconds, -Efficiency::Calendar::reminderDays * 86400);

        const ReadEvent &noSerial = cal.events[1];
        QCOMPARE(noSerial.summary,
                 QStringLiteral("Controllo di efficienza energetica") + dash + QStringLiteral("Corso Francia 9, Torino"));
        QCOMPARE(noSerial.start, QDate(2027, 1, 15)); // 150 kW of gas: every 2 years

        const ReadEvent &ahead = cal.events[2];
        QCOMPARE(ahead.summary, QStringLiteral("Controllo di efficienza energetica") + dash +
                                    QStringLiteral("Matr. n. 222") + dash + QStringLiteral("Via Po 5, Torino"));
        QCOMPARE(ahead.start, QDate(2027, 3, 20));
        // The description has three lines: responsible, last check, then fuel with useful power.
        QCOMPARE(ahead.description, QStringLiteral("Responsabile: Verdi Anna\nUltimo controllo: 20/03/2025\n"
                                                   "Combustibile: Gasolio, potenza utile 35 kW"));

        // Each UID carries the "@ordivo" ending, and no two are alike.
        QSet<QString> uids;
        for (const ReadEvent &e : cal.events) {
            QVERIFY(e.uid.endsWith(QStringLiteral("@ordivo")));
            uids.insert(e.uid);
        }
        QCOMPARE(uids.size(), 3);
    }

    // Exported again after more reports, an installation whose check stays
    // keeps its UID (the calendar updates the event); a new report, which
    // moves the check, gives a new event.
    void uidsStayAcrossExports() {
        appendCheck("111", "Via Roma 1", "Gas naturale", "24", "10/03/2022");
        appendCheck("222", "Via Po 5", "Gasolio", "35", "20/03/2025");
        // first[0] is serial 111, due 10/03/2026; first[1] is serial 222, due 20/03/2027.
        const QList<ICalendar::Event> first = Efficiency::Calendar::events(Efficiency::archive(), today);
        QCOMPARE(first.size(), 2);

        // The clock moves two days on, to 16/03, to stand for a later session.
        Clock::fix(QDateTime(today.addDays(2), QTime(17, 45)));
        // The address is typed differently but is still installation 111, now due 15/03/2030.
        appendCheck("111", "via  ROMA 1", "Gas naturale", "24", "15/03/2026"); // checked at last
        appendCheck("333", "Via Nizza 2", "Gasolio", "40", "01/02/2026");
        const QList<ICalendar::Event> again = Efficiency::Calendar::events(Efficiency::archive(), Clock::today());
        QCOMPARE(again.size(), 3);
        QCOMPARE(again[0].day, QDate(2027, 3, 20));
        QCOMPARE(again[0].uid, first[1].uid);
        QCOMPARE(again[1].day, QDate(2028, 2, 1));
        QCOMPARE(again[2].day, QDate(2030, 3, 15));
        // Installation 111's check moved, so its UID must change and the calendar treats it as a
        // new event.
        QVERIFY(again[2].uid != first[0].uid);
    }

    // A calendar needs one event at least: with nothing due, no file.
    void nothingDueWritesNothing() {
        // The only installation is below 10 kW, so nothing is due.
        appendCheck("444", "Via Nizza 2", "GPL", "8", "01/02/2025");
        Messages::Recorder messages;
        CalendarButton::click<TfrmScadenzeRapporti>(messages);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(int(messages.last().kind), int(Messages::Kind::Information));
        QVERIFY(!QFile::exists(folder->file(Efficiency::Calendar::fileName)));
    }

    // Between "Chiudi" and "Stampa", and in that order for the Tab key.
    void buttonSitsWithTheOthers() {
        appendCheck("111", "Via Roma 1", "Gas naturale", "24", "10/03/2022");
        appendCheck("222", "Via Po 5", "Gasolio", "35", "20/03/2025", "Verdi Anna");
        CalendarButton::verifyPlace<TfrmScadenzeRapporti>(QStringLiteral("frmScadenzeRapporti_calendario"));
    }

private:
    // Recreated in init and dropped in cleanup, so each test starts with an empty archive.
    std::unique_ptr<ProgramFolderFixture> folder;
};

ORDIVO_TEST(TestEfficiencyCalendar)
#include "tst_efficiencycalendar.moc"
