/*
 * Reads typed measures into whole ten-thousandths and turns cents back into text. read relies on
 * the canonical form that Amount::read returns; roundedDiv supplies the rounding behind toCents.
 */
#include "decimals.h"

#include "forms/amount.h"
#include "platform/text.h"

namespace Efficiency::Decimals {

std::optional<qint64> read(const QString &text) {
    if (Text::trimmed(text).isEmpty())
        return std::nullopt;
    const std::optional<QString> canonical = Amount::read(text);
    // An exponent form is refused rather than scaled.
    if (!canonical || canonical->contains(u'E'))
        return std::nullopt;
    // The canonical text: optional minus, digits, comma, two to four decimals.
    QString t = *canonical;
    const bool negative = t.startsWith(u'-');
    if (negative)
        t.remove(0, 1);
    const int comma = int(t.indexOf(u','));
    const QString whole = t.left(comma);
    if (whole.size() > 9) // no analyser or boiler reads more; keeps the products in range
        return std::nullopt;
    // The decimals are padded, then cut to four places: "89,95" gives whole "89" and fraction
    // "9500", so the value is 89 × 10000 + 9500 = 899500.
    const QString fraction = (t.mid(comma + 1) + QStringLiteral("0000")).left(4);
    const qint64 value = whole.toLongLong() * unit + fraction.toLongLong();
    return negative ? -value : value;
}

qint64 roundedDiv(qint64 n, qint64 d) {
    const qint64 q = n / d, r = n % d;
    // This rounds half away from zero. For n = -15 and d = 10: q = -1 and r = -5; 2 × 5 ≥ 10, so
    // the result is -2.
    if (2 * (r < 0 ? -r : r) >= d)
        return n < 0 ? q - 1 : q + 1;
    return q;
}

namespace {
QString withSeparator(qint64 cents, QChar separator) {
    const qint64 magnitude = cents < 0 ? -cents : cents;
    // The sign is written apart from the magnitude, so -5 cents gives "-0,05" and not "0,-5".
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + separator
           + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}
}

QString cents(qint64 cents) { return withSeparator(cents, u','); }
QString centsWithPoint(qint64 cents) { return withSeparator(cents, u'.'); }

}
