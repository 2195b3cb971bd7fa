#pragma once
// The courtesy copy of an invoice ("Copia di cortesia"): an A4 print of
// what the FatturaPA file holds, saying that the file sent through the
// exchange system is the invoice that counts. The firm's logo and data, the
// customer, the lines, the VAT summary, the stamp duty, the total and the
// payment terms.
#include "invoicerules.h"

#include "report/reporttemplate.h"

#include <QImage>

struct PdfInfo;

namespace InvoiceDocument {

// User texts go in literally: never read as markup. Throws Failure when a
// line cannot be read (the dialog checks the invoice first).
ReportTemplate make(const Invoicing::Invoice &invoice, const FirmData::Firm &firm, const QImage &logo);

// "Fattura_2026-15.pdf": the number with what a file name cannot hold made "-".
QString pdfName(const QString &number);
PdfInfo pdfInfo(const Invoicing::Invoice &invoice);

// Cents as the program writes amounts: "1234,56".
QString money(qint64 cents);

}
