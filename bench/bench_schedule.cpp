// Opens the maintenance schedule over 100,000 customers, as the customer card
// does, and prints the time to build and show it next to a raw read of the
// same file.
#include "benchsupport.h"
#include "customers/customerlists.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[]) {
    // Offscreen platform, so the schedule screen can be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = 100000;
    const int runs = 5;
    QTemporaryDir dir;
    // The program folder points at the temporary directory, which holds `Clienti.pro`.
    ProgramFolder::setOverride(dir.path());
    // The clock is fixed to 14/03/2026 09:00, the same day the due dates below are counted from.
    Clock::fix(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    const RecordLayout &layout = Layouts::cliente();
    const QString path = dir.filePath(QStringLiteral("Clienti.pro"));
    {
        QStringList values(layout.fieldCount());
        for (int i = 0; i < layout.fieldCount(); ++i)
            values[i] = QString(layout.field(i).maxLength / 2, QChar(u'a' + i % 26));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < records; ++i) {
            // One in ten falls due in the notice period of today.
            values[layout.indexOf(QStringLiteral("Cliente"))] = QStringLiteral("Cliente %1").arg(i);
            // One record in ten (i % 10 == 0) falls due in 3 days, inside the 7-day notice. The
            // others fall 40 + i % 300 days ahead, between 40 and 339 days. For example, i = 21
            // gives 61 days.
            values[layout.indexOf(QStringLiteral("DataScade"))] =
                QDate(2026, 3, 14).addDays(i % 10 == 0 ? 3 : 40 + i % 300).toString(QStringLiteral("dd/MM/yyyy"));
            // Every record gives 7 days' notice.
            values[layout.indexOf(QStringLiteral("Preavviso"))] = QStringLiteral("7");
            f.write(layout.encode(values));
        }
    }
    const ArchiveFile archive(path, layout);

    size_t lines = 0;
    qint64 sink = 0;
    const double rawMs = Bench::median(runs, [&] { sink += Bench::rawRead(archive); });
    const double shownMs = Bench::median(runs, [&] {
        // A new screen on each run, so each timing includes building the list. The line count is
        // read and the screen hidden inside the timed work.
        TfrmScadenzario screen(nullptr);
        screen.show();
        lines = screen.lines().size();
        screen.hide();
    });
    // `lines` holds the count from the last run.
    std::printf("customer archive: %d records, %.1f MB, %zu due\n", records, records * 3478 / 1e6, lines);
    std::printf("raw read (median of %d):       %8.1f ms\n", runs, rawMs);
    std::printf("schedule built and shown:      %8.1f ms\n", shownMs);
    std::printf("ratio schedule/raw:            %8.2f\n", shownMs / rawMs);
    return sink > 0 ? 0 : 1;
}
