/*
 * Builds a dry-run plan of an import, reports on it and writes it. plan reads the archive once
 * into a DuplicateIndex, converts every data row after the header, and adds a skip or warning note
 * to rows matching existing customers. The ImportPlan counters and report lines are recomputed
 * from the rows' notes on each call. write opens one writing visit and appends the passing records
 * in batches. If an append fails, it trims any half-written record and counts the whole ones
 * added.
 */
#include "customerimport.h"

#include "forms/listlines.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QFile>

// This is recounted on every call by a pass over the rows. skipped() is derived from it, so the
// two never disagree.
int ImportPlan::imported() const {
    int n = 0;
    for (const ConvertedRow &r : rows)
        n += !r.skipped();
    return n;
}

int ImportPlan::skipped() const { return int(rows.size()) - imported(); }

int ImportPlan::warned() const {
    int n = 0;
    for (const ConvertedRow &r : rows)
        n += r.warned();
    return n;
}

// Each note gives its own line, so a row with two notes appears twice. arg(r.number, 6)
// right-aligns the number in six places, e.g. row 12 becomes "    12".
QStringList ImportPlan::reportLines() const {
    QStringList lines;
    for (const ConvertedRow &r : rows)
        for (const RowNote &n : r.notes)
            lines << QStringLiteral("Riga %1  %2 %3%4")
                         .arg(r.number, 6)
                         .arg(ListText::column(n.severity == RowNote::Skip ? QStringLiteral("saltata")
                                                                           : QStringLiteral("avviso"),
                                               8))
                         .arg(n.field.isEmpty() ? QString() : n.field + QStringLiteral(": "))
                         .arg(ListText::oneLine(n.text));
    return lines;
}

QString ImportPlan::summary() const {
    return QStringLiteral("Righe lette: %1 - da importare: %2 (con avvisi: %3) - saltate: %4")
        .arg(rows.size())
        .arg(imported())
        .arg(warned())
        .arg(skipped());
}

namespace {

// A record cut short by the failure is cut off, so the archive ends with a
// whole record. Done through a handle of its own while the visit still holds
// the lock: the lock belongs to the visit's handle, and closing this one
// leaves it in place.
void cutPartialRecord(const QString &path, qint64 wholeBytes) {
    // The file is opened read-write only to be resized. If it cannot be opened, or is no longer
    // than wholeBytes, nothing changes.
    QFile file(path);
    if (file.open(QIODevice::ReadWrite) && file.size() > wholeBytes)
        file.resize(wholeBytes);
}

}

namespace CustomerImport {

QStringList headers(const SheetTable &table) {
    return table.rows.empty() ? QStringList() : table.rows.front().cells;
}

ImportPlan plan(const SheetTable &table, const ColumnMapping &mapping, const ArchiveFile &archive,
                bool importDuplicates) {
    const DuplicateIndex index = DuplicateIndex::of(archive);
    ImportPlan plan;
    // Row 0 is the header, so n table rows give n - 1 plan rows. The guard keeps the unsigned
    // size() - 1 from wrapping on an empty table.
    if (table.rows.size() > 1)
        plan.rows.reserve(table.rows.size() - 1);
    for (size_t i = 1; i < table.rows.size(); ++i) {
        ConvertedRow row = RowConversion::convert(table.rows[i], mapping);
        if (!row.skipped()) {
            const DuplicateIndex::Match m = index.find(row.values);
            // A position of 0 means no match. The skip note is prepended so it leads the row's
            // notes, while a warning goes after the conversion notes.
            if (m.position > 0) {
                const QString where =
                    QStringLiteral("Cliente gi\u00E0 in archivio (scheda n. %1, %2)").arg(m.position).arg(m.reason);
                if (importDuplicates)
                    row.notes.append({RowNote::Warning, QString(), where + QStringLiteral(": importata comunque")});
                else
                    row.notes.prepend({RowNote::Skip, QString(), where + QStringLiteral(": la riga non viene importata")});
            }
        }
        plan.rows.push_back(std::move(row));
    }
    return plan;
}

Written write(const ArchiveFile &archive, const ImportPlan &plan,
              const std::function<void(int, int)> &progress) {
    constexpr int kBatch = 256; // records to a write: one call each, not one a record
    const int size = archive.layout().recordSize();
    const int total = plan.imported();
    Written out;
    try {
        ArchiveVisit visit = archive.open(ArchiveVisit::Writing);
        // This is the count before writing. After a failure, the count on disk minus this one
        // gives how many records of this import were kept.
        const qint64 before = visit.count();
        QByteArray batch;
        batch.reserve(qsizetype(kBatch) * size);
        int pending = 0;
        try {
            for (const ConvertedRow &row : plan.rows) {
                if (row.skipped())
                    continue;
                batch += row.record;
                // The second test flushes the last, shorter batch. With 600 rows to write, the
                // batches hold 256, 256 and finally 88, once 512 + 88 reaches 600.
                if (++pending == kBatch || out.records + pending == total) {
                    visit.appendAll(batch);
                    out.records += pending;
                    batch.clear();
                    pending = 0;
                    if (progress)
                        progress(out.records, total);
                }
            }
        } catch (const ArchiveError &e) {
            // The file is cut at the count of whole records times the record size. This drops
            // whatever part of a record the failed append left behind.
            out.failure = e.text();
            const qint64 whole = visit.count();
            cutPartialRecord(archive.path(), whole * size);
            out.records = int(whole - before);
        }
        // close is reached on both the normal and the failed path. An error from open or close
        // lands in the outer handler, which keeps any earlier failure text.
        visit.close();
    } catch (const ArchiveError &e) {
        if (out.failure.isEmpty())
            out.failure = e.text();
    }
    return out;
}

}
