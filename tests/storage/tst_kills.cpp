#include "support/testsupport.h"

#include "platform/dailybackup.h"
#include "platform/inifile.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"
#include "storage/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A copy of the program killed at any moment while it saves: what it leaves
// behind is whole records, a readable settings file and no temporary.
namespace {

struct Kind {
    QString file;
    const RecordLayout &layout;
};

QList<Kind> kinds() {
    return {{QStringLiteral("Contratti.pro"), Layouts::contratto()},
            {QStringLiteral("Clienti.pro"), Layouts::cliente()},
            {QStringLiteral("2026.lav"), Layouts::lavoro()}};
}

// Two fields wide enough for a counter: the record carries its own check.
QPair<int, int> checkFields(const RecordLayout &layout) {
    int first = -1, last = -1;
    for (int i = 0; i < layout.fieldCount(); ++i)
        if (layout.field(i).maxLength >= 12) {
            if (first < 0)
                first = i;
            last = i;
        }
    return {first, last};
}

QStringList stamped(const RecordLayout &layout, const QString &stamp) {
    QStringList values(layout.fieldCount());
    const auto [first, last] = checkFields(layout);
    values[first] = stamp;
    values[last] = stamp;
    return values;
}

// Appends to each archive, overwrites an earlier record and writes the
// settings, `rounds` times (forever when negative).
[[noreturn]] void saveForever(const QString &folder, int rounds, quint32 seed) {
    quint64 n = quint64(seed) << 20;
    try {
        for (int r = 0; rounds < 0 || r < rounds; ++r) {
            for (const Kind &kind : kinds()) {
                const ArchiveFile archive(folder + kind.file, kind.layout);
                const qint64 at = archive.append(stamped(kind.layout, QStringLiteral("A%1").arg(++n)));
                const qint64 earlier = 1 + qint64(n % quint64(at));
                archive.overwrite(earlier, stamped(kind.layout, QStringLiteral("O%1").arg(++n)));
            }
            Settings::file().write(Settings::contractNumbering, Settings::startKey, QString::number(++n));
        }
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

}

class TestKills : public QObject {
    Q_OBJECT
private slots:
    void killedWriterLeavesWholeRecordsAndNoTemporary() {
        ProgramFolderFixture folder;
        const int kills = 25;
        for (int k = 0; k < kills; ++k) {
            const pid_t pid = ::fork();
            QVERIFY(pid >= 0);
            if (pid == 0)
                saveForever(folder.path(), -1, quint32(k + 1));
            QThread::msleep(1 + QRandomGenerator::global()->bounded(30));
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            QVERIFY2(WIFSIGNALED(status), "the writer stopped before it was killed");
        }
        // One more copy that runs to its end: its writes follow the kills.
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0)
            saveForever(folder.path(), 1, quint32(kills + 1));
        int status = 0;
        ::waitpid(pid, &status, 0);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        const QRegularExpression stamp(QStringLiteral("^[AO][0-9]+$"));
        QStringList checked;
        for (const Kind &kind : kinds()) {
            const auto [first, last] = checkFields(kind.layout);
            QStringList copies = {folder.file(kind.file)};
            QDir backups(DailyBackup::folder(folder.file(kind.file)));
            for (const QString &name : backups.entryList({QStringLiteral("* ") + kind.file}, QDir::Files))
                copies << backups.filePath(name);
            for (const QString &path : copies) {
                const ArchiveFile archive(path, kind.layout);
                QVERIFY(archive.count() > 0);
                archive.forEach([&](qint64 position, const QStringList &values) {
                    QVERIFY2(stamp.match(values[first]).hasMatch() && values[first] == values[last],
                             qPrintable(QStringLiteral("%1 record %2: %3 / %4")
                                            .arg(path).arg(position).arg(values[first], values[last])));
                });
                checked << QFileInfo(path).fileName();
            }
        }
        bool isNumber = false;
        IniFile(folder.file(Settings::fileName)).read(Settings::contractNumbering, Settings::startKey).toLongLong(&isNumber);
        QVERIFY(isNumber);

        // Nothing but the files and their dated copies.
        const QRegularExpression expected(QStringLiteral("^(Backup/[0-9]{4}-[0-9]{2}-[0-9]{2} )?(Contratti\\.pro|Clienti\\.pro|2026\\.lav|Contratti\\.ini)$"));
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QDir(folder.path()).relativeFilePath(it.next());
            QVERIFY2(expected.match(name).hasMatch(), qPrintable(name));
        }
        qInfo("%d kills; checked %s", kills, qPrintable(checked.join(QStringLiteral(", "))));
    }
};

ORDIVO_TEST(TestKills)
#include "tst_kills.moc"
