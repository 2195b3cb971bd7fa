/*
 * Exercises ArchiveFile, which stores fixed-length records in one file addressed by position from
 * 1, with a ProgramFolderFixture giving each test its own folder. The tests append, overwrite and
 * read records, then compare the raw bytes of the file to prove which bytes each call touched.
 * They plant UndoJournal files beside the archive to check three outcomes at the next visit: a
 * cut-short overwrite is rolled back, a journal that does not fit is set aside, and one that
 * cannot be settled is refused. They also check refusals that surface as ArchiveError (FIFOs,
 * unreadable files, positions past the end or beyond any file, failing locks). Two forked
 * processes check that concurrent appends each land in a record of their own.
 */
#include "support/fifo.h"
#include "support/testsupport.h"

#include "platform/filelock.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"
#include "storage/undojournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <cerrno>
#include <limits>
#include <memory>
#include <optional>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// For its life the program acts as another user, to whom a file of the folder
// is private (mode 0600) while the rest stays open.
class ActingAsAnother {
public:
    // Has effect only when the test runs as root; otherwise active() stays false and the caller
    // skips. The folder and its files are first opened to everyone so the other user can still
    // reach the archive, and only privateFile is then narrowed to its owner.
    ActingAsAnother(const ProgramFolderFixture &folder, const QString &privateFile) : m_folder(folder.path()) {
        if (::geteuid() != 0)
            return; // a user cannot arrange this for itself
        ::chmod(QFile::encodeName(m_folder).constData(), 0777);
        for (const QString &name : QDir(m_folder).entryList(QDir::Files))
            ::chmod(QFile::encodeName(folder.file(name)).constData(), 0666);
        ::chmod(QFile::encodeName(folder.file(privateFile)).constData(), 0600);
        ::setfsuid(65534);
        // setfsuid returns the previous filesystem uid rather than reporting failure, so the first
        // call makes the switch and the second, by returning 65534, confirms that it took.
        m_active = ::setfsuid(65534) == 65534;
    }
    // Restores the filesystem uid only if it was changed, and closes the folder again to its
    // owner.
    ~ActingAsAnother() {
        if (m_active)
            ::setfsuid(0);
        ::chmod(QFile::encodeName(m_folder).constData(), 0700);
    }
    bool active() const { return m_active; }

private:
    QString m_folder;
    // True only once the switch of the filesystem uid was confirmed.
    bool m_active = false;
};

// Builds a contract record with every field empty except the number in field 0 and the customer in
// the field named Cliente.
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
    // Constructing the archive and counting it leaves a zero-length file where none existed, and
    // an empty file counts as zero records.
    void missingArchiveIsCreatedEmpty() {
        ProgramFolderFixture folder;
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        QCOMPARE(archive.count(), 0);
        QVERIFY(QFile::exists(archive.path()));
        QCOMPARE(QFile(archive.path()).size(), 0);
    }

    // Contract records are 3996 bytes each, so five appends give 19980 bytes and positions 1 to 5;
    // overwriting position 3 may change only bytes 7992 to 11987, and the slices before and after
    // are compared byte for byte.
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
        // save with position 0 appends and returns the new position 6; a nonzero position
        // overwrites that record and returns it, so the count stays 6.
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

        // With 3996-byte records the first 4096-byte page ends 100 bytes into record 2, so those
        // 100 bytes come from the new record while the rest of record 2 and all of records 1 and 3
        // stay old, as after a kill in mid-write.
        QByteArray torn = before;
        torn.replace(size, 4096 - size, fresh.left(4096 - size)); // up to the page boundary
        if (journalWhole) {
            // The journal holds record 2 as it was, which the next visit must copy back.
            QVERIFY(UndoJournal::keep(path, 2, before.mid(size, size)));
        } else {
            // For a cut-short journal the archive itself stays untouched and the journal is only a
            // fragment of a header, so nothing may be applied from it.
            torn = before;
            folder.writeBytes(QStringLiteral("Contratti.pro.journal"), "ORDIVO-UNDO\n\x02");
        }
        folder.writeBytes(QStringLiteral("Contratti.pro"), torn);

        if (writing)
            archive.overwrite(3, contract(QStringLiteral("33"), QStringLiteral("Altro")));
        else
            QCOMPARE(archive.read(2)[0], QStringLiteral("2"));
        // Either kind of visit settles the journal and removes it before doing its own work.
        QVERIFY(!QFile::exists(UndoJournal::pathFor(path)));
        const QByteArray after = folder.bytes(QStringLiteral("Contratti.pro"));
        // Records 1 and 2 must read as before in every row; when writing, record 3 was just
        // overwritten, so the whole file is compared only in the reading rows.
        QCOMPARE(after.left(2 * size), before.left(2 * size));
        if (!writing)
            QCOMPARE(after, before);
    }

    // A card may show a record the archive no longer holds (it was put back
    // from a copy meanwhile): its save is refused, never written past the end.
    void saveBeyondTheEndIsRefused() {
        ProgramFolderFixture folder;
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        for (int i = 1; i <= 50; ++i)
            archive.append(contract(QString::number(i), QString()));
        const QByteArray before = folder.bytes(QStringLiteral("Contratti.pro"));
        // Position 51 is the first past the 50 records and 69 is well beyond; both must raise
        // positionGone naming the position, and the file bytes must not change.
        for (const qint64 position : {qint64(51), qint64(69)}) {
            try {
                archive.save(position, contract(QStringLiteral("69"), QStringLiteral("Rossi")));
                QFAIL("saved past the end");
            } catch (const ArchiveError &e) {
                QCOMPARE(e.text(), ArchiveError::positionGone(position));
                QVERIFY(e.text().contains(QStringLiteral("numero %1").arg(position)));
            }
        }
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.pro")), before);
    }

    // A journal that does not fit the archive (the archive was put back from
    // a copy after a save was cut short, or the journal is not of this
    // archive) is moved aside, never applied, and the user is told; the
    // archive works again at the next visit.
    void journalThatDoesNotFitIsSetAside_data() {
        // The archive holds 50 records, so 51 and above name records it does not contain, as do
        // zero and negatives, and a journal of Cliente record length cannot belong to a Contratti
        // archive; each row gives the reason the message must quote.
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("recordSize");
        QTest::addColumn<QString>("said");
        const int size = Layouts::contratto().recordSize();
        const QString beyond = QStringLiteral("indica la scheda numero %1, che l'archivio non contiene");
        QTest::newRow("past the end") << qint64(69) << size << beyond.arg(69);
        QTest::newRow("just past the end") << qint64(51) << size << beyond.arg(51);
        QTest::newRow("a billion") << qint64(1000000000) << size << beyond.arg(1000000000);
        QTest::newRow("zero") << qint64(0) << size << beyond.arg(0);
        QTest::newRow("negative") << qint64(-3) << size << beyond.arg(-3);
        QTest::newRow("another record size") << qint64(2) << Layouts::cliente().recordSize()
                                             << QStringLiteral("\u00E8 di un archivio con schede di un'altra lunghezza");
    }
    void journalThatDoesNotFitIsSetAside() {
        QFETCH(qint64, position);
        QFETCH(int, recordSize);
        QFETCH(QString, said);
        ProgramFolderFixture folder;
        const QString path = folder.file(QStringLiteral("Contratti.pro"));
        ArchiveFile archive(path, Layouts::contratto());
        for (int i = 1; i <= 50; ++i)
            archive.append(contract(QString::number(i), QString()));
        const QByteArray before = folder.bytes(QStringLiteral("Contratti.pro"));
        // The saved record is all 'J' bytes; only its position or its length makes the journal
        // unfit.
        QVERIFY(UndoJournal::keep(path, position, QByteArray(recordSize, 'J')));
        const QByteArray journal = folder.bytes(QStringLiteral("Contratti.pro.journal"));
        const QString asideName = QStringLiteral("Backup/2026-03-14 09.30.00 Contratti.pro.journal non applicato");
        const QString aside = folder.file(asideName);
        // The visit raises the warning instead of doing the read, even though record 1 exists.
        try {
            archive.read(1);
            QFAIL("the user was not told");
        } catch (const ArchiveError &e) {
            QCOMPARE(e.text(), QStringLiteral("Attenzione: il file di ripristino %1, lasciato da un salvataggio "
                                              "interrotto, non corrisponde all'archivio %2 (%3) e non \u00E8 stato "
                                              "applicato: \u00E8 stato spostato in %4.\n\r\n\rL'operazione non "
                                              "\u00E8 stata eseguita: controllare le schede dell'archivio e ripeterla.")
                                   .arg(UndoJournal::pathFor(path), path, said, aside));
        }
        // The archive is untouched, the journal is gone from beside it with its bytes unchanged in
        // the aside file, and the next read works because nothing is pending any more.
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.pro")), before);
        QVERIFY(!QFileInfo::exists(UndoJournal::pathFor(path)));
        QCOMPARE(folder.bytes(asideName), journal);
        QCOMPARE(archive.read(50)[0], QStringLiteral("50"));
    }

    // A journal the program cannot settle keeps the archive closed, and the
    // user is told which file it is and what to do; the journal stays.
    void journalThatCannotBeSettledIsNamed_data() {
        // Three ways the journal's place is taken by something the program must not read or
        // remove: a folder, a FIFO, or a real journal readable only by its owner while the test
        // acts as another user.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("why");
        QTest::newRow("folder in its place") << "folder"
                                             << QStringLiteral("al suo posto c'\u00E8 una cartella o un file di altro tipo");
        QTest::newRow("FIFO in its place") << "fifo"
                                           << QStringLiteral("al suo posto c'\u00E8 una cartella o un file di altro tipo");
        QTest::newRow("another user's") << "private" << QStringLiteral("il file non pu\u00F2 essere letto");
    }
    void journalThatCannotBeSettledIsNamed() {
        QFETCH(QString, how);
        QFETCH(QString, why);
        ProgramFolderFixture folder;
        const QString path = folder.file(QStringLiteral("Contratti.pro"));
        const QString journal = UndoJournal::pathFor(path);
        ArchiveFile archive(path, Layouts::contratto());
        archive.append(contract(QStringLiteral("1"), QStringLiteral("Rossi")));
        // Both holders live to the end of the test so the FIFO and the changed filesystem uid last
        // through the visit.
        std::unique_ptr<FifoInPlace> fifo;
        std::optional<ActingAsAnother> another;
        if (how == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(journal));
        } else if (how == QLatin1String("fifo")) {
            fifo = std::make_unique<FifoInPlace>(journal);
            QVERIFY(fifo->made());
        } else {
            // The journal is written while still root, then made mode 0600 so the process acting
            // as uid 65534 cannot read it.
            QVERIFY(UndoJournal::keep(path, 1, QByteArray(Layouts::contratto().recordSize(), 'J')));
            another.emplace(folder, QStringLiteral("Contratti.pro.journal"));
            // Without root the switch cannot be made, so the row is skipped rather than passing
            // untested.
            if (!another->active())
                QSKIP("the journal cannot be made another user's here");
        }
        try {
            archive.read(1);
            QFAIL("the archive was used");
        } catch (const ArchiveError &e) {
            // Only the start of the message is pinned; the full text is printed when it differs.
            QVERIFY2(e.text().startsWith(QStringLiteral("Attenzione: l'archivio %1 non pu\u00F2 essere usato finch\u00E9 "
                                                        "c'\u00E8 il file di ripristino %2, lasciato da un salvataggio "
                                                        "interrotto: %3.\n\r\n\r")
                                             .arg(path, journal, why)),
                     qPrintable(e.text()));
        }
        // Back to the test's own user first, so the checks and the removal below see the journal
        // with its own rights.
        another.reset();
        QVERIFY(QFileInfo::exists(journal));
        // Opening a FIFO for reading waits for a writer, so the archive must recognise it without
        // ever opening it.
        if (fifo)
            QVERIFY(!fifo->opened());
        // Once the user has done as told, the archive opens again.
        QVERIFY(QFileInfo(journal).isDir() ? QDir(journal).removeRecursively() : QFile::remove(journal));
        // With the journal's place free, the same ArchiveFile counts its one record again.
        QCOMPARE(archive.count(), 1);
    }

    // A FIFO under the archive's name is refused, never waited on.
    void fifoInPlaceOfTheArchiveIsRefused() {
        // Neither count nor append may open the FIFO, since opening it would block waiting for a
        // writer.
        ProgramFolderFixture folder;
        const FifoInPlace fifo(folder.file(QStringLiteral("Clienti.pro")));
        QVERIFY(fifo.made());
        ArchiveFile archive(folder.file(QStringLiteral("Clienti.pro")), Layouts::cliente());
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.count());
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.append(QStringList(Layouts::cliente().fieldCount())));
        QVERIFY(!fifo.opened());
    }

    void partialRecordIsNotCountedAndAppendWritesOverIt() {
        ProgramFolderFixture folder;
        // The stored fixture holds two whole contract records and a partial tail, as the count of
        // 2 and the size after one append show.
        QVERIFY2(folder.copyFixture(QStringLiteral("Contratti.pro")), "fixture missing from tests/fixtures");
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        QCOMPARE(archive.count(), 2);
        // The append goes at position 3, right after the whole records, so the file ends at
        // exactly three records and the partial tail is written over.
        QCOMPARE(archive.append(contract(QStringLiteral("3"), QStringLiteral("Terzo"))), 3);
        QCOMPARE(QFile(archive.path()).size(), 3 * 3996);
        QCOMPARE(archive.read(3)[0], QStringLiteral("3"));
        QCOMPARE(archive.read(1)[0], QStringLiteral("1"));
    }

    void unusableArchiveRaisesTheArchiveError() {
        ProgramFolderFixture folder;
        ArchiveFile readOnly(folder.file(QStringLiteral("Clienti.pro")), Layouts::cliente());
        // touch creates the file, which is then made readable only by its owner, so opening it for
        // writing fails.
        readOnly.touch();
        QFile::setPermissions(readOnly.path(), QFile::ReadOwner);
        if (::geteuid() != 0) // root opens it anyway
            QVERIFY_THROWS_EXCEPTION(ArchiveError, readOnly.count());
        // The folder missing does not exist, so the archive cannot be created and the text asks
        // the user to check write rights on the program folder.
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
        // An empty archive has no record 1, so reading it is an error, not a row of empty fields.
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.read(1)); // beyond the end
    }

    // A share whose file system keeps no locks still holds the archives; a
    // lock that fails for any other reason makes the archive unusable.
    void lockRefusedByTheFileSystem_data() {
        // ENOLCK, EOPNOTSUPP and ENOSYS mean the file system keeps no locks, so the archive works
        // without one; EIO and EBADF are failures that close it.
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
        // failWith makes later lock attempts fail with the given errno; the scope guard resets it
        // to 0 even when a check leaves the slot early, so later tests lock normally.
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
        // INT_MAX + 2 is 2147483649 records; at 3996 bytes each the file is about 8.58e12 bytes,
        // so any 32-bit count or offset would wrap.
        const qint64 records = qint64(std::numeric_limits<int>::max()) + 2;
        {
            QFile file(archive.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // resize makes a sparse file without writing its data; a file system that cannot hold
            // that size refuses it and the test is skipped.
            if (!file.resize(records * 3996))
                QSKIP("the file system here cannot hold a sparse file of 8 TiB");
        }
        QCOMPARE(archive.count(), records);
        QCOMPARE(archive.append(contract(QStringLiteral("X"), QStringLiteral("Ultimo"))), records + 1);
        QCOMPARE(archive.read(records + 1)[0], QStringLiteral("X"));
        // Record INT_MAX + 2 lies in the hole, whose zero bytes decode as empty fields.
        QCOMPARE(archive.read(records)[0], QString()); // a hole reads as empty fields
        QFile::remove(archive.path());
    }

    // A position no file can reach is refused with the archive message.
    void positionsNoArchiveCanHoldAreRefused() {
        ProgramFolderFixture folder;
        ArchiveFile archive(folder.file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        // One past the most records maxRecords allows for 3996-byte records; the position is
        // refused before any byte is written, so the count stays 0.
        const qint64 beyond = ArchiveVisit::maxRecords(3996) + 1;
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.overwrite(beyond, contract(QStringLiteral("1"), QString())));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.read(beyond));
        QCOMPARE(archive.count(), 0);
    }

    void concurrentAppendsNeverOverlap() {
        ProgramFolderFixture folder;
        const QString path = folder.file(QStringLiteral("Clienti.pro"));
        // Each of two children appends 1000 Cliente records of 3478 bytes through its own
        // ArchiveFile, so the appends race.
        const int perProcess = 1000;
        QList<pid_t> children;
        for (int p = 0; p < 2; ++p) {
            const pid_t pid = ::fork();
            QVERIFY(pid >= 0);
            // The child never returns into the test framework: _exit ends it without running the
            // handlers and destructors it shares with the parent, and any exception becomes exit
            // status 1.
            if (pid == 0) {
                ArchiveFile archive(path, Layouts::cliente());
                QStringList values(Layouts::cliente().fieldCount());
                for (int i = 0; i < perProcess; ++i) {
                    values[0] = QStringLiteral("P%1-%2").arg(p).arg(i);
                    // Field 38 repeats field 0, so a record torn or interleaved by the other
                    // child's append would show two different values.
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
            // Each child must end normally with status 0, meaning all its appends succeeded.
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        ArchiveFile archive(path, Layouts::cliente());
        // Exactly 2000 records: no append was lost or left a gap.
        QCOMPARE(QFile(path).size(), qint64(2 * perProcess) * 3478);
        QSet<QString> seen;
        archive.forEach([&](int, const QStringList &values) {
            QCOMPARE(values[38], values[0]); // whole: first and last field agree
            seen.insert(values[0]);
        });
        // 2000 distinct stamps show that no append wrote over another's record.
        QCOMPARE(seen.size(), 2 * perProcess);
    }
};

ORDIVO_TEST(TestArchiveFile)
#include "tst_archivefile.moc"
