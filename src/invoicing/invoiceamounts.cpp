/*
 * Integer fixed-point arithmetic for invoice amounts. read() turns typed text into scaled
 * integers, and vat(), fromGross() and spread() compute on them. All of these round through
 * roundedDiv over 128-bit intermediates. withPoint() and centsWithComma() write the results back
 * as text, with no floating point at any step.
 */
#include "invoiceamounts.h"

#include "forms/amount.h"
#include "platform/text.h"

namespace Invoicing::Amounts {

namespace {
qint64 power10(int n) {
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}
}

std::optional<qint64> read(const QString &text, int places) {
    if (Text::trimmed(text).isEmpty())
        return std::nullopt;
    // The canonical text: optional minus, digits, comma, two to four places.
    const std::optional<QString> canonical = Amount::read(text);
    if (!canonical || canonical->contains(u'E') || canonical->startsWith(u'-'))
        return std::nullopt;
    const int comma = int(canonical->indexOf(u','));
    const QString whole = canonical->left(comma);
    // The decimals are padded to four places and cut there. With places 2, "12,5" gives 12 * 100 +
    // 50 = 1250, while "1,255" leaves "50" beyond the places and is refused.
    const QString fraction = (canonical->mid(comma + 1) + QStringLiteral("0000")).left(4);
    if (whole.size() > 11 || fraction.mid(places).toInt() != 0)
        return std::nullopt;
    return whole.toLongLong() * power10(places) + fraction.left(places).toLongLong();
}

qint64 roundedDiv(__int128 n, __int128 d) {
    const __int128 q = n / d, r = n % d;
    // Rounding is half away from zero: 5 / 3 gives 2 and -7 / 2 gives -4.
    if (2 * (r < 0 ? -r : r) >= d)
        return qint64(n < 0 ? q - 1 : q + 1);
    return qint64(q);
}

QString withPoint(qint64 value, int places, int minPlaces) {
    const qint64 unit = power10(places);
    const qint64 magnitude = value < 0 ? -value : value;
    QString fraction = QStringLiteral("%1").arg(magnitude % unit, places, 10, QLatin1Char('0'));
    // With places 3 and minPlaces 2, 125 becomes "0.125" and 1500 becomes "1.50".
    while (fraction.size() > minPlaces && fraction.endsWith(u'0'))
        fraction.chop(1);
    return (value < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / unit)
           + (fraction.isEmpty() ? QString() : u'.' + fraction);
}

QString centsWithComma(qint64 c) { return cents(c).replace(u'.', u','); }

qint64 vat(qint64 taxableCents, int rate) { return roundedDiv(__int128(taxableCents) * rate, 10000); }

Parting fromGross(qint64 grossCents, int rate) {
    // Gross 12200 at 2200 guesses 10000, whose VAT of 2200 adds back exactly. Gross 3 cents at 22
    // % fits no step, so the result is taxable 2, VAT 0 and rest 1.
    const qint64 guess = roundedDiv(__int128(grossCents) * 10000, 10000 + rate);
    // The parting, when there is one, lies within a cent or two of the guess.
    for (const qint64 step : {0, -1, 1, -2, 2}) {
        const qint64 taxable = guess + step;
        if (taxable + vat(taxable, rate) == grossCents)
            return {taxable, vat(taxable, rate), 0};
    }
    const qint64 v = vat(guess, rate);
    return {guess, v, grossCents - guess - v};
}

std::vector<qint64> spread(qint64 total, const std::vector<qint64> &weights) {
    std::vector<qint64> shares(weights.size(), 0);
    __int128 sum = 0;
    for (const qint64 w : weights)
        sum += w;
    // No weights give an empty vector.
    if (weights.empty())
        return shares;
    if (sum == 0) {
        shares.back() = total;
        return shares;
    }
    // Each share is the step between the rounded running totals, so the
    // shares add up whatever the rounding, and none goes below zero.
    __int128 running = 0;
    qint64 before = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // Total 100 with weights 1, 1, 1 gives running totals 33, 67 and 100, so the shares are
        // 33, 34 and 33.
        const qint64 upTo = roundedDiv(running * total, sum);
        shares[i] = upTo - before;
        before = upTo;
    }
    return shares;
}

}
