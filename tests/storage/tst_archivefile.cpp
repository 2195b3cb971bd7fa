#include "support/testsupport.h"

#include "platform/filelock.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"
#include "storage/undojournal.h"

#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <cerrno>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QStringList contract(const QString &number, const QString &customer) {
    QStringList values(Layouts::contratto().fieldCount());
    values[0] = number;
    values[Layouts::contratto().indexOf(QStringLiteral("Cliente"))] = customer;
    return values;
}
}

class TestArchiveFile : public QObject {
    Q_OBJECT
private slots:
    void missingArchiveIsCreatedEmpty() {
        ProgramFolderFixture folder;
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        QCOMPARE(archive.count(), 0);
        QVERIFY(QFile::exists(archive.path()));
        QCOMPARE(QFile(archive.path()).size(), 0);
    }

    void appendGivesPositionsAndOverwriteTouchesOneRecord() {
        ProgramFolderFixture folder;
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(archive.append(contract(QString::number(i), QStringLiteral("Cliente %1").arg(i))), i);
        const QByteArray before = folder.bytes(QStringLiteral("Contratti.pro"));
        QCOMPARE(before.size(), 5 * 3996);

        archive.overwrite(3, contract(QStringLiteral("33"), QStringLiteral("Nuovo")));
        const QByteArray after = folder.bytes(QStringLiteral("Contratti.pro"));
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(2 * 3996), before.left(2 * 3996));
        QCOMPARE(after.mid(3 * 3996), before.mid(3 * 3996));
        QCOMPARE(archive.read(3)[0], QStringLiteral("33"));
        QCOMPARE(archive.read(4)[0], QStringLiteral("4"));
        QCOMPARE(archive.save(0, contract(QStringLiteral("6"), QStringLiteral("x"))), 6);
        QCOMPARE(archive.save(2, contract(QStringLiteral("22"), QStringLiteral("x"))), 2);
        QCOMPARE(archive.count(), 6);
    }

    // A process killed while it overwrites a record leaves its first pages new
    // and the rest old, with the journal of the old record beside it: the
    // next visit, reading or writing, puts the old record back. A journal
    // that was itself cut short was never acted on and is only removed.
    void overwriteCutShortIsUndone_data() {
        QTest::addColumn<bool>("journalWhole");
        QTest::addColumn<bool>("writing");
        QTest::newRow("next visit reads") << true << false;
        QTest::newRow("next visit writes") << true << true;
        QTest::newRow("journal cut short") << false << false;
    }
    void overwriteCutShortIsUndone() {
        QFETCH(bool, journalWhole);
        QFETCH(bool, writing);
        ProgramFolderFixture folder;
        const QString path = folder.file(QStringLiteral("Contratti.pro"));
        ArchiveFile archive(path, Layouts::contratto());
        for (int i = 1; i <= 3; ++i)
            archive.append(contract(QString::number(i), QStringLiteral("Cliente %1").arg(i)));
        const QByteArray before = folder.bytes(QStringLiteral("Contratti.pro"));
        const int size = Layouts::contratto().recordSize();
        const QByteArray fresh = Layouts::contratto().encode(contract(QStringLiteral("22"), QStringLiteral("Nuovo")));

        QByteArray torn = before;
        torn.replace(size, 4096 - size, fresh.left(4096 - size)); // up to the page boundary
        if (journalWhole) {
            QVERIFY(UndoJournal::keep(path, 2, before.mid(size, size)));
        } else {
            torn = before;
            folder.writeBytes(QStringLiteral("Contratti.pro.journal"), "ORDIVO-UNDO\n\x02");
        }
        folder.writeBytes(QStringLiteral("Contratti.pro"), torn);

        if (writing)
            archive.overwrite(3, contract(QStringLiteral("33"), QStringLiteral("Altro")));
        else
            QCOMPARE(archive.read(2)[0], QStringLiteral("2"));
        QVERIFY(!QFile::exists(UndoJournal::pathFor(path)));
        const QByteArray after = folder.bytes(QStringLiteral("Contratti.pro"));
        QCOMPARE(after.left(2 * size), before.left(2 * size));
        if (!writing)
            QCOMPARE(after, before);
    }

    void partialRecordIsNotCountedAndAppendWritesOverIt() {
        ProgramFolderFixture folder;
        QVERIFY2(folder.copyFixture(QStringLiteral("Contratti.pro")), "fixture missing from tests/fixtures");
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        QCOMPARE(archive.count(), 2);
        QCOMPARE(archive.append(contract(QStringLiteral("3"), QStringLiteral("Terzo"))), 3);
        QCOMPARE(QFile(archive.path()).size(), 3 * 3996);
        QCOMPARE(archive.read(3)[0], QStringLiteral("3"));
        QCOMPARE(archive.read(1)[0], QStringLiteral("1"));
    }

    void unusableArchiveRaisesTheArchiveError() {
        ProgramFolderFixture folder;
        ArchiveFile readOnly(folder.file(QStringLiteral("Clienti.pro")), Layouts::cliente());
        readOnly.touch();
        QFile::setPermissions(readOnly.path(), QFile::ReadOwner);
        if (::geteuid() != 0) // root opens it anyway
            QVERIFY_THROWS_EXCEPTION(ArchiveError, readOnly.count());
        ArchiveFile noFolder(folder.file(QStringLiteral("missing/2025.lav")), Layouts::lavoro());
        try {
            noFolder.count();
            QFAIL("no error raised");
        } catch (const ArchiveError &e) {
            QCOMPARE(e.text(), QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                             "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                             "installazione del programma."));
        }
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.read(1)); // beyond the end
    }

    // A share whose file system keeps no locks still holds the archives; a
    // lock that fails for any other reason makes the archive unusable.
    void lockRefusedByTheFileSystem_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("usable");
        QTest::newRow("ENOLCK") << ENOLCK << true;
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP << true;
        QTest::newRow("ENOSYS") << ENOSYS << true;
        QTest::newRow("EIO") << EIO << false;
        QTest::newRow("EBADF") << EBADF << false;
    }
    void lockRefusedByTheFileSystem() {
        QFETCH(int, error);
        QFETCH(bool, usable);
        ProgramFolderFixture folder;
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        FileLock::failWith(error);
        const auto restore = qScopeGuard([] { FileLock::failWith(0); });
        if (usable) {
            QCOMPARE(archive.append(contract(QStringLiteral("1"), QStringLiteral("Rossi"))), 1);
            QCOMPARE(archive.read(1)[0], QStringLiteral("1"));
            QCOMPARE(archive.count(), 1);
        } else {
            QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.count());
        }
    }

    // Two running copies appending into one folder at the same time.
    // Counted in 64 bits: an archive of more records than an int holds (a
    // sparse file here) is counted, appended to and read right.
    void countsPastTheRangeOfAnInt() {
        ProgramFolderFixture folder;
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        const qint64 records = qint64(std::numeric_limits<int>::max()) + 2;
        {
            QFile file(archive.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (!file.resize(records * 3996))
                QSKIP("the file system here cannot hold a sparse file of 8 TiB");
        }
        QCOMPARE(archive.count(), records);
        QCOMPARE(archive.append(contract(QStringLiteral("X"), QStringLiteral("Ultimo"))), records + 1);
        QCOMPARE(archive.read(records + 1)[0], QStringLiteral("X"));
        QCOMPARE(archive.read(records)[0], QString()); // a hole reads as empty fields
        QFile::remove(archive.path());
    }

    // A position no file can reach is refused with the archive message.
    void positionsNoArchiveCanHoldAreRefused() {
        ProgramFolderFixture folder;
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        const qint64 beyond = ArchiveVisit::maxRecords(3996) + 1;
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.overwrite(beyond, contract(QStringLiteral("1"), QString())));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.read(beyond));
        QCOMPARE(archive.count(), 0);
    }

    void concurrentAppendsNeverOverlap() {
        ProgramFolderFixture folder;
        const QString path = folder.file(QStringLiteral("Clienti.pro"));
        const int perProcess = 1000;
        QList<pid_t> children;
        for (int p = 0; p < 2; ++p) {
            const pid_t pid = ::fork();
            QVERIFY(pid >= 0);
            if (pid == 0) {
                ArchiveFile archive(path, Layouts::cliente());
                QStringList values(Layouts::cliente().fieldCount());
                for (int i = 0; i < perProcess; ++i) {
                    values[0] = QStringLiteral("P%1-%2").arg(p).arg(i);
                    values[38] = values[0];
                    try {
                        archive.append(values);
                    } catch (...) {
                        ::_exit(1);
                    }
                }
                ::_exit(0);
            }
            children << pid;
        }
        for (pid_t pid : children) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        ArchiveFile archive(path, Layouts::cliente());
        QCOMPARE(QFile(path).size(), qint64(2 * perProcess) * 3478);
        QSet<QString> seen;
        archive.forEach([&](int, const QStringList &values) {
            QCOMPARE(values[38], values[0]); // whole: first and last field agree
            seen.insert(values[0]);
        });
        QCOMPARE(seen.size(), 2 * perProcess);
    }
};

ORDIVO_TEST(TestArchiveFile)
#include "tst_archivefile.moc"
