#pragma once
// Exact decimals of the readings and of what is computed from them: a text
// is read by the amount rule, worked in whole ten-thousandths and shown with
// two places, never through binary floating point.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Efficiency::Decimals {

constexpr qint64 unit = 10000; // ten-thousandths in one

// The value in ten-thousandths; nothing when the text is blank, does not
// read as an amount or is too large to be a measure.
std::optional<qint64> read(const QString &text);

// n / d rounded half away from zero; d must be above zero.
qint64 roundedDiv(qint64 n, qint64 d);
inline qint64 toCents(qint64 units) { return roundedDiv(units, unit / 100); }

// Two places, as the card and the report show them ("89,95") and as the
// cadastre file writes them ("89.95").
QString cents(qint64 cents);
QString centsWithPoint(qint64 cents);

}
