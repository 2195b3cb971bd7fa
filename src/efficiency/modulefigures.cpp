/*
 * Derives a module's figures from the readings stored in the record. moduleFigures sums each
 * quantity exactly over the readings and turns the sums into rounded means and the corrected CO.
 * It then checks them against the legal minimum, taken from the record's generator data, and
 * against the CO limit.
 */
#include "modulefigures.h"

#include "decimals.h"
#include "legalrules.h"
#include "platform/dates.h"
#include "storage/recordlayout.h"

namespace Efficiency {

std::optional<qint64> minimumEfficiency(const Record &record) {
    const std::optional<Generator> type = generator(record["TipoGeneratore"]);
    const std::optional<qint64> power = Decimals::read(record["PotenzaUtile"]);
    // An unknown generator text or an unreadable power leaves no minimum; an unreadable date is
    // turned away by the other overload.
    if (!type || !power)
        return std::nullopt;
    return minimumEfficiency(*type, Dates::parse(record["DataInstallazione"]), *power);
}

bool moduleUsed(const Record &record, int module) {
    for (int r = 1; r <= readings; ++r)
        for (int q = 0; q < quantities; ++q)
            if (!value(record, readingField(module, r, Quantity(q))).isEmpty())
                return true;
    return false;
}

std::optional<ModuleFigures> moduleFigures(const Record &record, int module) {
    std::array<qint64, quantities> sums{};
    for (int r = 1; r <= readings; ++r)
        for (int q = 0; q < quantities; ++q) {
            const std::optional<qint64> v = Decimals::read(value(record, readingField(module, r, Quantity(q))));
            // A single blank or unreadable reading drops the whole module.
            if (!v)
                return std::nullopt;
            sums[size_t(q)] += *v;
        }
    ModuleFigures f;
    f.module = module;
    for (int q = 0; q < quantities; ++q)
        f.mean[size_t(q)] = Decimals::roundedDiv(sums[size_t(q)], readings * (Decimals::unit / 100));
    // CO x 21 / (21 - O2) from the exact sums of the readings, rounded once:
    // sumCO/3 x 21 / (21 - sumO2/3) = sumCO x 21 / (63 - sumO2).
    const qint64 denominator = 21 * readings * Decimals::unit - sums[O2];
    // Example: 3 % O2 and 100 ppm CO in each reading give sums of 9 and 300, so 300 × 21 × 100 /
    // (63 − 9) = 11667 cents, 116.67 ppm. A mean O2 of 21 % or more leaves no positive
    // denominator, and both CO figures stay empty.
    if (denominator > 0)
        f.correctedCO = Decimals::roundedDiv(sums[CO] * 21 * 100, denominator);
    f.compared = f.mean[Rendimento] + uncertaintyCents;
    f.minimum = minimumEfficiency(record);
    if (f.minimum)
        f.efficiencyMet = f.compared >= *f.minimum;
    if (f.correctedCO)
        f.coWithinLimit = *f.correctedCO <= coLimitCents;
    return f;
}

std::vector<ModuleFigures> allModuleFigures(const Record &record) {
    std::vector<ModuleFigures> all;
    for (int m = 1; m <= modules; ++m)
        if (const auto f = moduleFigures(record, m))
            all.push_back(*f);
    return all;
}

QString outcomeText(const std::optional<bool> &outcome) {
    if (!outcome)
        return {};
    return *outcome ? QStringLiteral("S\u00EC") : QStringLiteral("No");
}

}
