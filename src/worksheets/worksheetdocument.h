#pragma once
// The one-page work sheet ("Scheda Intervento", template repDocumento),
// filled from a work sheet record, printed, previewed or written as
// Scheda_Intervento.pdf.
#include "report/reporttemplate.h"
#include "storage/record.h"

#include <QDateTime>
#include <QImage>

struct PdfInfo;

namespace WorksheetDocument {

ReportTemplate makeTemplate();

// User texts go in literally: never read as markup.
void fill(ReportTemplate &report, const Record &sheet, const QImage &logo, const QDateTime &printedAt);

inline const QString pdfName = QStringLiteral("Scheda_Intervento.pdf");
PdfInfo pdfInfo();

}
