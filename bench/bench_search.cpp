// "Cerca" with two criteria over 100,000 customers, the export grid and the
// export file, each next to a raw read of the same archive.
#include "platform/programfolder.h"
#include "platform/shellopen.h"
#include "search/exportscreens.h"
#include "search/searchscreens.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include "gui/messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Takes the list by value and sorts the copy. It returns the middle element, index 2 of 5 runs.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
// Reads the peak resident set from Linux's /proc/self/status. The value on the VmHWM line is in kB
// and is divided by 1024, so "VmHWM: 204800 kB" gives 200. It returns 0 when no such line is
// found.
long residentMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    return 0;
}
}

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = 100000;
    const int runs = 5;
    QTemporaryDir dir;
    ProgramFolder::setOverride(dir.path());
    const RecordLayout &layout = Layouts::cliente();
    const QString path = dir.filePath(QStringLiteral("Clienti.pro"));
    {
        QStringList values(layout.fieldCount());
        for (int i = 0; i < layout.fieldCount(); ++i)
            values[i] = QString(layout.field(i).maxLength / 2, QChar(u'a' + i % 26));
        // The town names are passed through `fromUtf8` below, so their bytes are read as UTF-8.
        const char *towns[] = {"Milano", "Roma", "Forl\u00EC", "Cesena", "Rimini"};
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < records; ++i) {
            // Every seventh customer (i % 7 == 0) starts with upper-case ROSSI and the others with
            // Bianchi. For example, i = 14 gives "ROSSI Cliente 14".
            values[layout.indexOf(QStringLiteral("Cliente"))] =
                QStringLiteral("%1 Cliente %2")
                    .arg(i % 7 == 0 ? QStringLiteral("ROSSI") : QStringLiteral("Bianchi"))
                    .arg(i);
            // Towns cycle every five records.
            values[layout.indexOf(QStringLiteral("ComuneRes"))] = QString::fromUtf8(towns[i % 5]);
            f.write(layout.encode(values));
        }
    }
    const ArchiveFile archive(path, layout);
    Messages::Recorder quiet; // the export's questions answer yes
    TMisc::Recorder noViewer;  // and the file is not opened

    std::vector<double> raw, search, all, grid, write;
    size_t hits = 0;
    qint64 sink = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        { // block by block, as the search reads, so the whole file is never held
            ArchiveVisit visit = archive.open(ArchiveVisit::Reading);
            const qint64 count = visit.count();
            // Record numbers start at 1 and are read in blocks of 256, with the last block
            // shorter. For 100,000 records the last block starts at 99,841 and holds 160 records.
            for (qint64 first = 1; first <= count; first += 256)
                sink += visit.readBlock(first, int(std::min<qint64>(256, count - first + 1))).size();
        }
        raw.push_back(t.nsecsElapsed() / 1e6);

        TfrmTrovaClienti screen(nullptr);
        screen.show();
        // Both criteria are typed in before the timer restarts, so only the search itself and the
        // painting of the list are timed.
        screen.criteria[0]->setText(QStringLiteral("ross"));
        screen.criteria[1]->setText(QStringLiteral("mi"));
        t.restart();
        screen.btnCercaClick();
        app.processEvents();
        search.push_back(t.nsecsElapsed() / 1e6);
        hits = screen.lines().size();

        // A second screen with no criterion, timed the same way, as the search over all records.
        TfrmTrovaClienti everything(nullptr);
        everything.show();
        t.restart();
        everything.btnCercaClick();
        app.processEvents();
        all.push_back(t.nsecsElapsed() / 1e6);

        // The grid timing includes building the export screen, showing it and processing its
        // pending events.
        t.restart();
        TfrmExpClienti exporter(nullptr);
        exporter.show();
        app.processEvents();
        grid.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        // The export file is written into the program folder, and its size is read back when the
        // figures are printed.
        exporter.cmdEsportaClick();
        write.push_back(t.nsecsElapsed() / 1e6);
    }
    const double rawMs = median(raw), searchMs = median(search);
    std::printf("customer archive: %d records, %.1f MB, %zu found by \"ross\" + \"mi\"\n", records,
                records * layout.recordSize() / 1e6, hits);
    std::printf("raw read (median of %d):        %8.1f ms\n", runs, rawMs);
    std::printf("search, list shown:             %8.1f ms   ratio %.2f\n", searchMs, searchMs / rawMs);
    std::printf("search, no criterion (all):     %8.1f ms\n", median(all));
    std::printf("export grid shown:              %8.1f ms\n", median(grid));
    std::printf("export file written:            %8.1f ms   (%.1f MB)\n", median(write),
                QFile(dir.filePath(QStringLiteral("Clienti.xls"))).size() / 1e6);
    // The peak covers the whole process, including building the archive and every run.
    std::printf("peak resident memory:           %8ld MB\n", residentMb());
    // The exit status depends on `sink`, which gathers the bytes read by the block-by-block pass.
    return sink > 0 ? 0 : 1;
}
