/*
 * Checks the export of maintenance due dates to a calendar file. It covers which customer records
 * become events relative to a fixed today, how the file reads back through a calendar parser, and
 * how UIDs stay put across exports yet never collide. It also covers what the schedule screen's
 * calendar button tells the user when writing, opening or reading fails, or when nothing is due.
 * Each test gets a fresh program folder and a clock fixed by init, and seeds Clienti.pro through
 * ArchiveFile. It then calls DueCalendar::events or DueCalendar::save, or clicks the button with a
 * Messages::Recorder and, where the shell open matters, a TMisc::Recorder.
 */
#include "support/calendarbutton.h"
#include "support/calendarreader.h"
#include "support/testsupport.h"

#include "customers/customerlists.h"
#include "customers/duecalendar.h"
#include "gui/messages.h"
#include "platform/clock.h"
#include "platform/shellopen.h"
#include "platform/wholefile.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {
using Fields = std::initializer_list<std::pair<const char *, QString>>;

// Builds one full-width customer record from named fields for the cliente layout. Every unnamed
// field stays empty except Preavviso, which starts at "0", so a record that names no notice still
// carries a number; a later entry for the same name overwrites an earlier one.
QStringList record(Fields fields) {
    const RecordLayout &l = Layouts::cliente();
    QStringList values(l.fieldCount());
    values[l.indexOf(QStringLiteral("Preavviso"))] = QStringLiteral("0");
    for (const auto &[name, value] : fields)
        values[l.indexOf(QLatin1String(name))] = value;
    return values;
}

// Shared reference day: init fixes the clock on it and every events call is given it, so the day
// offsets in the data rows are counted from here.
const QDate today(2025, 3, 10);
}

class TestDueCalendar : public QObject {
    Q_OBJECT
private slots:
    // A new folder per test keeps archives and written calendar files from carrying over between
    // tests; fixing the clock lets the stamps read back later be compared with
    // Clock::now().toUTC().
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        Clock::fix(QDateTime(today, QTime(9, 0)));
    }
    void cleanup() { folder.reset(); }

    // Today is 10/03/2025: everything ahead, and what fell due in the last
    // 90 days, marked as passed.
    void whichInstallations_data() {
        QTest::addColumn<QString>("scade");
        QTest::addColumn<QString>("preavviso");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("passed");
        QTest::newRow("today") << "10/03/2025" << "0" << true << false;
        // The notice sets only the reminder and does not decide inclusion: a due date months ahead
        // with a 5-day notice is still written.
        QTest::newRow("outside its notice yet") << "30/06/2025" << "5" << true << false;
        QTest::newRow("a year ahead") << "10/03/2026" << "30" << true << false;
        QTest::newRow("yesterday") << "09/03/2025" << "10" << true << true;
        // Counting back, 21 days left in December, 31 in January, 28 in February and 10 in March
        // make 90, so this row sits exactly on the limit and is included; the next row, one day
        // earlier, falls out.
        QTest::newRow("90 days ago") << "10/12/2024" << "10" << true << true;
        QTest::newRow("91 days ago") << "09/12/2024" << "10" << false << false;
        // A day that does not exist makes the record skipped, with no rollover into the next
        // month.
        QTest::newRow("not a date") << "31/02/2025" << "10" << false << false;
        // A notice that is not a number drops the record even though its due date is two days
        // ahead.
        QTest::newRow("notice not a number") << "12/03/2025" << "x" << false << false;
    }
    void whichInstallations() {
        QFETCH(QString, scade);
        QFETCH(QString, preavviso);
        QFETCH(bool, written);
        QFETCH(bool, passed);
        // The summary is built from Marca and Cliente, and a passed date adds the "SCADUTA – "
        // prefix in front.
        append({{"Cliente", "Rossi Mario"}, {"Marca", "Baxi Luna"}, {"DataScade", scade}, {"Preavviso", preavviso}});
        const QList<ICalendar::Event> events = DueCalendar::events(archive(), today);
        QCOMPARE(events.size(), written ? 1 : 0);
        if (written)
            QCOMPARE(events[0].summary, QStringLiteral("%1Manutenzione Baxi Luna \u2013 Rossi Mario")
                                            .arg(passed ? QStringLiteral("SCADUTA \u2013 ") : QString()));
    }

    // The file as a calendar program reads it: one all-day event per
    // installation, by date, with its place, telephone, serial number, open
    // questions and reminder.
    void fileReadBackByACalendarParser() {
        // The values carry a comma, a semicolon, a CRLF and a backslash, all of which the
        // iCalendar text format must escape; reading back through the parser shows they
        // round-trip, with the CRLF returning as a single line break.
        append({{"Cliente", "Rossi Mario"}, {"Recapito", "0543 123456"}, {"Marca", "Vaillant ecoTEC, 24 kW"},
                {"Matricola", "VT-22"}, {"Ubicazione", "Via Roma 1; Forl\u00EC"},
                {"Questioni", "Guarnizione da cambiare,\r\nrichiamare C:\\preventivo"},
                {"DataScade", "15/03/2025"}, {"Preavviso", "5"}});
        // With no Ubicazione and no Recapito, the location falls back to the residence address
        // joined as street, postal code, town and province, and the telephone to TelCel; with no
        // Marca the summary says "impianto".
        append({{"Cliente", "Bianchi Anna"}, {"TelCel", "333 1234567"}, {"IndirizzoRes", "Via Emilia 3"},
                {"CapRes", "47121"}, {"ComuneRes", "Forl\u00EC"}, {"ProvRes", "FC"},
                {"DataScade", "08/03/2025"}, {"Preavviso", "10"}});
        // An impossible due date on this card is skipped, so three records yield two events.
        append({{"Cliente", "Guasto"}, {"DataScade", "99/99/2025"}, {"Preavviso", "1"}});

        Messages::Recorder messages;
        // Declining the offer to open the written file keeps the test from launching anything.
        messages.confirmAnswer = false;
        CalendarButton::click<TfrmScadenzario>(messages);
        const ReadCalendar cal = readCalendar(folder->bytes(DueCalendar::fileName));
        QVERIFY(cal.parsed);
        QVERIFY2(cal.errors.isEmpty(), qPrintable(cal.errors.join(u'\n')));
        QCOMPARE(cal.version, QStringLiteral("2.0"));
        QCOMPARE(cal.events.size(), 2);

        // Events come out sorted by due date, so the passed one is first.
        const ReadEvent &passed = cal.events[0];
        QCOMPARE(passed.summary, QStringLiteral("SCADUTA \u2013 Manutenzione impianto \u2013 Bianchi Anna"));
        QCOMPARE(passed.start, QDate(2025, 3, 8));
        QCOMPARE(passed.location, QStringLiteral("Via Emilia 3, 47121 Forl\u00EC (FC)"));
        QCOMPARE(passed.description, QStringLiteral("Tel. 333 1234567"));

        const ReadEvent &due = cal.events[1];
        QCOMPARE(due.summary, QStringLiteral("Manutenzione Vaillant ecoTEC, 24 kW \u2013 Rossi Mario"));
        QVERIFY(due.allDay);
        QCOMPARE(due.start, QDate(2025, 3, 15));
        // All-day events end on the day after they start, since the end date is exclusive in
        // iCalendar.
        QCOMPARE(due.end, QDate(2025, 3, 16));
        QCOMPARE(due.stamp, Clock::now().toUTC());
        QCOMPARE(due.location, QStringLiteral("Via Roma 1; Forl\u00EC"));
        QCOMPARE(due.description, QStringLiteral("Tel. 0543 123456\nMatricola n. VT-22\nQuestioni in sospeso: "
                                                 "Guarnizione da cambiare,\nrichiamare C:\\preventivo"));
        QCOMPARE(due.alarms.size(), 1);
        QCOMPARE(due.alarms[0].action, QStringLiteral("DISPLAY"));
        // The reminder fires Preavviso days before the start: 5 × 86400 = 432000 seconds, negative
        // because it comes before the event.
        QCOMPARE(due.alarms[0].triggerSeconds, -5 * 86400);
        QVERIFY(due.uid.endsWith(QStringLiteral("@ordivo")));
        QVERIFY(due.uid != passed.uid);
    }

    // Exported again later, with the archive grown and the card touched up,
    // each installation keeps its UID, so a calendar updates its event.
    void uidsStayAcrossExports() {
        append({{"Cliente", "Rossi Mario"}, {"Matricola", "VT-22"}, {"DataScade", "15/03/2025"}, {"Preavviso", "5"}});
        append({{"Cliente", "Verdi"}, {"DataScade", "20/03/2025"}});
        const QStringList first = uids(readCalendar(save()));

        // Moving the clock by hours changes the stamp but must leave every UID as it was.
        Clock::fix(QDateTime(today, QTime(17, 45)));
        ArchiveFile customers = archive();
        // Position 1 is the first record appended. The name changes in case and spacing, a
        // telephone is added and the notice grows from 5 to 20, while serial number and due date
        // stay.
        customers.overwrite(1, record({{"Cliente", "ROSSI  mario"}, {"Recapito", "0543 1"}, {"Matricola", "VT-22"},
                                       {"DataScade", "15/03/2025"}, {"Preavviso", "20"}}));
        // Neri's date lies nine days back, so it is written as passed and sorted ahead of the two
        // existing records.
        append({{"Cliente", "Neri"}, {"DataScade", "01/03/2025"}});
        const ReadCalendar again = readCalendar(save());
        QCOMPARE(uids(again).mid(1), first); // Neri's is new and comes first by date
        // Rossi, now second, carries the new clock time as its stamp.
        QCOMPARE(again.events[1].stamp, Clock::now().toUTC());
    }

    void uidFollowsInstallationAndDate_data() {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("matricola");
        QTest::addColumn<QString>("scade");
        QTest::addColumn<bool>("same");
        QTest::newRow("same installation") << "Rossi Mario" << "VT-22" << "15/03/2025" << true;
        // Case and extra spacing in name and serial number leave the UID unchanged; the three rows
        // below show that a change of due date, serial number or name each gives a new one.
        QTest::newRow("name spelled other") << " rossi   MARIO" << "vt-22" << "15/03/2025" << true;
        QTest::newRow("next due date") << "Rossi Mario" << "VT-22" << "15/03/2026" << false;
        QTest::newRow("other serial number") << "Rossi Mario" << "VT-23" << "15/03/2025" << false;
        QTest::newRow("other customer") << "Rossi Maria" << "VT-22" << "15/03/2025" << false;
    }
    void uidFollowsInstallationAndDate() {
        QFETCH(QString, cliente);
        QFETCH(QString, matricola);
        QFETCH(QString, scade);
        QFETCH(bool, same);
        append({{"Cliente", "Rossi Mario"}, {"Matricola", "VT-22"}, {"DataScade", "15/03/2025"}});
        // value(0) returns a default-constructed event when the list is empty, so the lookup needs
        // no size guard.
        const QString before = DueCalendar::events(archive(), today).value(0).uid;
        archive().overwrite(1, record({{"Cliente", cliente}, {"Matricola", matricola}, {"DataScade", scade}}));
        QCOMPARE(DueCalendar::events(archive(), today).value(0).uid == before, same);
    }

    // Without a serial number, or on two cards of one installation, the
    // record's position tells installations apart: no two events share a UID.
    void installationsNeverShareAUid() {
        // Two identical pairs, one card without a serial number and one with, each entered twice,
        // so only the record position can tell them apart.
        for (int i = 0; i < 2; ++i) {
            append({{"Cliente", "Rossi Mario"}, {"DataScade", "15/03/2025"}});
            append({{"Cliente", "Rossi Mario"}, {"Matricola", "VT-22"}, {"DataScade", "15/03/2025"}});
        }
        const QStringList all = uids(readCalendar(save()));
        QCOMPARE(all.size(), 4);
        // Four entries in the set means no UID repeats; the save repeated on the next line shows
        // the position-based part is stable too.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 4);
        QCOMPARE(uids(readCalendar(save())), all);
    }

    void openIsOfferedAfterWriting_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void openIsOfferedAfterWriting() {
        QFETCH(bool, answer);
        append({{"Cliente", "Rossi Mario"}, {"DataScade", "15/03/2025"}});
        append({{"Cliente", "Verdi"}, {"DataScade", "15/04/2025"}});
        Messages::Recorder messages;
        messages.confirmAnswer = answer;
        TMisc::Recorder shell;
        CalendarButton::click<TfrmScadenzario>(messages);
        // Writing yields exactly one message, a confirmation that states the count and the file's
        // native path; only a yes hands the path, wrapped in double quotes, to the shell.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(int(messages.last().kind), int(Messages::Kind::Confirmation));
        QVERIFY2(messages.last().text.startsWith(QStringLiteral("Le 2 scadenze di manutenzione sono state salvate")),
                 qPrintable(messages.last().text));
        const QString path = folder->file(DueCalendar::fileName);
        QVERIFY(messages.last().text.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(shell.opened, answer ? QStringList{u'"' + path + u'"'} : QStringList());
    }

    // A desktop with no calendar program: the user is told which file it was.
    void openThatFailsIsNamed() {
        append({{"Cliente", "Rossi Mario"}, {"DataScade", "15/03/2025"}});
        Messages::Recorder messages;
        TMisc::Recorder shell;
        // The shell recorder reports failure for every open it receives.
        shell.fails = true;
        CalendarButton::click<TfrmScadenzario>(messages);
        // QTRY_COMPARE keeps spinning the event loop until the count reaches two, so the warning
        // may arrive after the click has returned.
        QTRY_COMPARE(messages.shown.size(), 2);
        QCOMPARE(int(messages.last().kind), int(Messages::Kind::Warning));
        QVERIFY2(messages.last().text.contains(DueCalendar::fileName), qPrintable(messages.last().text));
    }

    // A file that cannot be written stays as it was, and the user is told.
    void writeFailureKeepsTheOldFile() {
        append({{"Cliente", "Rossi Mario"}, {"DataScade", "15/03/2025"}});
        folder->writeBytes(DueCalendar::fileName, "old");
        Messages::Recorder messages;
        TMisc::Recorder shell;
        {
            // The flush failure for this file name lasts only while this scope object lives, and
            // the button is clicked inside that scope.
            WholeFile::InjectedFailure full(WholeFile::Stage::Flush, DueCalendar::fileName);
            CalendarButton::click<TfrmScadenzario>(messages);
        }
        // The only message is the error naming the full path; the old bytes stay untouched and
        // nothing is opened.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(int(messages.last().kind), int(Messages::Kind::Error));
        QVERIFY2(messages.last().text.contains(folder->file(DueCalendar::fileName)), qPrintable(messages.last().text));
        QCOMPARE(folder->bytes(DueCalendar::fileName), QByteArray("old"));
        QVERIFY(shell.opened.isEmpty());
    }

    void unreadableArchiveWritesNothing() {
        // A directory where the archive file should be makes the archive unreadable; the archive
        // error is then the sole message and no calendar file appears.
        QDir().mkdir(folder->file(QStringLiteral("Clienti.pro")));
        Messages::Recorder messages;
        CalendarButton::click<TfrmScadenzario>(messages);
        QCOMPARE(messages.texts(), QStringList{ArchiveError::message()});
        QVERIFY(!QFile::exists(folder->file(DueCalendar::fileName)));
    }

    // A calendar needs one event at least: with nothing due, no file.
    void nothingDueWritesNothing() {
        // This date lies far more than 90 days before today, so no event qualifies, and an
        // information message takes the place of the file.
        append({{"Cliente", "Rossi Mario"}, {"DataScade", "01/01/2024"}});
        Messages::Recorder messages;
        CalendarButton::click<TfrmScadenzario>(messages);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(int(messages.last().kind), int(Messages::Kind::Information));
        QVERIFY(!QFile::exists(folder->file(DueCalendar::fileName)));
    }

    // Between "Chiudi" and "Stampa", and in that order for the Tab key.
    void buttonSitsWithTheOthers() {
        // verifyPlace is given the button's object name; the placement and Tab order described
        // above are checked there.
        CalendarButton::verifyPlace<TfrmScadenzario>(QStringLiteral("frmScadenzario_calendario"));
    }

private:
    // Built anew on each call over the folder's Clienti.pro with the cliente layout.
    ArchiveFile archive() const { return ArchiveFile(folder->file(QStringLiteral("Clienti.pro")), Layouts::cliente()); }
    void append(Fields fields) const { archive().append(record(fields)); }
    // Saves through DueCalendar::save directly, without the button and its messages, and returns
    // the written bytes for readCalendar.
    QByteArray save() const {
        DueCalendar::save();
        return folder->bytes(DueCalendar::fileName);
    }
    // UIDs in file order, which is date order, so comparing lists also checks the ordering.
    static QStringList uids(const ReadCalendar &cal) {
        QStringList out;
        for (const ReadEvent &e : cal.events)
            out << e.uid;
        return out;
    }

    std::unique_ptr<ProgramFolderFixture> folder;
};

ORDIVO_TEST(TestDueCalendar)
#include "tst_duecalendar.moc"
