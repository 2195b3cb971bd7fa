#include "support/testsupport.h"

#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
const QByteArray kOld = "[Accesso]\r\nValore=4EB406D65E766B4C5DD731576ED9\r\n";
const QByteArray kNew = "[Accesso]\r\nValore=5CDCB98F07FA5FF4\r\n";
const QString kNoSpace = QStringLiteral("lo spazio sul disco \u00E8 esaurito");
}

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void writesAndReplaces() {
        ProgramFolderFixture folder;
        QVERIFY(WholeFile::write(folder.file(QStringLiteral("a.ini")), kOld));
        QVERIFY(WholeFile::write(folder.file(QStringLiteral("a.ini")), kNew));
        QCOMPARE(folder.bytes(QStringLiteral("a.ini")), kNew);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.ini")});
    }

    // A writer killed between writing its temporary and the rename leaves
    // "<name>.XXXXXX" beside the file: the next write of that file clears it,
    // and nothing else that only looks alike.
    void leftoverTemporaryIsRemovedByTheNextWrite() {
        ProgramFolderFixture folder;
        const QStringList kept = {QStringLiteral("Contratti.ini"), QStringLiteral("Contratti.ini.bak"),
                                  QStringLiteral("Contratti.ini.Ab1234x"), QStringLiteral("Contratti.ini.Ab-123"),
                                  QStringLiteral("Clienti.pro.Ab1234"), QStringLiteral("xContratti.ini.Ab1234")};
        for (const QString &name : kept)
            QVERIFY(WholeFile::write(folder.file(name), kOld));
        QFile leftover(folder.file(QStringLiteral("Contratti.ini.pT9vJm")));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("half");
        leftover.close();
        QVERIFY(WholeFile::write(folder.file(QStringLiteral("Contratti.ini")), kNew));
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")), kNew);
    }

    // A small write is only buffered until the end: a failure there must not
    // put an empty or cut file in place of the old one.
    void fullDiskLeavesTheOldFile() {
        SmallFileSystem disk;
        SKIP_UNLESS_MOUNTED(disk);
        disk.writeBytes(QStringLiteral("unins000.dll"), kOld);
        disk.fill();
        QString reason;
        QVERIFY(!WholeFile::write(disk.file(QStringLiteral("unins000.dll")), kNew, &reason));
        QCOMPARE(reason, kNoSpace);
        QCOMPARE(disk.bytes(QStringLiteral("unins000.dll")), kOld);
        QCOMPARE(QDir(disk.file(QString())).entryList(QDir::Files),
                 (QStringList{QStringLiteral("riempitivo"), QStringLiteral("unins000.dll")}));
    }

    void injectedFailureLeavesTheOldFile_data() {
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
        const WholeFile::InjectedFailure failure(WholeFile::Stage(stage), QStringLiteral("Logo.bmp"));
        QString why;
        QVERIFY(!WholeFile::write(folder.file(QStringLiteral("Logo.bmp")), kNew, &why));
        QCOMPARE(why, reason);
        QCOMPARE(folder.bytes(QStringLiteral("Logo.bmp")), kOld);
        QVERIFY(WholeFile::write(folder.file(QStringLiteral("altro.ini")), kNew)); // only the path named fails
    }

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
            ReadOnlyFolder readOnly(folder);
            if (!readOnly.active())
                QSKIP("the folder cannot be made to refuse new files here");
            QVERIFY(WholeFile::write(folder.file(QStringLiteral("Contratti.ini")), content));
            QString reason;
            QVERIFY(!WholeFile::write(folder.file(QStringLiteral("nuovo.ini")), content, &reason));
            QCOMPARE(reason, QStringLiteral("la cartella non permette di creare o modificare file"));
        }
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")), content);
    }

    // In place, the room is reserved before the first byte changes.
    void readOnlyFolderOnAFullDiskLeavesTheOldFile() {
        ProgramFolderFixture folder;
        folder.writeBytes(QStringLiteral("Contratti.ini"), kOld);
        ReadOnlyFolder readOnly(folder);
        if (!readOnly.active())
            QSKIP("the folder cannot be made to refuse new files here");
        const WholeFile::InjectedFailure failure(WholeFile::Stage::Flush);
        QVERIFY(!WholeFile::write(folder.file(QStringLiteral("Contratti.ini")), kNew));
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")), kOld);
    }
};

ORDIVO_TEST(TestWholeFile)
#include "tst_wholefile.moc"
