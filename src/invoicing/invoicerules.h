#pragma once
// What the invoice computes and what it refuses before any file is written.
#include "invoice.h"

#include "storage/firmdata.h"

#include <QtGlobal>
#include <optional>

namespace Invoicing {

// Amounts in cents; a rate in hundredths of a percent (22 % = 2200).
struct LineAmounts {
    qint64 quantityMillis;      // the quantity in thousandths
    QString unitPrice;          // net of VAT, with a point, 2 to 8 places, as the file writes it
    qint64 totalCents;          // net of VAT
    int rate;
    QString natura;
    QString description;        // trimmed
    int row = -1;               // the line of the invoice it comes from; -1 for the stamp duty's
};
struct RateSummary {
    int rate;
    QString natura;
    qint64 taxableCents, vatCents;
};
struct Totals {
    std::vector<LineAmounts> lines; // the lines that are not blank, in order
    std::vector<RateSummary> summary; // one block per rate (and Natura), in order of first use
    qint64 taxableCents = 0, vatCents = 0;
    qint64 stampCents = 0;          // 200 when the virtual stamp duty is due, else 0
    qint64 roundingCents = 0;       // Arrotondamento: the cent a VAT-inclusive total cannot be parted into
    qint64 totalCents = 0;          // ImportoTotaleDocumento
};

// With the stamp duty due, it is charged to the customer: a last line
// "Imposta di bollo" of 2,00 at 0 % (N1), counted in the total.
// Nothing when a line cannot be read; check() names it.
std::optional<Totals> totals(const Invoice &invoice, const FirmData::Firm &firm);

// The first thing the schema or the exchange system's first checks would
// reject, naming the field; `control` is the dialog's objectName of it
// (a firm's field is named by the firm screen's control), `row` the line
// for "grdRighe" (0-based, else -1).
struct Problem {
    QString control;
    int row = -1;
    QString message;
};
std::optional<Problem> check(const Invoice &invoice, const FirmData::Firm &firm);

}
