#include "faultshim/faultshim.h"
#include "support/testsupport.h"

#include "forms/logo.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/wholefile.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"
#include "storage/undojournal.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <cerrno>
#include <memory>

// What a sync guards must wait for it: a whole file takes the old one's place
// only once it is on disk, and an overwrite's journal goes only once the new
// record is. The fault test alone cannot see this: the new content is among
// what it accepts.
namespace {

QStringList recorded() { return QString::fromLocal8Bit(faults_recorded()).split(u'\n', Qt::SkipEmptyParts); }

// The first call recorded that begins with `call` and names a path ending with `ending`.
qsizetype firstOf(const QStringList &calls, const QString &call, const QString &ending, qsizetype from = 0) {
    for (qsizetype i = from; i < calls.size(); ++i)
        if (calls[i].startsWith(call + u' ') && calls[i].endsWith(ending))
            return i;
    return -1;
}

const QByteArray kOld = "[Numerazione Contratti]\r\nInizio=100\r\n";

}

class TestSyncOrder : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ProgramFolderFixture> folder;

    // Writes the file as the row's writer does; returns what the user is told, empty when it went well.
    QString writeAs(const QString &writer, const QString &name) {
        const QString path = folder->file(name);
        if (writer == QLatin1String("settings")) {
            try {
                IniFile(path).write(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio"),
                                    QStringLiteral("200"));
            } catch (const Failure &e) {
                return e.text();
            }
            return QString();
        }
        if (writer == QLatin1String("logo")) {
            QImage red(8, 8, QImage::Format_RGB32);
            red.fill(Qt::red);
            return Logo::save(red) ? QString() : QStringLiteral("logo not written");
        }
        QString reason;
        return WholeFile::write(path, [](QIODevice &out) { return out.write("<html></html>") == 13; }, &reason)
                   ? QString()
                   : reason;
    }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        faults_watch(QFile::encodeName(folder->path()).constData());
    }
    void cleanup() {
        faults_disarm();
        faults_record(0);
        faults_watch(nullptr);
        folder.reset();
    }

    // The new content is synced before the rename; when that sync fails the
    // old file stays and the user is told.
    void wholeFileIsSyncedBeforeItReplaces_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("name");
        QTest::newRow("settings") << "settings" << "Contratti.ini";
        QTest::newRow("password store") << "settings" << "unins000.dll";
        QTest::newRow("logo") << "logo" << "Logo.bmp";
        QTest::newRow("export") << "export" << "Clienti.xls";
    }
    void wholeFileIsSyncedBeforeItReplaces() {
        QFETCH(QString, writer);
        QFETCH(QString, name);
        folder->writeBytes(name, kOld);

        faults_record(1);
        QCOMPARE(writeAs(writer, name), QString());
        faults_record(0);
        const QStringList calls = recorded();
        const qsizetype renamed = firstOf(calls, QStringLiteral("rename"), u'/' + name);
        QVERIFY2(renamed >= 0, qPrintable(calls.join(u'\n')));
        const QString temporary = QStringLiteral("/.") + name + QStringLiteral(".ordivo-");
        qsizetype synced = firstOf(calls, QStringLiteral("sync"), QString());
        while (synced >= 0 && !calls[synced].contains(temporary))
            synced = firstOf(calls, QStringLiteral("sync"), QString(), synced + 1);
        QVERIFY2(synced >= 0 && synced < renamed,
                 qPrintable(QStringLiteral("no sync of the temporary before its rename:\n") + calls.join(u'\n')));

        folder->writeBytes(name, kOld);
        faults_arm(FaultSync, 1, EIO, 1);
        const QString told = writeAs(writer, name);
        faults_disarm();
        QVERIFY2(!told.isEmpty(), "a failed sync was not told");
        QCOMPARE(folder->bytes(name), kOld);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // The journal is in place before the record is written, and removed only
    // after the record is synced.
    void journalOutlivesTheRecordsSync() {
        const QString path = folder->file(QStringLiteral("Clienti.pro"));
        const ArchiveFile archive(path, Layouts::cliente());
        for (int i = 0; i < 3; ++i)
            archive.append(QStringList(Layouts::cliente().fieldCount()));
        QStringList values(Layouts::cliente().fieldCount());
        values[0] = QStringLiteral("Rossi");

        faults_record(1);
        archive.overwrite(2, values);
        faults_record(0);
        const QStringList calls = recorded();
        const QString journal = UndoJournal::pathFor(path);
        const qsizetype kept = firstOf(calls, QStringLiteral("rename"), journal);
        const qsizetype written = firstOf(calls, QStringLiteral("write"), path);
        const qsizetype synced = firstOf(calls, QStringLiteral("sync"), path, written);
        const qsizetype dropped = firstOf(calls, QStringLiteral("remove"), journal);
        const QString seen = calls.join(u'\n');
        QVERIFY2(kept >= 0 && written > kept, qPrintable(QStringLiteral("record written before its journal:\n") + seen));
        QVERIFY2(synced > written && dropped > synced,
                 qPrintable(QStringLiteral("journal removed before the record was synced:\n") + seen));
        QCOMPARE(archive.read(2)[0], QStringLiteral("Rossi"));
    }
};

ORDIVO_TEST(TestSyncOrder)
#include "tst_syncorder.moc"
