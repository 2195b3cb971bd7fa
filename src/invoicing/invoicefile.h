#pragma once
// The FatturaPA 1.2.2 file (FPR12) of an invoice, its name as the exchange
// system wants it, and the archive of the invoices issued.
#include "invoicerules.h"

#include "storage/archivefile.h"
#include "storage/settings.h"

namespace Invoicing {

inline const QString archiveName = QStringLiteral("Fatture.pro");
inline const QString folderName = QStringLiteral("Fatture");
inline const QString &numberingSection = Settings::invoiceNumbering;
ArchiveFile archive(); // in the program folder

// The number proposed for a new invoice of `year`: the numbering's start
// plus the invoices of that year already in the archive, or the next number
// not yet given when a number typed by hand already holds it. Throws Failure.
QString nextNumber(int year);

// The sending's progressive of the archive's record `position` (from 1):
// the number in base 36, five characters ("00001", "0000A", "00010").
QString progressive(qint64 position);

// "IT" + the sender's VAT number (else its fiscal code) + "_" + 5 characters + ".xml".
QString fileName(const FirmData::Firm &firm, const QString &progressive);

// The file's bytes, UTF-8; only for an invoice check() has nothing against
// (empty otherwise). `progressive` is its ProgressivoInvio, the one of its name.
QByteArray xml(const Invoice &invoice, const FirmData::Firm &firm, const QString &progressive = QStringLiteral("00001"));

struct Outcome {
    QString path;  // the XML file written, or empty
    QString error; // what stopped it, for the user
    QString sheetNote; // "Fattura n. <number> del <date>" for the sheet's "Fattura"
};
// Checks, writes the file whole into Fatture/ beside the program, then
// appends the invoice to the archive. A failure leaves no file and the
// archive as it was, so the numbering is unchanged. A number already given
// to an invoice of the same year is refused, and no file is ever written
// over: the progressive moves past a name already in Fatture/.
Outcome create(const Invoice &invoice, const FirmData::Firm &firm);

}
