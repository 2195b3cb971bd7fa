#pragma once
// The customer sheet ("SCHEDA ANAGRAFICA CLIENTE", template repScheda): the
// customer and installation of a record on one page, previewed, printed or
// written as Cliente.pdf.
#include "report/reporttemplate.h"
#include "storage/record.h"

#include <QDateTime>

class QWidget;

namespace CustomerSheet {

ReportTemplate makeTemplate();
void fill(ReportTemplate &sheet, const Record &customer, const QDateTime &printedAt);

// Failures of the printer or the file are the caller's to report.
void preview(QWidget *owner, const Record &customer);
void print(QWidget *owner, const Record &customer);
// Writes Cliente.pdf beside the program, then offers to open it.
void exportPdf(QWidget *owner, const Record &customer);

}
