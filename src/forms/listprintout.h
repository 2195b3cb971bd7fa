#pragma once
// The printout of every list screen: a landscape page with the title, the
// list's lines unchanged in one memo that runs over pages, and the date of
// printing once at the end.
#include "report/reporttemplate.h"

#include <QDate>
#include <QStringList>

class QWidget;

namespace ListPrintout {

ReportTemplate makeTemplate(const QString &title, const QStringList &lines, const QDate &printedOn);

// Prepares and prints with the print dialog first; a printer failure is
// the caller's to report.
void print(QWidget *owner, const QString &title, const QStringList &lines);

}
