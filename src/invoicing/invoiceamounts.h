#pragma once
// The exact arithmetic of an invoice: amounts in whole units of a power of
// ten (cents, ten-thousandths of a euro, thousandths of a unit), read by the
// program's amount rule and written with a point, never through binary
// floating point.
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace Invoicing::Amounts {

// The largest amount the file's fields hold: eleven digits before the point.
constexpr qint64 maxCents = 9999999999999;

// A typed amount in units of 10^-places (places up to 4); nothing when the text
// is blank, does not read as an amount, is below zero, has more places or
// more than eleven digits before the comma.
std::optional<qint64> read(const QString &text, int places);

// n / d rounded half away from zero; d above zero.
qint64 roundedDiv(__int128 n, __int128 d);

// `value` in units of 10^-places, with a point and no fewer than `minPlaces`
// places: trailing zeros beyond them are dropped ("1.50", "0.125", "-3.00").
QString withPoint(qint64 value, int places, int minPlaces = 2);
inline QString cents(qint64 c) { return withPoint(c, 2); }
// Two places and a comma, as the archives keep amounts ("122,00").
QString centsWithComma(qint64 c);

// A rate in hundredths of a percent (22 % is 2200): the VAT on a taxable amount, rounded to the cent.
qint64 vat(qint64 taxableCents, int rate);

// A gross amount parted into taxable and VAT with taxable + vat(taxable) equal
// to it. Some grosses have no such parting (the VAT's rounding skips them):
// then the nearest taxable, and `rest` is the cent left over.
struct Parting {
    qint64 taxable, vat, rest;
};
Parting fromGross(qint64 grossCents, int rate);

// `total` shared out in proportion to `weights` (none below zero), each share
// rounded so that the shares add up to `total` exactly; a weight of zero gets
// nothing. All weights zero: everything on the last.
std::vector<qint64> spread(qint64 total, const std::vector<qint64> &weights);

}
