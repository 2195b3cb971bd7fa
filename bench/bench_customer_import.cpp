// The import of 10,000 customers from a CSV sheet: reading it, the screen
// showing it and the dry run over an archive of 10,000 customers, then the
// writing next to a raw write (and sync) of the same bytes.
#include "customerimport/customerimport.h"
#include "customerimport/frmimportaclienti.h"
#include "platform/programfolder.h"
#include "platform/wholefile.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include "gui/messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Takes the list by value and sorts the copy. It returns the middle element: index 2 of 5 runs, or
// the upper of the two middle elements for an even count.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Builds a semicolon-separated sheet with CRLF line ends and a header row. In every row the
// address is quoted and contains a semicolon, and the note is quoted and contains a CRLF, so the
// reader must respect quotes when it splits fields and rows.
QByteArray sheet(int rows) {
    QByteArray csv = "Cognome;Nome;Indirizzo;CAP;Comune;Prov;Codice fiscale;Partita IVA;Telefono;Cellulare;Email;"
                     "Marca;Modello;Matricola;Data scadenza;Note\r\n";
    const char *towns[] = {"Milano", "Roma", "Forl\xC3\xAC", "Cesena", "Rimini"};
    for (int i = 0; i < rows; ++i)
        csv += QStringLiteral("Cliente%1;Nome%2;\"Via Roma %1; scala B\";%3;%4;FC;RSSMRA80A01H501U;00743110157;"
                              "0543 %1;333 %1;cliente%1@esempio.it;Vaillant;ecoTEC plus;VT-%1;15/03/2027;"
                              "\"Nota\r\nsu due righe\"\r\n")
                   .arg(i)
                   .arg(i % 97)
                   .arg(47000 + i % 900, 5, 10, QChar(u'0'))
                   .arg(QString::fromUtf8(towns[i % 5]))
                   .toUtf8();
    return csv;
}
}

int main(int argc, char *argv[]) {
    // Offscreen platform, so the import screen can be shown and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = 10000;
    const int runs = 5;
    QTemporaryDir dir;
    // The program folder points at the temporary directory until it is reset at the end of `main`.
    ProgramFolder::setOverride(dir.path());
    Messages::Recorder messages; // the dry run asks nothing; the import's question is answered Yes
    const RecordLayout &layout = Layouts::cliente();
    // The existing archive holds `rows` records in which only `Cliente` and `CodFisc` are set,
    // each with a unique number; all other fields stay empty.
    const ArchiveFile archive(dir.filePath(QStringLiteral("Clienti.pro")), layout);
    {
        QStringList values(layout.fieldCount());
        QFile f(archive.path());
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < rows; ++i) {
            values[layout.indexOf(QStringLiteral("Cliente"))] = QStringLiteral("Archivio %1").arg(i);
            values[layout.indexOf(QStringLiteral("CodFisc"))] = QStringLiteral("CF%1").arg(i);
            f.write(layout.encode(values));
        }
    }
    const QString csvPath = dir.filePath(QStringLiteral("clienti.csv"));
    {
        QFile f(csvPath);
        f.open(QIODevice::WriteOnly);
        f.write(sheet(rows));
    }

    std::vector<double> read, shown, checked;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const SheetTable table = SheetReader::read(csvPath);
        read.push_back(t.nsecsElapsed() / 1e6);

        // A new screen is built on every run, so each run loads the sheet from scratch.
        TfrmImportaClienti screen(nullptr);
        screen.show();
        t.restart();
        screen.load(csvPath);
        // Processing the pending events lets the screen finish its queued updates before the timer
        // is read.
        QApplication::processEvents();
        shown.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        screen.btnVerificaClick();
        QApplication::processEvents();
        checked.push_back(t.nsecsElapsed() / 1e6);
        // Only the first run prints the report: its line count and its first line.
        if (r == 0)
            std::printf("report lines %lld, %s\n", qlonglong(screen.reportLines().size()),
                        qPrintable(screen.reportLines().value(0)));
    }
    std::printf("%d rows: read %.1f ms, read and shown %.1f ms, dry run shown %.1f ms (median of %d)\n", rows,
                median(read), median(shown), median(checked), runs);
    // The 2000 ms limit is only printed next to the figure; nothing checks it.
    std::printf("read, shown and checked: %.1f ms (limit 2000 ms)\n", median(shown) + median(checked));

    // Writing: 10,000 records into an empty archive, next to the same bytes
    // written in one go and synced.
    const SheetTable table = SheetReader::read(csvPath);
    // The plan is made against an archive path that is never written, so no row of the sheet meets
    // an existing record.
    const ImportPlan plan = CustomerImport::plan(table, ColumnMapping::guessed(CustomerImport::headers(table)),
                                                 ArchiveFile(dir.filePath(QStringLiteral("vuoto.pro")), layout),
                                                 false);
    // The encoded rows of the plan, concatenated, form the yardstick for the raw write below.
    QByteArray bytes;
    for (const ConvertedRow &row : plan.rows)
        bytes += layout.encode(row.values);
    std::vector<double> raw, written;
    for (int r = 0; r < runs; ++r) {
        const QString rawPath = dir.filePath(QStringLiteral("grezzo%1.pro").arg(r));
        QElapsedTimer t;
        t.start();
        {
            QFile f(rawPath);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
            // The flush passes Qt's buffered bytes to the descriptor before `WholeFile::synced`
            // receives the handle.
            f.flush();
            WholeFile::synced(f.handle());
        }
        raw.push_back(t.nsecsElapsed() / 1e6);
        // Each run writes to a new path, and both files are removed afterwards, so every run
        // starts from an empty target.
        const ArchiveFile target(dir.filePath(QStringLiteral("importato%1.pro").arg(r)), layout);
        t.restart();
        const CustomerImport::Written w = CustomerImport::write(target, plan);
        written.push_back(t.nsecsElapsed() / 1e6);
        // A short or failed write is reported but does not stop the bench.
        if (w.records != rows || !w.failure.isEmpty())
            std::printf("write failed after %d records\n", w.records);
        QFile::remove(rawPath);
        QFile::remove(target.path());
    }
    std::printf("write %d records (%.1f MB): %.1f ms, raw write and sync %.1f ms, ratio %.2f (limit 2)\n", rows,
                bytes.size() / 1e6, median(written), median(raw), median(written) / median(raw));
    // Restores the program folder so nothing after this point sees the temporary directory.
    ProgramFolder::setOverride(QString());
    return 0;
}
