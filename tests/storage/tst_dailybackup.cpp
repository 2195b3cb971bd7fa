#include "support/testsupport.h"

#include "platform/clock.h"
#include "platform/dailybackup.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"
#include "storage/settings.h"

#include <QDir>
#include <QTest>

// A copy a day of each archive and of the settings, as they were before the
// day's first change.
class TestDailyBackup : public QObject {
    Q_OBJECT
private slots:
    void firstWriteOfTheDayKeepsTheFileAsItWas() {
        ProgramFolderFixture folder;
        const ArchiveFile archive(folder.file(QStringLiteral("Clienti.pro")), Layouts::cliente());
        archive.append(customer(QStringLiteral("Rossi"))); // a new archive: nothing to keep yet
        QVERIFY(!QDir(folder.file(DailyBackup::folderName)).exists());

        Clock::fix(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));
        const QByteArray yesterday = folder.bytes(QStringLiteral("Clienti.pro"));
        archive.append(customer(QStringLiteral("Bianchi")));
        archive.overwrite(1, customer(QStringLiteral("Rossi Mario")));
        const QString copy = QStringLiteral("Backup/2026-03-15 Clienti.pro");
        QCOMPARE(folder.bytes(copy), yesterday); // the second write of the day leaves it
        QCOMPARE(ArchiveFile(folder.file(copy), Layouts::cliente()).read(1)[0], QStringLiteral("Rossi"));

        Clock::fix(QDateTime(QDate(2026, 3, 16), QTime(8, 0)));
        archive.append(customer(QStringLiteral("Verdi")));
        QCOMPARE(ArchiveFile(folder.file(QStringLiteral("Backup/2026-03-16 Clienti.pro")), Layouts::cliente()).count(),
                 2);
    }

    void settingsAreKeptToo() {
        ProgramFolderFixture folder;
        Settings::file().write(Settings::contractNumbering, Settings::startKey, QStringLiteral("100"));
        Clock::fix(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));
        Settings::file().write(Settings::contractNumbering, Settings::startKey, QStringLiteral("200"));
        QVERIFY(folder.bytes(QStringLiteral("Backup/2026-03-15 Contratti.ini")).contains("Inizio=100"));
        QCOMPARE(Settings::numberingStart(Settings::contractNumbering), QStringLiteral("200"));
    }

    void theNewestThirtyAreKept() {
        ProgramFolderFixture folder;
        const ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        archive.append(QStringList(Layouts::contratto().fieldCount()));
        const QDate first(2026, 1, 1);
        for (int day = 0; day < 35; ++day) {
            Clock::fix(QDateTime(first.addDays(day), QTime(8, 0)));
            archive.append(QStringList(Layouts::contratto().fieldCount()));
        }
        const QStringList copies = QDir(folder.file(DailyBackup::folderName)).entryList(QDir::Files, QDir::Name);
        QCOMPARE(copies.size(), DailyBackup::kept);
        QCOMPARE(copies.first(), QStringLiteral("2026-01-06 Contratti.pro"));
        QCOMPARE(copies.last(), QStringLiteral("2026-02-04 Contratti.pro"));
    }

private:
    static QStringList customer(const QString &name) {
        QStringList values(Layouts::cliente().fieldCount());
        values[0] = name;
        return values;
    }
};

ORDIVO_TEST(TestDailyBackup)
#include "tst_dailybackup.moc"
