// Reads a customer archive of 100,000 records twice: raw bytes only, then
// decoded field by field, and prints both times and their ratio.
#include "benchsupport.h"
#include "platform/programfolder.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int records = 100000;
    const int runs = 5;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clienti.pro"));
    const RecordLayout &layout = Layouts::cliente();
    {
        // Every field starts as a run of one letter, half its maximum length, with the letter
        // cycling by field index: field 0 gets 'a', field 1 'b', field 26 'a' again.
        QStringList values(layout.fieldCount());
        for (int i = 0; i < layout.fieldCount(); ++i)
            values[i] = QString(layout.field(i).maxLength / 2, QChar(u'a' + i % 26));
        // The first field is overwritten with a name ending in an accented letter, so the decoded
        // pass has to handle a character outside ASCII.
        values[0] = QStringLiteral("Rossi Mario Caff\u00E8");
        // The record is encoded only once and written `records` times, so all 100,000 records in
        // the archive are identical.
        const QByteArray one = layout.encode(values);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < records; ++i)
            f.write(one);
    }
    // The archive is opened only after the block above has closed the file, so all the written
    // bytes are on disk before any timing starts.
    const ArchiveFile archive(path, layout);

    qint64 sink = 0;
    // With 5 runs, `Bench::median` sorts the five times and returns the one at index 2, the third
    // fastest.
    const double rawMs = Bench::median(runs, [&] { sink += Bench::rawRead(archive); });
    const double decodedMs =
        Bench::median(runs, [&] { archive.forEach([&](qint64, const QStringList &values) { sink += values[0].size(); }); });
    std::printf("customer archive: %d records, %.1f MB\n", records, records * 3478 / 1e6);
    std::printf("raw read (median of %d):      %8.1f ms\n", runs, rawMs);
    std::printf("read and decode (median):     %8.1f ms\n", decodedMs);
    std::printf("ratio decode/raw:             %8.2f\n", decodedMs / rawMs);
    // The exit status depends on `sink`, which gathers the bytes read and the decoded lengths; an
    // empty archive makes the bench exit with 1.
    return sink > 0 ? 0 : 1;
}
