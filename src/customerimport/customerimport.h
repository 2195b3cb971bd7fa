#pragma once
// The import of a sheet into Clienti.pro: the dry run that converts and
// checks every row, the report of rows it yields, and the writing of the
// rows that pass, all in one visit of the archive. No widgets here.
#include "duplicates.h"
#include "importfields.h"
#include "rowconversion.h"
#include "sheettable.h"

#include <functional>

class ArchiveFile;

struct ImportPlan {
    std::vector<ConvertedRow> rows; // the data rows, the header row left out
    int imported() const;           // rows that will be written
    int skipped() const;
    int warned() const;             // written, with something to say
    // One line per note, by row number:
    // "Riga     12  avviso   Codice fiscale: «...» non supera il controllo...".
    QStringList reportLines() const;
    QString summary() const;
};

namespace CustomerImport {

// The first row of the table holds the headers.
QStringList headers(const SheetTable &table);

// The dry run. `importDuplicates`: rows that look like customers already in
// the archive are written anyway, with a warning. Throws ArchiveError when
// the archive cannot be read.
ImportPlan plan(const SheetTable &table, const ColumnMapping &mapping, const ArchiveFile &archive,
                bool importDuplicates);

struct Written {
    int records = 0;   // appended and on disk
    QString failure;   // empty when every record was written
};
// Appends the rows that pass in one visit, under the archive's lock and
// after the day's copy. `progress` hears how many are written so far. A
// failure midway keeps the records already appended, each whole.
Written write(const ArchiveFile &archive, const ImportPlan &plan,
              const std::function<void(int done, int total)> &progress = {});

}
