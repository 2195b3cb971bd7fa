/*
 * Checks DailyBackup through ArchiveFile, IniFile and Settings, with the Clock fixed to chosen
 * days. The first change of a day to an archive or to the settings first copies the file, as it
 * stood, into the Backup folder under a dated name, and later changes that day leave the copy
 * alone. The copies are pruned to DailyBackup::kept, the one just made survives the pruning, and
 * on a nearly full disk the copy is skipped so the change still fits.
 */
#include "support/testsupport.h"

#include "platform/clock.h"
#include "platform/dailybackup.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"
#include "storage/settings.h"

#include <QDir>
#include <QFileInfo>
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
        // The folder is not even created when there is nothing to copy.
        QVERIFY(!QDir(folder.file(DailyBackup::folderName)).exists());

        Clock::fix(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));
        // The bytes before the day's first change are what the dated copy must hold.
        const QByteArray yesterday = folder.bytes(QStringLiteral("Clienti.pro"));
        archive.append(customer(QStringLiteral("Bianchi")));
        archive.overwrite(1, customer(QStringLiteral("Rossi Mario")));
        const QString copy = QStringLiteral("Backup/2026-03-15 Clienti.pro");
        QCOMPARE(folder.bytes(copy), yesterday); // the second write of the day leaves it
        // The copy is itself a readable archive whose record 1 still has the name from before the
        // overwrite.
        QCOMPARE(ArchiveFile(folder.file(copy), Layouts::cliente()).read(1)[0], QStringLiteral("Rossi"));

        Clock::fix(QDateTime(QDate(2026, 3, 16), QTime(8, 0)));
        archive.append(customer(QStringLiteral("Verdi")));
        // On the next day the copy is taken before that day's append, so it holds the two records
        // written the day before.
        QCOMPARE(ArchiveFile(folder.file(QStringLiteral("Backup/2026-03-16 Clienti.pro")), Layouts::cliente()).count(),
                 2);
    }

    void settingsAreKeptToo() {
        ProgramFolderFixture folder;
        // Creates the settings file with 100 before the clock is fixed, so the fixed day's write
        // finds a file to copy.
        Settings::file().write(Settings::contractNumbering, Settings::startKey, QStringLiteral("100"));
        Clock::fix(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));
        Settings::file().write(Settings::contractNumbering, Settings::startKey, QStringLiteral("200"));
        // The dated copy keeps the old value while the live file reads the new one.
        QVERIFY(folder.bytes(QStringLiteral("Backup/2026-03-15 Contratti.ini")).contains("Inizio=100"));
        QCOMPARE(Settings::numberingStart(Settings::contractNumbering), QStringLiteral("200"));
    }

    void theNewestThirtyAreKept() {
        ProgramFolderFixture folder;
        const ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        // The first append creates the archive, so each of the 35 following days finds an existing
        // file to copy.
        archive.append(QStringList(Layouts::contratto().fieldCount()));
        const QDate first(2026, 1, 1);
        for (int day = 0; day < 35; ++day) {
            Clock::fix(QDateTime(first.addDays(day), QTime(8, 0)));
            archive.append(QStringList(Layouts::contratto().fieldCount()));
        }
        const QStringList copies = QDir(folder.file(DailyBackup::folderName)).entryList(QDir::Files, QDir::Name);
        // 35 dated copies were made and only the newest kept remain: the oldest is the sixth
        // day's, the newest the thirty-fifth's.
        QCOMPARE(copies.size(), DailyBackup::kept);
        QCOMPARE(copies.first(), QStringLiteral("2026-01-06 Contratti.pro"));
        QCOMPARE(copies.last(), QStringLiteral("2026-02-04 Contratti.pro"));
    }

    // Copies dated in the future by a clock that was wrong once never push
    // out the copy just made.
    void todaysCopyIsNeverTheOnePruned() {
        ProgramFolderFixture folder;
        QVERIFY(QDir().mkpath(folder.file(DailyBackup::folderName)));
        // Fills the folder with kept copies whose names sort after today's, so a prune that kept
        // the newest names would drop today's copy.
        for (int day = 1; day <= DailyBackup::kept; ++day)
            folder.writeBytes(QStringLiteral("Backup/%1 Clienti.pro").arg(QDate(2031, 1, day).toString(Qt::ISODate)), "x");
        const ArchiveFile archive(folder.file(QStringLiteral("Clienti.pro")), Layouts::cliente());
        archive.append(customer(QStringLiteral("Rossi")));
        const QByteArray before = folder.bytes(QStringLiteral("Clienti.pro"));
        // The second append is the first change to an existing file, so it makes today's copy; the
        // first only created the file.
        archive.append(customer(QStringLiteral("Bianchi")));
        QCOMPARE(folder.bytes(QStringLiteral("Backup/2026-03-14 Clienti.pro")), before);
        const QStringList copies = QDir(folder.file(DailyBackup::folderName)).entryList(QDir::Files, QDir::Name);
        QCOMPARE(copies.size(), DailyBackup::kept);
        // The count is still kept and today's copy, sorting first by name, is among them, so one
        // of the future-dated copies was removed instead.
        QCOMPARE(copies.first(), QStringLiteral("2026-03-14 Clienti.pro"));
    }

    // With one free block left, the day's copy would take it and the change
    // itself would fail: the copy gives way, the change is made.
    void copyNeverTakesTheRoomOfTheChange_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("numbering, firm's data") << Settings::fileName;
        QTest::newRow("password") << "unins000.dll";
        QTest::newRow("archive") << "Contratti.pro";
    }
    void copyNeverTakesTheRoomOfTheChange() {
        QFETCH(QString, file);
        // The row is skipped unless the small file system could be mounted.
        SmallFileSystem disk;
        SKIP_UNLESS_MOUNTED(disk);
        const bool isArchive = file.endsWith(QLatin1String(".pro"));
        const ArchiveFile archive(disk.file(file), Layouts::contratto());
        // Both objects use the same name; each row uses only the one that fits its file.
        const IniFile settings(disk.file(file));
        if (isArchive)
            archive.append(QStringList(Layouts::contratto().fieldCount()));
        else
            settings.write(Settings::contractNumbering, Settings::startKey, QStringLiteral("100"));
        QVERIFY(QDir().mkpath(disk.file(DailyBackup::folderName)));
        // Only one block stays free, enough for the change but not for a copy as well.
        disk.fill();
        disk.free(1);
        Clock::fix(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));
        try {
            if (isArchive) {
                QCOMPARE(archive.append(QStringList(Layouts::contratto().fieldCount())), 2);
            } else {
                settings.write(Settings::contractNumbering, Settings::startKey, QStringLiteral("200"));
                QCOMPARE(settings.read(Settings::contractNumbering, Settings::startKey), QStringLiteral("200"));
            }
        } catch (const Failure &e) {
            // Any Failure raised by the change fails the test with its text.
            QFAIL(qPrintable(e.text()));
        }
        // The day's copy gave way and was never made.
        QVERIFY(!QFileInfo::exists(disk.file(QStringLiteral("Backup/2026-03-15 ") + file)));
    }

private:
    // A Cliente record empty but for the name in field 0.
    static QStringList customer(const QString &name) {
        QStringList values(Layouts::cliente().fieldCount());
        values[0] = name;
        return values;
    }
};

ORDIVO_TEST(TestDailyBackup)
#include "tst_dailybackup.moc"
