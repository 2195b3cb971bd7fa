#pragma once
// The rules of DPR 74/2013 the check report applies: the minimum combustion
// efficiency of Allegato B and the periodicity of Allegato A. Powers are in
// kW and efficiencies in percent, both as exact decimals (Decimals).
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace Efficiency {

enum class Generator { Standard, LowTemperature, GasCondensing, HotAir };

// The items of the card's lists, in their order.
const QStringList &generatorItems();
const QStringList &fuelItems();

// The generator type of the list's text (letter case and blanks aside);
// nothing for a text the list does not hold.
std::optional<Generator> generator(const QString &text);

// Allegato B: the legal minimum in cents of a percent, the log of the
// useful power capped at 400 kW rounded to the cent once. Nothing without a
// valid installation date or a power above zero.
std::optional<qint64> minimumEfficiency(Generator type, const QDate &installed, qint64 usefulPowerUnits);

// Allegato A: years between two checks by fuel and useful power; 0 below
// 10 kW, where no report is due. A fuel the rule does not name as gas is
// taken as liquid or solid, the shorter interval.
int checkIntervalYears(const QString &fuel, qint64 usefulPowerUnits);
bool isGaseousFuel(const QString &fuel);
// The next check after one made on `last`; invalid when none is due.
QDate nextCheck(const QDate &last, int years);

}
