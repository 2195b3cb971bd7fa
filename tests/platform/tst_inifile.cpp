/*
 * Tests IniFile, which reads and writes keys by section in a settings file. Sections and keys
 * match in any letter case, and a missing file or key gives the caller's default. A write keeps
 * every other line, writes CRLF and reports failure as a Failure with Italian text. A file that
 * cannot be read makes a read throw, and a write first moves that file into the DailyBackup
 * folder. Each test builds its own ProgramFolderFixture, and the helpers below damage
 * Contratti.ini in the ways the data rows name. WholeFile::InjectedFailure makes a write fail at a
 * chosen stage, and Clock::fix makes the name of the moved file predictable.
 */
#include "support/fifo.h"
#include "support/testsupport.h"

#include "platform/clock.h"
#include "platform/dailybackup.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <memory>
#include <vector>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// For its life a file of the folder cannot be read. Root reads every file,
// so on this thread it acts as "nobody" in a folder open to all.
class NoReadPermission {
public:
    // The file's mode goes to 0 first. Only when running as root is the folder opened to everyone
    // and the filesystem uid switched, because root would still read a mode-0 file.
    NoReadPermission(const ProgramFolderFixture &folder, const QString &name) : m_folder(folder.path()) {
        ::chmod(QFile::encodeName(folder.file(name)).constData(), 0);
        if (::geteuid() == 0) {
            ::chmod(QFile::encodeName(m_folder).constData(), 0777);
            ::setfsuid(65534);
            // setfsuid returns the previous filesystem uid and reports no error, so the second
            // call returning 65534 is the only sign that the first call took effect.
            m_asNobody = ::setfsuid(65534) == 65534;
        }
        // Whether the file is really unreadable is judged by trying to open it, whatever the steps
        // above achieved; tests skip when this open succeeds.
        QFile probe(folder.file(name));
        m_active = !probe.open(QIODevice::ReadOnly);
    }
    // The uid goes back to 0 only if it was switched; the folder mode is set to 0700 in every
    // case.
    ~NoReadPermission() {
        if (m_asNobody)
            ::setfsuid(0);
        ::chmod(QFile::encodeName(m_folder).constData(), 0700);
    }
    bool active() const { return m_active; }

private:
    QString m_folder;
    // True only when the second setfsuid call confirmed the switch, so the destructor knows
    // whether to switch back.
    bool m_asNobody = false;
    bool m_active = false;
};

// The smallest valid settings file, one section with Inizio=100; tests read that value back as
// proof the old content survived.
const QByteArray numbering = "[Numerazione Contratti]\r\nInizio=100\r\n";

// Damages the settings file of the folder as the row names it.
void damage(const ProgramFolderFixture &folder, const QString &how) {
    // Every case acts on Contratti.ini. Rows with names not listed here, such as "permission", get
    // an ordinary file and are made unreadable by other means.
    const QString path = folder.file(QStringLiteral("Contratti.ini"));
    if (how == QLatin1String("folder")) {
        // The subfolder makes the directory non-empty; a later test checks that it is still there
        // after a failed write.
        QDir().mkpath(path + QStringLiteral("/dentro"));
    } else if (how == QLatin1String("fifo")) {
        // made by the test itself, with a writer ready
    } else if (how == QLatin1String("sparse")) {
        folder.writeBytes(QStringLiteral("Contratti.ini"), numbering);
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        // Resizing to 1 GiB adds no written bytes, so the file is large in size only.
        file.resize(qint64(1) << 30);
    } else if (how == QLatin1String("limit")) {
        QByteArray bytes = numbering + "; ";
        // room left for the one key the test writes
        bytes += QByteArray((1 << 20) - 64 - bytes.size() - 2, 'x') + "\r\n";
        folder.writeBytes(QStringLiteral("Contratti.ini"), bytes);
    } else {
        folder.writeBytes(QStringLiteral("Contratti.ini"), numbering);
    }
}

}

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows that the slot
// of the same name reads through QFETCH.
class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void readsWhatAnEarlierInstallationWrote() {
        ProgramFolderFixture folder;
        QVERIFY2(folder.copyFixture(QStringLiteral("Contratti.ini")), "fixture missing from tests/fixtures");
        IniFile ini(folder.file(QStringLiteral("Contratti.ini")));
        QCOMPARE(ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio")), QStringLiteral("100"));
        // the file spells the section in other letter case
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Denominazione")),
                 QStringLiteral("Termoservice S.r.l."));
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("sede legale")),
                 QStringLiteral("Forl\u00EC"));
        // Fax exists but is empty, so it reads as an empty string and not as the default "x". The
        // two reads below give the default because a whole section, then a key, is missing.
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Fax"), QStringLiteral("x")), QString());
        QCOMPARE(ini.read(QStringLiteral("Numerazione Schede Lavoro"), QStringLiteral("Inizio"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("CAP"), QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    // A missing file is not an error on read: it gives the default, unlike an unreadable file,
    // which throws.
    void missingFileReadsDefault() {
        ProgramFolderFixture folder;
        IniFile ini(folder.file(QStringLiteral("none.ini")));
        QCOMPARE(ini.read(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("def")), QStringLiteral("def"));
    }

    // Traced: "one"/"b" matches [One] B=2, and that line is rewritten with the write's own
    // spelling "b" and the value in code-page bytes. New is added after the last key of [One],
    // before the blank line. [Three] is new, so it goes at the end after a blank line. The comment
    // and [Two] stay byte for byte.
    void writeKeepsEveryOtherLine() {
        ProgramFolderFixture folder;
        const QByteArray before = "; comment\r\n[One]\r\nA=1\r\nB=2\r\n\r\n[Two]\r\nC=3\r\n";
        folder.writeBytes(QStringLiteral("s.ini"), before);
        IniFile ini(folder.file(QStringLiteral("s.ini")));
        ini.write(QStringLiteral("one"), QStringLiteral("b"), QStringLiteral("Forl\u00EC"));
        ini.write(QStringLiteral("One"), QStringLiteral("New"), QStringLiteral(""));
        ini.write(QStringLiteral("Three"), QStringLiteral("D"), QStringLiteral("4"));
        QCOMPARE(folder.bytes(QStringLiteral("s.ini")),
                 QByteArray("; comment\r\n[One]\r\nA=1\r\nb=Forl\xEC\r\nNew=\r\n\r\n[Two]\r\nC=3\r\n"
                            "\r\n[Three]\r\nD=4\r\n"));
        QCOMPARE(ini.read(QStringLiteral("ONE"), QStringLiteral("B")), QStringLiteral("Forl\u00EC"));
        QCOMPARE(ini.read(QStringLiteral("One"), QStringLiteral("New"), QStringLiteral("x")), QString());
    }

    // A new file starts directly with its section, with no blank line before it.
    void writeCreatesTheFile() {
        ProgramFolderFixture folder;
        IniFile ini(folder.file(QStringLiteral("new.ini")));
        ini.write(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("AB"));
        QCOMPARE(folder.bytes(QStringLiteral("new.ini")), QByteArray("[Accesso]\r\nValore=AB\r\n"));
    }

    // Missing parent folders are not created; the write throws instead.
    void writeFailureIsReported() {
        ProgramFolderFixture folder;
        IniFile ini(folder.file(QStringLiteral("no/such/folder/x.ini")));
        QVERIFY_THROWS_EXCEPTION(Failure, ini.write(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")));
    }

    // The reason is told in Italian, with the file's name; the old file stays.
    void writeFailureSaysWhyInItalian_data() {
        // situation chooses how the write is made to fail; reason is the clause expected after the
        // file's name in the message.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing") << "folder" << QStringLiteral("la cartella che deve contenerlo non esiste");
        QTest::newRow("disk full") << "full" << QStringLiteral("lo spazio sul disco \u00E8 esaurito");
        QTest::newRow("nothing opens") << "open"
                                       << QStringLiteral("la cartella non permette di creare o modificare file");
    }
    void writeFailureSaysWhyInItalian() {
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        ProgramFolderFixture folder;
        const QByteArray before = "[Numerazione Contratti]\r\nInizio=100\r\n";
        folder.writeBytes(QStringLiteral("Contratti.ini"), before);
        // In the "folder" row only, the write targets a path whose folder "manca" does not exist.
        // The other rows target the real file and rely on an injected failure.
        const QString path = situation == QLatin1String("folder") ? folder.file(QStringLiteral("manca/Contratti.ini"))
                                                                 : folder.file(QStringLiteral("Contratti.ini"));
        // Only the rows "full" and "open" create an InjectedFailure, held until the end of the
        // test. Its stage decides the reason: Flush for the full disk, Open for a folder that
        // refuses files.
        std::unique_ptr<WholeFile::InjectedFailure> failure;
        if (situation == QLatin1String("full"))
            failure = std::make_unique<WholeFile::InjectedFailure>(WholeFile::Stage::Flush);
        else if (situation == QLatin1String("open"))
            failure = std::make_unique<WholeFile::InjectedFailure>(WholeFile::Stage::Open);
        try {
            IniFile(path).write(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Fax"), QStringLiteral("1"));
            // Reaching QFAIL means no exception was thrown.
            QFAIL("the write did not fail");
        } catch (const Failure &e) {
            QCOMPARE(e.text(), QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, reason));
        }
        // The old bytes must be untouched in every row. In the "folder" row this checks that a
        // write to another path left the file alone.
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")), before);
    }

    // Runs on a real, small file system that fill() leaves with no room. The test is skipped when
    // that file system cannot be mounted.
    void fullDiskKeepsTheSettings() {
        SmallFileSystem disk;
        SKIP_UNLESS_MOUNTED(disk);
        const QByteArray before = "[Numerazione Contratti]\r\nInizio=100\r\n";
        disk.writeBytes(QStringLiteral("Contratti.ini"), before);
        disk.fill();
        IniFile ini(disk.file(QStringLiteral("Contratti.ini")));
        QVERIFY_THROWS_EXCEPTION(Failure, ini.write(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Denominazione"),
                                                    QStringLiteral("Termoservice S.r.l.")));
        QCOMPARE(disk.bytes(QStringLiteral("Contratti.ini")), before);
    }

    // The folder refuses new files, yet a write that adds a whole section still succeeds. The
    // braces end ReadOnlyFolder before the bytes are read back.
    void readOnlyFolderStillTakesTheSettings() {
        ProgramFolderFixture folder;
        folder.writeBytes(QStringLiteral("Contratti.ini"), "[Numerazione Contratti]\r\nInizio=100\r\n");
        {
            ReadOnlyFolder readOnly(folder);
            if (!readOnly.active())
                QSKIP("the folder cannot be made to refuse new files here");
            IniFile(folder.file(QStringLiteral("Contratti.ini")))
                .write(QStringLiteral("Numerazione Schede Lavoro"), QStringLiteral("Inizio"), QStringLiteral("50"));
        }
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")),
                 QByteArray("[Numerazione Contratti]\r\nInizio=100\r\n\r\n[Numerazione Schede Lavoro]\r\nInizio=50\r\n"));
    }

    // A value never carries a line break, so it can never start a section.
    void lineBreaksNeverReachTheFile() {
        ProgramFolderFixture folder;
        IniFile ini(folder.file(QStringLiteral("Contratti.ini")));
        ini.write(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio"), QStringLiteral("100"));
        ini.write(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Denominazione"),
                  QStringLiteral("Ditta Uno\r\n[Numerazione Contratti]\r\nInizio=abc"));
        // CR and LF are dropped from the value, so the text that looks like a section stays inside
        // Denominazione, and Inizio still reads 100.
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")),
                 QByteArray("[Numerazione Contratti]\r\nInizio=100\r\n\r\n[Ditta Manutentrice]\r\n"
                            "Denominazione=Ditta Uno[Numerazione Contratti]Inizio=abc\r\n"));
        QCOMPARE(ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio")), QStringLiteral("100"));
    }

    // The same file with the line ends of any system: every line read as a
    // line, and a write puts CRLF throughout, keeping every other value.
    void lineEndsOfEveryKind_data() {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("CRLF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void lineEndsOfEveryKind() {
        QFETCH(QByteArray, end);
        ProgramFolderFixture folder;
        const QByteArrayList lines = {"[Numerazione Contratti]", "Inizio=100", "[Ditta Manutentrice]",
                                      "Denominazione=Termoservice", "Fax=0543"};
        // The trailing end makes the last line terminated as well.
        folder.writeBytes(QStringLiteral("Contratti.ini"), lines.join(end) + end);
        IniFile ini(folder.file(QStringLiteral("Contratti.ini")));
        QCOMPARE(ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio")), QStringLiteral("100"));
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Denominazione")),
                 QStringLiteral("Termoservice"));
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Fax")), QStringLiteral("0543"));
        ini.write(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio"), QStringLiteral("200"));
        // Changing one value rewrites every line end as CRLF. No blank lines are added between
        // sections because the file had none.
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")),
                 QByteArray("[Numerazione Contratti]\r\nInizio=200\r\n[Ditta Manutentrice]\r\n"
                            "Denominazione=Termoservice\r\nFax=0543\r\n"));
    }

    // A file saved by an editor as UTF-8 starts with a byte-order mark: its
    // first section is read, and a write updates it instead of adding another,
    // keeping the file's own encoding.
    void byteOrderMarkIsSkipped() {
        ProgramFolderFixture folder;
        folder.writeBytes(QStringLiteral("Contratti.ini"),
                          "\xEF\xBB\xBF[Numerazione Contratti]\r\nInizio=100\r\n[Ditta Manutentrice]\r\n"
                          "Sede Legale=Forl\xC3\xAC\r\n");
        IniFile ini(folder.file(QStringLiteral("Contratti.ini")));
        QCOMPARE(ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio")), QStringLiteral("100"));
        QCOMPARE(ini.read(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Sede Legale")),
                 QStringLiteral("Forl\u00EC"));
        ini.write(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio"), QStringLiteral("200"));
        // Only 100 becomes 200; the mark and the two UTF-8 bytes of the accented letter are
        // written back unchanged.
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")),
                 QByteArray("\xEF\xBB\xBF[Numerazione Contratti]\r\nInizio=200\r\n[Ditta Manutentrice]\r\n"
                            "Sede Legale=Forl\xC3\xAC\r\n"));
    }

    // Found by fuzzing: a mark before bytes that are not UTF-8 is only
    // skipped, so a write keeps every other value byte for byte.
    void byteOrderMarkBeforeCodePageText() {
        ProgramFolderFixture folder;
        // The byte after 100 is not valid UTF-8, so the file is read through the code page. The
        // second read after the write shows that the value survived the rewrite.
        folder.writeBytes(QStringLiteral("Contratti.ini"), "\xEF\xBB\xBF[Numerazione Contratti]\r\nInizio=100\xBD\n");
        IniFile ini(folder.file(QStringLiteral("Contratti.ini")));
        QCOMPARE(ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio")), QStringLiteral("100\u00BD"));
        ini.write(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Fax"), QStringLiteral("1"));
        QCOMPARE(ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio")), QStringLiteral("100\u00BD"));
    }

    // Two copies of the program write at once: each read-change-write holds
    // the lock, so no key written by one is lost by the other.
    void concurrentWritersLoseNothing() {
        ProgramFolderFixture folder;
        const QString path = folder.file(QStringLiteral("Contratti.ini"));
        // Each thread writes 60 keys to its own section "Copia w" through its own IniFile on the
        // same path, which gives 180 keys to find afterwards.
        constexpr int writers = 3, keys = 60;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int w = 0; w < writers; ++w) {
            // The path is captured by value, so each thread holds its own copy of the path.
            threads.emplace_back(QThread::create([path, w] {
                const IniFile ini(path);
                for (int k = 0; k < keys; ++k)
                    ini.write(QStringLiteral("Copia %1").arg(w), QStringLiteral("K%1").arg(k), QString::number(k));
            }));
            threads.back()->start();
        }
        for (auto &t : threads)
            QVERIFY(t->wait());
        const IniFile ini(path);
        for (int w = 0; w < writers; ++w)
            for (int k = 0; k < keys; ++k)
                QCOMPARE(ini.read(QStringLiteral("Copia %1").arg(w), QStringLiteral("K%1").arg(k)), QString::number(k));
    }

    // A settings file that cannot be read is never written over: it goes whole
    // into Backup/ under the moment's name, the new keys are written to a new
    // file, and the user is told where the old one is. A file of nearly 1 MiB
    // is still an ordinary one.
    void unreadableFileIsKeptAside_data() {
        // how is passed to damage(). why is the expected reason clause and is empty only for the
        // row whose file is still readable.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("why");
        QTest::newRow("folder in its place") << "folder"
                                             << QStringLiteral("al suo posto c'\u00E8 una cartella o un file di altro tipo");
        QTest::newRow("1 GiB sparse") << "sparse" << QStringLiteral("\u00E8 troppo grande per un file di impostazioni");
        QTest::newRow("no read permission") << "permission" << QStringLiteral("non pu\u00F2 essere aperto");
        QTest::newRow("FIFO in its place") << "fifo"
                                           << QStringLiteral("al suo posto c'\u00E8 una cartella o un file di altro tipo");
        QTest::newRow("ordinary, nearly 1 MiB") << "limit" << QString();
    }
    void unreadableFileIsKeptAside() {
        QFETCH(QString, how);
        QFETCH(QString, why);
        ProgramFolderFixture folder;
        // A fixed clock makes the time-stamped name in Backup/ built below predictable.
        Clock::fix(QDateTime(QDate(2026, 3, 14), QTime(19, 5, 7)));
        damage(folder, how);
        const QString path = folder.file(QStringLiteral("Contratti.ini"));
        std::unique_ptr<FifoInPlace> fifo;
        if (how == QLatin1String("fifo")) {
            // Created only after damage(), which leaves the "fifo" case to this object.
            fifo = std::make_unique<FifoInPlace>(path);
            QVERIFY(fifo->made());
        }
        const QString aside = folder.file(QStringLiteral("Backup/2026-03-14 19.05.07 Contratti.ini non leggibile"));
        // Taken before IniFile touches the path, so they describe the original. They are compared
        // with the moved copy to show it moved whole, such as 1 GiB in the sparse row.
        const bool wasFolder = QFileInfo(path).isDir();
        const qint64 size = QFileInfo(path).size();
        {
            // Scoped inside the braces so the uid and folder mode are restored before the folder
            // is inspected below.
            std::unique_ptr<NoReadPermission> unreadable;
            if (how == QLatin1String("permission")) {
                unreadable = std::make_unique<NoReadPermission>(folder, QStringLiteral("Contratti.ini"));
                if (!unreadable->active())
                    QSKIP("the file cannot be made unreadable here");
            }
            IniFile ini(path);
            const bool readable = why.isEmpty();
            if (!readable) {
                // Its default would be taken for the setting (a contract numbered from 1 again).
                try {
                    // The read throws instead of returning "d", so a default is never mistaken for
                    // a stored value.
                    ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio"), QStringLiteral("d"));
                    QFAIL("an unreadable file read as its default");
                } catch (const Failure &e) {
                    QCOMPARE(e.text(), QStringLiteral("Impossibile leggere il file %1: %2").arg(path, why));
                }
            }
            if (readable) {
                QCOMPARE(ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio"), QStringLiteral("d")),
                         QStringLiteral("100"));
                // An ordinary file is written in place, keeps its numbering and is never moved
                // aside. The test ends here for that row.
                ini.write(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Fax"), QStringLiteral("0543"));
                QCOMPARE(ini.read(QStringLiteral("Numerazione Contratti"), QStringLiteral("Inizio")), QStringLiteral("100"));
                QVERIFY(!QFileInfo::exists(aside));
                return;
            }
            try {
                // The move and the new file both happen, yet the write still throws so the user
                // learns where the old file went.
                ini.write(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Fax"), QStringLiteral("0543"));
                QFAIL("the user was not told");
            } catch (const Failure &e) {
                QCOMPARE(e.text(), QStringLiteral("Il file %1 non si poteva leggere (%2): \u00E8 stato spostato in %3 e "
                                                  "al suo posto ne \u00E8 stato scritto uno nuovo con i soli valori "
                                                  "appena salvati")
                                       .arg(path, why, aside));
            }
            // the next write is an ordinary one
            ini.write(QStringLiteral("Ditta Manutentrice"), QStringLiteral("CAP"), QStringLiteral("47121"));
        }
        // The new file holds only the two keys written after the move; Inizio=100 now exists only
        // in the moved copy.
        QCOMPARE(folder.bytes(QStringLiteral("Contratti.ini")),
                 QByteArray("[Ditta Manutentrice]\r\nFax=0543\r\nCAP=47121\r\n"));
        const QFileInfo kept(aside);
        QCOMPARE(kept.isDir(), wasFolder);
        // FifoInPlace must report that the FIFO was never opened, so moving it did not read from
        // it.
        if (fifo)
            QVERIFY(!fifo->opened());
        QCOMPARE(kept.size(), size);
        // QDir::System is needed for a FIFO to be listed at all. Exactly one "non leggibile" entry
        // shows that the file was moved once.
        QCOMPARE(QDir(DailyBackup::folder(path)).entryList({QStringLiteral("*non leggibile*")}, QDir::AllEntries | QDir::System),
                 QStringList{QFileInfo(aside).fileName()});
    }

    // Where the unreadable file cannot be moved, nothing is written.
    void unreadableFileThatCannotBeMovedStays() {
        ProgramFolderFixture folder;
        damage(folder, QStringLiteral("folder"));
        const QString path = folder.file(QStringLiteral("Contratti.ini"));
        {
            // The read-only folder stops the Backup folder from being created, so the damaged file
            // cannot be moved.
            ReadOnlyFolder readOnly(folder);
            if (!readOnly.active())
                QSKIP("the folder cannot be made to refuse new files here");
            try {
                IniFile(path).write(QStringLiteral("Ditta Manutentrice"), QStringLiteral("Fax"), QStringLiteral("1"));
                QFAIL("the write did not fail");
            } catch (const Failure &e) {
                QCOMPARE(e.text(), QStringLiteral("Impossibile scrivere il file %1: il file esistente non si pu\u00F2 "
                                                  "leggere (al suo posto c'\u00E8 una cartella o un file di altro tipo) "
                                                  "e non ha potuto essere spostato nella cartella %2")
                                       .arg(path, DailyBackup::folder(path)));
            }
        }
        // The directory and its "dentro" subfolder are still in place, and no Backup folder was
        // left behind.
        QVERIFY(QFileInfo(path + QStringLiteral("/dentro")).isDir());
        QVERIFY(!QFileInfo::exists(DailyBackup::folder(path)));
    }

    // A new file that cannot be written puts the unreadable one back.
    void failedWritePutsTheUnreadableFileBack() {
        ProgramFolderFixture folder;
        damage(folder, QStringLiteral("sparse"));
        const QString path = folder.file(QStringLiteral("Contratti.ini"));
        // The disk-full failure hits after the sparse file has been moved aside. The write throws,
        // and the file must be back at its 1 GiB size.
        WholeFile::InjectedFailure full(WholeFile::Stage::Flush);
        QVERIFY_THROWS_EXCEPTION(Failure, IniFile(path).write(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")));
        QCOMPARE(QFileInfo(path).size(), qint64(1) << 30);
        // NoDotAndDotDot keeps "." and ".." out of the list, so an empty list means nothing stayed
        // in Backup.
        QCOMPARE(QDir(DailyBackup::folder(path)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void severalKeysInOneWrite() {
        ProgramFolderFixture folder;
        IniFile ini(folder.file(QStringLiteral("s.ini")));
        // Keys are written in the order given. A null QString value is written as "Fax=" with
        // nothing after it.
        ini.write(QStringLiteral("Ditta Manutentrice"),
                  IniFile::Entries{{QStringLiteral("Denominazione"), QStringLiteral("A")},
                                   {QStringLiteral("Fax"), QString()}});
        QCOMPARE(folder.bytes(QStringLiteral("s.ini")), QByteArray("[Ditta Manutentrice]\r\nDenominazione=A\r\nFax=\r\n"));
    }

    // One read for a section's keys: the first of a key written twice wins,
    // names match in any case, other sections lend nothing, and a key that is
    // missing reads as empty while an empty one keeps its place.
    void severalKeysInOneRead() {
        ProgramFolderFixture folder;
        folder.writeBytes(QStringLiteral("s.ini"), "[Altro]\r\nCAP=99999\r\n[Ditta]\r\nDenominazione=Rossi\r\n"
                                                   "Fax=\r\ncap=10100\r\nDenominazione=Bianchi\r\n");
        IniFile ini(folder.file(QStringLiteral("s.ini")));
        // Traced: CAP matches "cap=10100" in [Ditta] and not CAP in [Altro]. Manca is missing and
        // gives an empty string. Denominazione takes the first value, Rossi, over the later
        // Bianchi.
        QCOMPARE(ini.read(QStringLiteral("ditta"), QStringList{QStringLiteral("CAP"), QStringLiteral("Manca"),
                                                               QStringLiteral("Denominazione"), QStringLiteral("Fax")}),
                 (QStringList{QStringLiteral("10100"), QString(), QStringLiteral("Rossi"), QString()}));
        // Only the single-key read tells an empty key from a missing one: Fax gives an empty
        // string, Manca gives "def". The list form returns an empty string for both.
        QCOMPARE(ini.read(QStringLiteral("Ditta"), QStringLiteral("Fax"), QStringLiteral("def")), QString());
        QCOMPARE(ini.read(QStringLiteral("Ditta"), QStringLiteral("Manca"), QStringLiteral("def")), QStringLiteral("def"));
    }
};

ORDIVO_TEST(TestIniFile)
#include "tst_inifile.moc"
