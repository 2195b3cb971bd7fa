/*
 * Turns the card's list texts into generator types and applies the two legal tables. formula picks
 * the constants of a + b log Pn by generator type and installation date, and minimumEfficiency
 * evaluates them in cents. checkIntervalYears and nextCheck give when the next check falls.
 */
#include "legalrules.h"

#include "decimals.h"
#include "platform/text.h"

#include <cmath>

namespace Efficiency {

const QStringList &generatorItems() {
    static const QStringList items = {QStringLiteral("Standard"), QStringLiteral("A bassa temperatura"),
                                      QStringLiteral("A gas a condensazione"), QStringLiteral("Ad aria calda")};
    return items;
}

const QStringList &fuelItems() {
    static const QStringList items = {QStringLiteral("Gas naturale"), QStringLiteral("GPL"),
                                      QStringLiteral("Gasolio"), QStringLiteral("Olio combustibile"),
                                      QStringLiteral("Biomassa"), QStringLiteral("Altro")};
    return items;
}

std::optional<Generator> generator(const QString &text) {
    const QString t = Text::trimmed(text);
    // Read in step with generatorItems: the i-th text maps to the i-th type, so the two must keep
    // the same order and count.
    const Generator types[] = {Generator::Standard, Generator::LowTemperature, Generator::GasCondensing,
                               Generator::HotAir};
    for (int i = 0; i < generatorItems().size(); ++i)
        if (t.compare(generatorItems()[i], Qt::CaseInsensitive) == 0)
            return types[i];
    return std::nullopt;
}

namespace {
// a + b log Pn, with a in cents and b in tenths.
struct Formula {
    qint64 constantCents;
    int logTenths;
};

Formula formula(Generator type, const QDate &installed) {
    // Each bound date belongs to the later period, since the comparisons are strict. Hot air is
    // decided first, then the date before the type. Between 1993 and 1998 every other type shares
    // one formula.
    const QDate law1993(1993, 10, 29), from1998(1998, 1, 1), from2005(2005, 10, 8);
    if (type == Generator::HotAir)
        return installed < law1993 ? Formula{7700, 20} : Formula{8000, 20};
    if (installed < law1993)
        return {8200, 20};
    if (installed < from1998)
        return {8400, 20};
    if (installed < from2005) {
        switch (type) {
        case Generator::LowTemperature:
            return {8750, 15};
        case Generator::GasCondensing:
            return {9100, 10};
        default:
            return {8400, 20};
        }
    }
    return type == Generator::GasCondensing ? Formula{8900, 20} : Formula{8700, 20};
}
}

std::optional<qint64> minimumEfficiency(Generator type, const QDate &installed, qint64 usefulPowerUnits) {
    if (!installed.isValid() || usefulPowerUnits <= 0)
        return std::nullopt;
    const qint64 capped = qMin(usefulPowerUnits, 400 * Decimals::unit);
    const Formula f = formula(type, installed);
    // Dividing by Decimals::unit turns the stored power into kW for the log. Example: Standard
    // installed in 2000 at 24 kW takes {8400, 20}; 20 × 10 × log10 24 = 276.04 rounds to 276, so
    // the minimum is 8676 cents, 86.76 %.
    const double logPn = std::log10(double(capped) / double(Decimals::unit));
    // The only inexact step: the log term, rounded to the cent here, once.
    return f.constantCents + std::llround(f.logTenths * 10 * logPn);
}

bool isGaseousFuel(const QString &fuel) {
    const QString t = Text::trimmed(fuel).toLower();
    // These are prefixes of the lowered text, so "Gas naturale (metano)" counts as gas. "Gasolio"
    // matches none of them and takes the liquid intervals.
    for (const char *gas : {"gas naturale", "metano", "gpl", "g.p.l.", "propano", "butano", "gas di città"})
        if (t.startsWith(QString::fromUtf8(gas)))
            return true;
    return false;
}

int checkIntervalYears(const QString &fuel, qint64 usefulPowerUnits) {
    // Example: natural gas at 24 kW gives 4 years and at 120 kW 2; gasolio at 24 kW gives 2 and at
    // 120 kW 1.
    if (usefulPowerUnits < 10 * Decimals::unit)
        return 0;
    const bool large = usefulPowerUnits >= 100 * Decimals::unit;
    if (isGaseousFuel(fuel))
        return large ? 2 : 4;
    return large ? 1 : 2;
}

QDate nextCheck(const QDate &last, int years) {
    if (!last.isValid() || years <= 0)
        return {};
    return last.addYears(years);
}

}
