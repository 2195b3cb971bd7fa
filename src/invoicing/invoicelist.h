#pragma once
// The invoices issued as the list "Fatture emesse" shows them, and the way
// back from an invoice to the work sheet it came from. No widgets here.
#include "forms/listlines.h"
#include "storage/archivefile.h"

namespace InvoiceList {

struct Listing {
    ListLines lines;             // newest first: by date, then the later recorded first
    int count = 0;
    QString taxable, vat, total; // sums of the amounts that read
    int unreadable = 0;          // invoices with an amount that does not read, left out of the sums
};

// One line: number, date, customer, the total, the taxable amount and the
// VAT, fiscal code or VAT number, the work sheet and the file name.
QString line(const RecordLayout &layout, const char *record);
// A landscape page holds about 160 characters: the printout leaves out the
// file name, which closes the line.
constexpr int printWidth = 153;
QString printed(const QString &line);
// Every invoice of the archive; blank records (a hole in a damaged file)
// are no invoice. Throws ArchiveError.
Listing build(const ArchiveFile &archive);
// The foot of the list and of its printout.
QString footer(const Listing &listing);

struct SheetRef {
    QString number;
    QString year;
};
SheetRef sheetOf(const ArchiveFile &archive, qint64 position);
// The first work sheet numbered `number` in the yearly archive, or 0 when
// there is none. Throws ArchiveError.
qint64 sheetPosition(const ArchiveFile &sheets, const QString &number);

}
