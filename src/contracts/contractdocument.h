#pragma once
// The one-page maintenance contract ("Contratto di Manutenzione"), filled
// from a contract record.
#include "report/reporttemplate.h"
#include "storage/record.h"

#include <QImage>

namespace ContractDocument {

ReportTemplate makeTemplate();

// User texts go in literally: never read as markup.
void fill(ReportTemplate &report, const Record &contract, const QImage &logo);

}
