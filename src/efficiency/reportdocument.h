#pragma once
// The printed check report on the lines of the national model "Rapporto di
// controllo di efficienza energetica tipo 1 (gruppi termici)": two A4 pages,
// the six sections in order, the answers as ticked boxes, one row per module
// with the means and the computed values, and the two signature boxes.
#include "report/reporttemplate.h"
#include "storage/firmdata.h"
#include "storage/record.h"

#include <QImage>

struct PdfInfo;

namespace ReportDocument {

// User texts go in literally: never read as markup.
ReportTemplate make(const Record &report, const FirmData::Firm &firm, const QImage &logo);

inline const QString pdfName = QStringLiteral("Rapporto_Efficienza.pdf");
// The title's object, centred on the page.
inline const QString titleName = QStringLiteral("txtTitolo");
PdfInfo pdfInfo();

}
