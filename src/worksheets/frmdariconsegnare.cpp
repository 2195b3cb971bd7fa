#include "frmdariconsegnare.h"

#include "frmlavoro.h"
#include "sheetlines.h"

#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QLabel>

TfrmDaRiconsegnare::TfrmDaRiconsegnare(QWidget *owner)
    : ListScreen(owner, {"frmDaRiconsegnare", " Riepilogo impianti non riconsegnati",
                         "Riepilogo impianti non riconsegnati"}) {}

// An archive that cannot be read gives the lines read so far.
void TfrmDaRiconsegnare::build(ListLines &lines) {
    if (!frmLavoro)
        return;
    ArchiveFile(frmLavoro->lblFile->text(), Layouts::lavoro()).scan([&](qint64 position, const char *record) {
        const SheetSummary sheet = SheetSummary::fromRecord(record);
        if (SheetLines::notReturned(sheet))
            lines.push_back({SheetLines::line(sheet), position});
    });
}

// The line's own record, even when two sheets give the same line.
void TfrmDaRiconsegnare::open(const ListLine &line) {
    try {
        if (frmLavoro)
            frmLavoro->loadRecord(line.position);
    } catch (const ArchiveError &) {
        // the list closes without loading anything
    }
}
