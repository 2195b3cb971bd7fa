#include "invoicerules.h"

namespace Invoicing {

std::optional<Totals> totals(const Invoice &, const FirmData::Firm &) { return std::nullopt; }

std::optional<Problem> check(const Invoice &, const FirmData::Firm &) { return std::nullopt; }

}
