/*
 * Tests dueLines, which reads the archive and keeps the last report of each installation as a line
 * with its due date. Reports are appended through ReportFixture::appendCheck into a fresh program
 * folder, and appendCheck's returned positions are matched to the lines' positions. The date stays
 * fixed, so day counts in the texts do not drift.
 */
#include "support/testsupport.h"

#include "efficiency/duechecks.h"
#include "efficiency/reportrecord.h"
#include "reportfixture.h"
#include "storage/archivefile.h"

#include <QTest>

using namespace Efficiency;

namespace {
// With this date, 10/03/2026 is 4 days overdue, 14/03/2026 is today, and 20/03/2027 is 371 days
// ahead (365 + 6).
const QDate today(2026, 3, 14);

qint64 add(const char *matricola, const char *indirizzo, const char *fuel, const char *power, const char *date,
           const char *who = "Rossi Mario") {
    return ReportFixture::appendCheck(matricola, indirizzo, fuel, power, date, who);
}
}

class TestDueChecks : public QObject {
    Q_OBJECT
private slots:
    // The last report of each installation gives its due date; the list
    // runs by date and keeps the overdue ones, marked.
    void lastReportByInstallation() {
        ProgramFolderFixture folder;
        add("111", "Via Roma 1", "Gas naturale", "24", "10/01/2018");
        // This report stays the last of its installation even though the 2020 report is appended
        // after it: the later date wins, not the later position.
        const qint64 lastOfA = add("111", "Via Roma 1", "Gas naturale", "24", "10/03/2022");
        add("111", "via  ROMA 1", "Gas naturale", "24", "15/06/2020"); // the same, typed otherwise
        const qint64 b = add("222", "Via Po 5", "Gasolio", "35", "20/03/2025", "Verdi Anna");
        const qint64 c = add("333", "Corso Francia 9", "Gas naturale", "150", "15/01/2025");
        add("444", "Via Nizza 2", "GPL", "8", "01/02/2025");              // below 10 kW: none due
        add("555", "Via Garibaldi 3", "Gas naturale", "24", "31/02/2025"); // no such day
        // This installation is position 8, counted from 1 in append order, and it is due today, 4
        // years after 2022.
        add("111", "Via Cernaia 4", "Gas naturale", "24", "14/03/2022");   // same serial, elsewhere
        add("666", "Via Lagrange 7", "Gasolio", "50", "14/03/2024");
        // Two reports of one installation on one day: the one appended later is the one listed.
        const qint64 sameDayLater = add("666", "Via Lagrange 7", "Gasolio", "50", "14/03/2024");

        const ListLines lines = dueLines(archive(), today);
        QCOMPARE(lines.size(), size_t(5));
        // Lines run by due date, with the 2025 gas report at 24 kW (position 7, a date that does
        // not exist) and the 8 kW one absent. Positions 8 and 10, both due today, come in that
        // order.
        const std::vector<qint64> positions = {lastOfA, 8, sameDayLater, c, b};
        for (size_t i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i].position, positions[i]);
        QVERIFY2(lines[0].text.startsWith(QStringLiteral("10/03/2026  SCADUTO da 4 gg ")), qPrintable(lines[0].text));
        QVERIFY(lines[1].text.startsWith(QStringLiteral("14/03/2026  scade oggi ")));
        QVERIFY(lines[2].text.startsWith(QStringLiteral("14/03/2026  scade oggi ")));
        QVERIFY(lines[4].text.startsWith(QStringLiteral("20/03/2027  tra 371 gg ")));
        QVERIFY(lines[4].text.contains(QStringLiteral("Verdi Anna")));
        QVERIFY(lines[4].text.contains(QStringLiteral("Via Po 5, Torino")));
        // The serial is padded with spaces before the last check date.
        QVERIFY(lines[4].text.endsWith(QStringLiteral("Matr. n. 222                   Ultimo controllo: 20/03/2025")));
        QCOMPARE(lines[3].text.left(10), QStringLiteral("15/01/2027"));
    }

    // Garbage in the archive lists what can be read and never stops the list.
    void damagedArchive() {
        ProgramFolderFixture folder;
        add("111", "Via Roma 1", "Gas naturale", "24", "10/03/2022");
        // Garbage is sized in whole records from the layout, so the appended bytes make one full
        // bad record and then half of one.
        const int size = Layouts::rapporto().recordSize();
        QByteArray bytes = folder.bytes(archiveName);
        bytes += QByteArray(size, char(0xFF));          // length bytes over every field
        bytes += QByteArray(size / 2, char(0x07));      // cut mid-record
        folder.writeBytes(archiveName, bytes);
        const ListLines lines = dueLines(archive(), today);
        QCOMPARE(lines.size(), size_t(1));
        // Only the report appended before the garbage survives, at position 1.
        QCOMPARE(lines[0].position, qint64(1));
    }

    // A fresh folder with nothing appended must give an empty list, not an error.
    void emptyArchive() {
        ProgramFolderFixture folder;
        QVERIFY(dueLines(archive(), today).empty());
    }
};

ORDIVO_TEST(TestDueChecks)
#include "tst_duechecks.moc"
