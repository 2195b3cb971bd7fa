#pragma once
// The one-page maintenance contract ("Contratto di Manutenzione"), filled
// from what the contract card shows.
#include "report/reporttemplate.h"

#include <QImage>
#include <functional>

namespace ContractDocument {

ReportTemplate makeTemplate();

// `field` gives the card's text of a record field by its name ("Ditta"),
// trimmed. User texts go in literally: never read as markup.
void fill(ReportTemplate &report, const std::function<QString(const char *)> &field, const QImage &logo);

}
