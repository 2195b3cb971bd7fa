/*
 * Checks WholeFile::write, which replaces a whole file's bytes under a name so that a failed write
 * leaves the old bytes in place, and WholeFile::removeLeftovers, which clears the hidden
 * temporaries that interrupted writes leave behind. Each test builds a fresh ProgramFolderFixture
 * or SmallFileSystem, writes through WholeFile, and then reads the folder back to check the file's
 * bytes and which other entries exist. Failures are forced with a full disk, a folder that refuses
 * new files, a FIFO or folder under the name, a producer that returns false, or
 * WholeFile::InjectedFailure. Where a reason is returned, its text is compared exactly.
 */
#include "support/fifo.h"
#include "support/testsupport.h"

#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/file.h>

namespace {
// The two contents differ in length, with kOld the longer, so a replace that kept a tail of the
// old file would show when the bytes are compared.
const QByteArray kOld = "[Accesso]\r\nValore=4EB406D65E766B4C5DD731576ED9\r\n";
const QByteArray kNew = "[Accesso]\r\nValore=5CDCB98F07FA5FF4\r\n";
// This is the reason expected when the disk has no room left; both the full-disk test and the
// injected flush failure compare against it.
const QString kNoSpace = QStringLiteral("lo spazio sul disco \u00E8 esaurito");
}

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    // Writing twice to one name must leave only the second content and a single non-hidden file,
    // so no visible copy or backup survives a successful replace.
    void writesAndReplaces() {
        ProgramFolderFixture folder;
        QVERIFY(WholeFile::write(folder.file(QStringLiteral("a.ini")), kOld));
        QVERIFY(WholeFile::write(folder.file(QStringLiteral("a.ini")), kNew));
        QCOMPARE(folder.bytes(QStringLiteral("a.ini")), kNew);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.ini")});
    }

    // Files of the user named like the file written and a suffix are the
    // user's own: a write never removes them.
    void filesOfTheUserBesideAreKept_data() {
        // Each row gives a path to write, possibly in a subfolder, and the names of neighbours
        // that begin with its file name. Some neighbours are hidden, and some differ from the
        // temporary name pattern seen in leftoverTemporariesAreCleared only by a missing leading
        // dot or a shorter suffix.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("beside");
        QTest::newRow("attachment") << "Documenti_Allegati/Contratto.pdf"
                                    << QStringList{"Contratto.pdf.backup", "Contratto.pdf.firmat", "Contratto.pdf.Rossi1"};
        QTest::newRow("export") << "Clienti.xls" << QStringList{"Clienti.xls.backup", ".Clienti.xls.backup"};
        QTest::newRow("settings") << "Contratti.ini"
                                  << QStringList{"Contratti.ini.backup", "Contratti.ini.pT9vJm",
                                                 ".Contratti.ini.ordivo-pT9vJ", "Contratti.ini.ordivo-pT9vJm"};
    }
    void filesOfTheUserBesideAreKept() {
        QFETCH(QString, written);
        QFETCH(QStringList, beside);
        ProgramFolderFixture folder;
        // where is the written file's folder with a trailing slash, or empty when the file sits at
        // the top, so that where + name addresses each neighbour; for example,
        // Documenti_Allegati/Contratto.pdf gives Documenti_Allegati/.
        const QString where = QFileInfo(written).path() == QLatin1String(".") ? QString() : QFileInfo(written).path() + u'/';
        QVERIFY(QDir().mkpath(folder.file(where)));
        // Each neighbour holds its own name as its bytes, so the later comparison catches an
        // overwrite as well as a removal.
        for (const QString &name : beside)
            folder.writeBytes(where + name, name.toUtf8());
        QVERIFY(WholeFile::write(folder.file(written), kOld));
        // The second write replaces an existing file, which the first write does not, so both the
        // create path and the replace path are exercised.
        QVERIFY(WholeFile::write(folder.file(written), kNew));
        QStringList expected = beside;
        expected << QFileInfo(written).fileName();
        expected.sort();
        // Hidden entries are listed too, so a leftover temporary would fail the comparison. The
        // listing is sorted by name to match expected, which was sorted above.
        QCOMPARE(QDir(folder.file(where)).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        for (const QString &name : beside)
            QCOMPARE(folder.bytes(where + name), name.toUtf8());
        QCOMPARE(folder.bytes(written), kNew);
    }

    // A writer killed before its rename leaves its hidden temporary: the next
    // write of that file clears it, and the start of the program clears every
    // one, in the folder and the folders in it, but the one a running writer holds.
    void leftoverTemporariesAreCleared() {
        ProgramFolderFixture folder;
        QVERIFY(QDir().mkpath(folder.file(QStringLiteral("Backup"))));
        // This is the leftover temporary of Contratti.ini, and the write of that file below must
        // remove it.
        const QString ini = QStringLiteral(".Contratti.ini.ordivo-pT9vJm");
        // These are temporaries of other files, one of them in a subfolder, and only
        // removeLeftovers may clear them.
        const QStringList others = {QStringLiteral(".Logo.bmp.ordivo-Ab12cD"),
                                    QStringLiteral("Backup/.2026-03-14 Clienti.pro.ordivo-x9Y8z7")};
        // This temporary is locked below, as a running writer would hold it, so neither the write
        // nor removeLeftovers may remove it.
        const QString held = QStringLiteral(".Clienti.xls.ordivo-HeLd01");
        const QStringList all = others + QStringList{ini, held};
        for (const QString &name : all)
            folder.writeBytes(name, "mezzo");
        QFile holder(folder.file(held));
        QVERIFY(holder.open(QIODevice::ReadOnly));
        // An exclusive flock on the open descriptor marks the temporary as in use. The lock lasts
        // as long as holder stays open, which is until the test ends.
        QCOMPARE(::flock(holder.handle(), LOCK_EX), 0);

        // Writing Contratti.ini clears only its own leftover; the other files' temporaries and the
        // locked one must all still exist.
        QVERIFY(WholeFile::write(folder.file(QStringLiteral("Contratti.ini")), kNew));
        QVERIFY(!QFileInfo::exists(folder.file(ini)));
        for (const QString &name : others + QStringList{held})
            QVERIFY2(QFileInfo::exists(folder.file(name)), qPrintable(name));

        // removeLeftovers scans the folder and its subfolders: the unlocked temporaries go and the
        // locked one stays.
        WholeFile::removeLeftovers(folder.path());
        for (const QString &name : others)
            QVERIFY2(!QFileInfo::exists(folder.file(name)), qPrintable(name));
        QVERIFY(QFileInfo::exists(folder.file(held)));
        // After both passes the top folder holds only the locked temporary and the written file.
        // Backup is a folder, so QDir::Files leaves it out of the list.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{held, QStringLiteral("Contratti.ini")}));
    }

    // Something other than a file under the name is never replaced, and a
    // FIFO is never waited on.
    void onlyAFileIsReplaced() {
        ProgramFolderFixture folder;
        // A FIFO sits under one name and a folder under the other. fifo.opened() is checked below
        // to show that write never opened the FIFO.
        const FifoInPlace fifo(folder.file(QStringLiteral("Logo.bmp")));
        QVERIFY(fifo.made());
        QVERIFY(QDir().mkpath(folder.file(QStringLiteral("Clienti.xls"))));
        for (const char *name : {"Logo.bmp", "Clienti.xls"}) {
            QString reason;
            // Both refusals must return false and give the same reason text.
            QVERIFY(!WholeFile::write(folder.file(QLatin1String(name)), kNew, &reason));
            QCOMPARE(reason, QStringLiteral("al suo posto c'\u00E8 una cartella o un file di altro tipo"));
        }
        QVERIFY(!fifo.opened());
        // The folder must still be a folder after the refused write.
        QVERIFY(QFileInfo(folder.file(QStringLiteral("Clienti.xls"))).isDir());
    }

    // A small write is only buffered until the end: a failure there must not
    // put an empty or cut file in place of the old one.
    void fullDiskLeavesTheOldFile() {
        // This is a small mounted filesystem; the test is skipped where the filesystem cannot be
        // mounted.
        SmallFileSystem disk;
        SKIP_UNLESS_MOUNTED(disk);
        disk.writeBytes(QStringLiteral("unins000.dll"), kOld);
        // fill() takes the remaining room, and the filler file riempitivo stays beside the target,
        // as the listing below expects.
        disk.fill();
        QString reason;
        // kNew is shorter than kOld, yet the write fails on the full disk, so the new bytes are
        // not written over the old ones.
        QVERIFY(!WholeFile::write(disk.file(QStringLiteral("unins000.dll")), kNew, &reason));
        QCOMPARE(reason, kNoSpace);
        QCOMPARE(disk.bytes(QStringLiteral("unins000.dll")), kOld);
        // Only the filler and the target are listed, so no visible partial file remains after the
        // failure.
        QCOMPARE(QDir(disk.file(QString())).entryList(QDir::Files),
                 (QStringList{QStringLiteral("riempitivo"), QStringLiteral("unins000.dll")}));
    }

    void injectedFailureLeavesTheOldFile_data() {
        // The stage is stored as an int so that a WholeFile::Stage can go in a test column; the
        // test converts it back.
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("last flush fails") << int(WholeFile::Stage::Flush) << kNoSpace;
        QTest::newRow("nothing opens")
            << int(WholeFile::Stage::Open) << QStringLiteral("la cartella non permette di creare o modificare file");
    }
    void injectedFailureLeavesTheOldFile() {
        QFETCH(int, stage);
        QFETCH(QString, reason);
        ProgramFolderFixture folder;
        folder.writeBytes(QStringLiteral("Logo.bmp"), kOld);
        // The failure applies only while this object lives and only to the file it names, as the
        // successful write of altro.ini below shows.
        const WholeFile::InjectedFailure failure(WholeFile::Stage(stage), QStringLiteral("Logo.bmp"));
        QString why;
        QVERIFY(!WholeFile::write(folder.file(QStringLiteral("Logo.bmp")), kNew, &why));
        QCOMPARE(why, reason);
        QCOMPARE(folder.bytes(QStringLiteral("Logo.bmp")), kOld);
        QVERIFY(WholeFile::write(folder.file(QStringLiteral("altro.ini")), kNew)); // only the path named fails
    }

    // This uses the producer overload: write hands a QIODevice to the lambda, and a false return
    // abandons the write even though bytes were already written to the device.
    void producerGivingUpLeavesTheOldFile() {
        ProgramFolderFixture folder;
        folder.writeBytes(QStringLiteral("a.pdf"), kOld);
        QVERIFY(!WholeFile::write(folder.file(QStringLiteral("a.pdf")), [](QIODevice &out) {
            out.write("mezzo file");
            return false;
        }));
        QCOMPARE(folder.bytes(QStringLiteral("a.pdf")), kOld);
    }

    // A folder that refuses new files: the file is rewritten where it is,
    // shorter or longer than before.
    void readOnlyFolderWritesInPlace_data() {
        // The shorter, longer and empty contents check that rewriting in place truncates or grows
        // the file to exactly the new length.
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("shorter") << kNew;
        QTest::newRow("longer") << kOld + kOld;
        QTest::newRow("empty") << QByteArray();
    }
    void readOnlyFolderWritesInPlace() {
        QFETCH(QByteArray, content);
        ProgramFolderFixture folder;
        folder.writeBytes(QStringLiteral("Contratti.ini"), kOld);
        {
            // ReadOnlyFolder lasts only for this inner block. active() is false where the folder
            // cannot be made to refuse new files, and the test then skips.
            ReadOnlyFolder readOnly(folder);
            if (!readOnly.active())
                QSKIP("the folder cannot be made to refuse new files here");
            // The existing file must be rewritten with the new content even though nothing new can
            // be created beside it.
            QVERIFY(WholeFile::write(folder.file(QStringLiteral("Contratti.ini")), content));
            QString reason;
            // A new name cannot be created at all, so write fails and reports the folder's reason.
            QVERIFY(!WholeFile::write(folder.file(QStringLiteral("nuovo.ini")), content, &reason));
            QCOMPARE(reason, QStringLiteral("la cartella non permette di creare o modificare file"));
        }
        // The bytes are read after the inner block, once readOnly has been destroyed.
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")), content);
    }

    // In place, the room is reserved before the first byte changes.
    void readOnlyFolderOnAFullDiskLeavesTheOldFile() {
        ProgramFolderFixture folder;
        folder.writeBytes(QStringLiteral("Contratti.ini"), kOld);
        ReadOnlyFolder readOnly(folder);
        if (!readOnly.active())
            QSKIP("the folder cannot be made to refuse new files here");
        // The flush failure is injected while the folder still refuses new files, so only the
        // in-place path can run.
        const WholeFile::InjectedFailure failure(WholeFile::Stage::Flush);
        QVERIFY(!WholeFile::write(folder.file(QStringLiteral("Contratti.ini")), kNew));
        // The old bytes surviving shows that the failure was met before anything overwrote them.
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")), kOld);
    }
};

ORDIVO_TEST(TestWholeFile)
#include "tst_wholefile.moc"
