// The checks falling due over 50,000 efficiency reports, next to a raw read
// of the same file.
#include "benchsupport.h"
#include "efficiency/duechecks.h"
#include "storage/efficiencylayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int records = 50000;
    const int runs = 5;
    QTemporaryDir dir;
    const RecordLayout &layout = Layouts::rapporto();
    const QString path = dir.filePath(QStringLiteral("Rapporti.pro"));
    {
        QStringList values(layout.fieldCount());
        // Filler text for every field: one letter, half the field's maximum length, cycling
        // through the alphabet by field index.
        for (int i = 0; i < layout.fieldCount(); ++i)
            values[i] = QString(layout.field(i).maxLength / 2, QChar(u'a' + i % 26));
        const auto set = [&](const char *name, const QString &v) { values[layout.indexOf(QLatin1String(name))] = v; };
        QFile f(path);
        // The only unchecked step is here: the bench gives up with 1 if the file cannot be
        // created.
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < records; ++i) {
            // 20,000 installations, most with more than one report over the years.
            set("Matricola", QStringLiteral("M%1").arg(i % 20000));
            set("Indirizzo", QStringLiteral("Via Roma %1").arg(i % 20000));
            set("Comune", QStringLiteral("Torino"));
            set("Combustibile", i % 3 ? QStringLiteral("Gas naturale") : QStringLiteral("Gasolio"));
            set("PotenzaUtile", QString::number(5 + i % 150));
            set("DataControllo", QDate(2018, 1, 1).addDays(i % 3000).toString(QStringLiteral("dd/MM/yyyy")));
            f.write(layout.encode(values));
        }
    }
    const ArchiveFile archive(path, layout);

    size_t lines = 0;
    qint64 sink = 0;
    const double rawMs = Bench::median(runs, [&] { sink += Bench::rawRead(archive); });
    // A fixed reference date makes the number of due lines the same on every run.
    const double dueMs = Bench::median(runs, [&] { lines = Efficiency::dueLines(archive, QDate(2026, 3, 14)).size(); });
    std::printf("report archive: %d records, %.1f MB, %zu installations due\n", records,
                double(records) * layout.recordSize() / 1e6, lines);
    std::printf("raw read (median of %d):       %8.1f ms\n", runs, rawMs);
    std::printf("checks falling due listed:     %8.1f ms\n", dueMs);
    std::printf("ratio list/raw:                %8.2f\n", dueMs / rawMs);
    return sink > 0 ? 0 : 1;
}
