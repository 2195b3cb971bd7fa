#pragma once
// What the report computes from a module's three readings: the means, the
// CO corrected to 0 % O2, the efficiency compared with the legal minimum
// and the two outcomes. Values in cents, exact (see Decimals).
#include "reportrecord.h"

#include <array>
#include <optional>

namespace Efficiency {

struct ModuleFigures {
    int module = 0;
    std::array<qint64, quantities> mean{}; // cents; by Quantity
    std::optional<qint64> correctedCO;     // ppm in cents; nothing at 21 % O2
    qint64 compared = 0;                   // mean efficiency plus the 2 points of UNI 10389-1
    std::optional<qint64> minimum;         // the legal minimum, when the generator's data allow
    std::optional<bool> efficiencyMet;     // compared >= minimum
    std::optional<bool> coWithinLimit;     // corrected CO <= 1.000 ppm
};

constexpr qint64 uncertaintyCents = 200;
constexpr qint64 coLimitCents = 100000;

// The legal minimum for the generator the record describes.
std::optional<qint64> minimumEfficiency(const Record &record);

// True when some reading of the module was typed.
bool moduleUsed(const Record &record, int module);
// The figures of a module whose eighteen readings all read as numbers.
std::optional<ModuleFigures> moduleFigures(const Record &record, int module);
// Those of every complete module, in order.
std::vector<ModuleFigures> allModuleFigures(const Record &record);

// "Sì", "No", or blank when it cannot be said.
QString outcomeText(const std::optional<bool> &outcome);

}
