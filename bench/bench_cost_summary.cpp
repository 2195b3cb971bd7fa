// Summarises a year of 50,000 work sheets (no filter, the whole year) and
// prints the time next to a raw read of the same file.
#include "benchsupport.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"
#include "worksheets/costsummary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int sheets = 50000;
    const int runs = 5;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2025.lav"));
    const RecordLayout &layout = Layouts::lavoro();
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QStringList values(layout.fieldCount());
        for (int i = 0; i < layout.fieldCount(); ++i)
            values[i] = QString(layout.field(i).maxLength / 2, QChar(u'a' + i % 26));
        // Sets a field by its layout name; `indexOf` is looked up again on every call.
        const auto set = [&](const char *name, const QString &text) { values[layout.indexOf(QLatin1String(name))] = text; };
        for (int i = 0; i < sheets; ++i) {
            set("NumScheda", QString::number(i + 1));
            set("Data", QStringLiteral("%1/%2/2025").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
            set("Cliente", QStringLiteral("Cliente %1").arg(i % 997));
            set("TotFattura", QStringLiteral("%1,%2").arg(i % 5000).arg(i % 100, 2, 10, QLatin1Char('0')));
            set("Garanzia", Flag::no);
            set("Riconsegnato", Flag::yes);
            // Each record is encoded anew because the values change on every sheet.
            f.write(layout.encode(values));
        }
    }
    const ArchiveFile archive(path, layout);
    // The two empty strings and a date range covering all of 2025 mean no filter is applied; every
    // generated date falls inside this range.
    const CostSummary::Criteria wholeYear{QString(), QString(), QDate(2025, 1, 1), QDate(2025, 12, 31)};

    qint64 sink = 0;
    QString total;
    const double rawMs = Bench::median(runs, [&] { sink += Bench::rawRead(archive); });
    const double summaryMs = Bench::median(runs, [&] {
        const CostSummary::Statement s = CostSummary::build(archive, wholeYear);
        sink += qint64(s.lines.size());
        // `total` keeps the statement total from the last run so it can be printed next to the
        // time.
        total = s.total;
    });
    std::printf("work sheets: %d sheets of one year, %.1f MB\n", sheets, sheets * 4347 / 1e6);
    std::printf("raw read (median of %d):             %8.1f ms\n", runs, rawMs);
    std::printf("statement: lines, sort, total:       %8.1f ms  (total %s)\n", summaryMs, qPrintable(total));
    std::printf("ratio statement/raw:                 %8.2f\n", summaryMs / rawMs);
    return sink > 0 ? 0 : 1;
}
