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

#include <atomic>
#include <csignal>
#include <new>
#include <sys/mman.h>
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

constexpr qint64 recordsPerKind = 1000;
constexpr int kills = 100;
constexpr int stepsPerRound = 7; // an append and an overwrite per kind, then the settings

// What the writers tell the test, in memory shared across fork(): the steps
// begun by all writers so far, and what the last one was writing.
struct Progress {
    std::atomic<qint64> steps{0};
    std::atomic<int> writing{-1}; // index in kinds(); kinds().size() for the settings
};

// Brings each archive toward `recordsPerKind`: per round an append to each,
// an overwrite of an earlier record, then the settings. A new writer goes
// on from the counts it finds.
[[noreturn]] void saveTowardTheEnd(const QString &folder, Progress *progress, quint32 seed) {
    quint64 n = quint64(seed) << 20;
    const QList<Kind> all = kinds();
    const auto begin = [progress](int writing) {
        progress->writing = writing;
        ++progress->steps;
    };
    try {
        for (bool more = true; more;) {
            more = false;
            for (int k = 0; k < all.size(); ++k) {
                const ArchiveFile archive(folder + all[k].file, all[k].layout);
                if (archive.count() >= recordsPerKind)
                    continue;
                more = true;
                begin(k);
                const qint64 at = archive.append(stamped(all[k].layout, QStringLiteral("A%1").arg(++n)));
                const qint64 earlier = 1 + qint64(n % quint64(at));
                begin(k);
                archive.overwrite(earlier, stamped(all[k].layout, QStringLiteral("O%1").arg(++n)));
            }
            begin(int(all.size()));
            Settings::file().write(Settings::contractNumbering, Settings::startKey, QString::number(++n));
        }
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

pid_t startWriter(const QString &folder, Progress *progress, quint32 seed) {
    const pid_t pid = ::fork();
    if (pid == 0)
        saveTowardTheEnd(folder, progress, seed);
    return pid;
}

// Every record of the archive and of its dated copies carries its stamp
// whole; returns the records of the archive itself.
qint64 checkWhole(const ProgramFolderFixture &folder, const Kind &kind, QStringList *checked) {
    static const QRegularExpression stamp(QStringLiteral("^[AO][0-9]+$"));
    const auto [first, last] = checkFields(kind.layout);
    QStringList copies = {folder.file(kind.file)};
    QDir backups(DailyBackup::folder(folder.file(kind.file)));
    for (const QString &name : backups.entryList({QStringLiteral("* ") + kind.file}, QDir::Files))
        copies << backups.filePath(name);
    if (!QFileInfo::exists(copies.first())) // not yet begun: reading would create it
        return 0;
    const qint64 count = ArchiveFile(copies.first(), kind.layout).count();
    for (const QString &path : copies) {
        const ArchiveFile archive(path, kind.layout);
        archive.forEach([&](qint64 position, const QStringList &values) {
            QVERIFY2(stamp.match(values[first]).hasMatch() && values[first] == values[last],
                     qPrintable(QStringLiteral("%1 record %2: %3 / %4")
                                    .arg(path).arg(position).arg(values[first], values[last])));
        });
        if (checked)
            *checked << QFileInfo(path).fileName();
    }
    return count;
}

// The settings are absent (not yet written) or read as a writer left them.
bool settingsRead(const ProgramFolderFixture &folder) {
    if (!QFileInfo::exists(folder.file(Settings::fileName)))
        return true;
    bool isNumber = false;
    IniFile(folder.file(Settings::fileName)).read(Settings::contractNumbering, Settings::startKey).toLongLong(&isNumber);
    return isNumber;
}

}

class TestKills : public QObject {
    Q_OBJECT
private slots:
    // Writers killed at random moments spread over the whole work, each new
    // one going on where the last stopped; after every kill the records are
    // whole, and at the end each archive holds its records, all whole.
    void killedWriterLeavesWholeRecordsAndNoTemporary() {
        ProgramFolderFixture folder;
        void *shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        QVERIFY(shared != MAP_FAILED);
        auto *progress = new (shared) Progress;
        const QList<Kind> all = kinds();
        QVector<int> struck(all.size() + 1);
        // Each kill falls in its own stretch of the steps, at a random step and
        // a random moment within it. The stretches cover nine tenths of the
        // work: a kill cuts a round short, so the work may take fewer steps
        // than its rounds have.
        const qint64 stretch = recordsPerKind * stepsPerRound * 9 / 10 / kills;
        auto *random = QRandomGenerator::global();
        for (int k = 0; k < kills; ++k) {
            // Never before the new writer has begun a step of its own.
            const qint64 due = std::max(k * stretch + random->bounded(int(stretch)), progress->steps + 1);
            const pid_t pid = startWriter(folder.path(), progress, quint32(k + 1));
            QVERIFY(pid >= 0);
            int status = 0;
            while (progress->steps < due) {
                QVERIFY2(::waitpid(pid, &status, WNOHANG) == 0, "the writer stopped before it was killed");
                ::usleep(100);
            }
            ::usleep(useconds_t(random->bounded(2000)));
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            QVERIFY2(WIFSIGNALED(status), "the writer stopped before it was killed");
            ++struck[progress->writing];
            for (const Kind &kind : all)
                checkWhole(folder, kind, nullptr);
            QVERIFY(settingsRead(folder));
        }
        // One more writer that runs to its end: its writes follow the kills.
        const pid_t pid = startWriter(folder.path(), progress, quint32(kills + 1));
        QVERIFY(pid >= 0);
        int status = 0;
        ::waitpid(pid, &status, 0);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        QStringList checked;
        for (const Kind &kind : all)
            QCOMPARE(checkWhole(folder, kind, &checked), recordsPerKind);
        QVERIFY(QFileInfo::exists(folder.file(Settings::fileName)));
        QVERIFY(settingsRead(folder));

        // Nothing but the files and their dated copies.
        const QRegularExpression expected(QStringLiteral("^(Backup/[0-9]{4}-[0-9]{2}-[0-9]{2} )?(Contratti\\.pro|Clienti\\.pro|2026\\.lav|Contratti\\.ini)$"));
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QDir(folder.path()).relativeFilePath(it.next());
            QVERIFY2(expected.match(name).hasMatch(), qPrintable(name));
        }
        ::munmap(shared, sizeof(Progress));
        QStringList perKind;
        for (int k = 0; k < all.size(); ++k)
            perKind << QStringLiteral("%1 %2").arg(all[k].file).arg(struck[k]);
        perKind << QStringLiteral("%1 %2").arg(Settings::fileName).arg(struck[all.size()]);
        qInfo("%d kills survived, while writing: %s; %lld records per archive; checked %s", kills,
              qPrintable(perKind.join(QStringLiteral(", "))), recordsPerKind,
              qPrintable(checked.join(QStringLiteral(", "))));
    }
};

ORDIVO_TEST(TestKills)
#include "tst_kills.moc"
