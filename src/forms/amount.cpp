/*
 * Reads amounts written with a decimal comma as exact decimals: a digit string, a sign and a power
 * of ten. It writes them back in a canonical text with two to four decimals. read() trims, parses
 * and formats; normalised() turns unreadable text into "0,00". fieldValue() also refuses
 * negatives, exponent forms and texts longer than the field. Sum keeps a running total the same
 * way, as a digit string with a sign and a shared exponent. It aligns the exponents, then adds or
 * subtracts the magnitudes, so no binary floating point is involved.
 */
#include "amount.h"

#include "platform/text.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// An exact decimal: value = digits × 10^exponent (digits without sign).
struct Decimal {
    bool negative = false;
    QString digits; // no leading zeros; empty means zero
    int exponent = 0;
};

void stripLeadingZeros(QString &digits) {
    int i = 0;
    while (i < digits.size() && digits[i] == u'0')
        ++i;
    digits.remove(0, i);
}

bool parse(const QString &text, Decimal *out) {
    // Optional sign, digits with one optional comma (at least one digit in
    // all), optional exponent. Blanks at the ends were trimmed already.
    static const QRegularExpression pattern(
        QStringLiteral("^([+-]?)(\\d*)(?:,(\\d*))?(?:[eE]([+-]?\\d+))?$"));
    const auto m = pattern.match(text);
    // A lone sign or a lone comma is refused, while "5," and ",5" are read.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    bool ok = true;
    const int exp = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt(&ok);
    // The bound keeps the exponent arithmetic and the zero padding small. An exponent too large
    // for int makes toInt fail.
    if (!ok || exp > 4000 || exp < -4000)
        return false;
    out->negative = m.captured(1) == QLatin1String("-");
    out->digits = m.captured(2) + m.captured(3);
    // "12,345e2" gives the digits "12345" and the exponent 2−3 = −1, that is 1234,5.
    out->exponent = exp - int(m.captured(3).size());
    stripLeadingZeros(out->digits);
    return true;
}

// Adds one to the decimal digit string (no sign), carrying leftwards.
QString incremented(QString digits) {
    int i = int(digits.size()) - 1;
    // Trailing nines become zeros: "199" gives "200", and "99" gives "100" through the prepend.
    while (i >= 0 && digits[i] == u'9')
        digits[i--] = u'0';
    if (i < 0)
        digits.prepend(u'1');
    else
        digits[i] = QChar(digits[i].unicode() + 1);
    return digits;
}

// Keeps digits down to 10^minExponent, rounding half away from zero.
void roundTo(Decimal &d, int minExponent) {
    if (d.exponent >= minExponent)
        return;
    // With digits "123456" and exponent −6 rounded to −4, two digits drop. The first dropped
    // digit, '5', rounds "1234" up to "1235". If more digits drop than exist, the value is below
    // half a step and becomes zero.
    const int drop = minExponent - d.exponent;
    if (drop > d.digits.size()) {
        d.digits.clear();
    } else {
        const bool up = d.digits[d.digits.size() - drop] >= u'5';
        d.digits.chop(drop);
        if (up)
            d.digits = incremented(d.digits);
    }
    d.exponent = minExponent;
    stripLeadingZeros(d.digits);
}

void dropTrailingZeros(Decimal &d) {
    while (!d.digits.isEmpty() && d.digits.endsWith(u'0')) {
        d.digits.chop(1);
        ++d.exponent;
    }
}

// The general number format: at most 15 significant digits, no trailing
// zeros, exponent form only for more than 15 integer digits.
QString generalFormat(Decimal d) {
    dropTrailingZeros(d);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    // Over 15 significant digits, rounds at the fifteenth from the top, then drops any new
    // trailing zeros.
    if (d.digits.size() > 15) {
        roundTo(d, d.exponent + int(d.digits.size()) - 15);
        dropTrailingZeros(d);
    }
    const QString sign = d.negative ? QStringLiteral("-") : QString();
    const int integerDigits = int(d.digits.size()) + d.exponent;
    // Digits "12" with exponent 15 give 17 integer digits and the text "1,2E16".
    if (integerDigits > 15) {
        const QString mantissa = d.digits.size() > 1 ? d.digits.left(1) + u',' + d.digits.mid(1) : d.digits;
        return sign + mantissa + QStringLiteral("E") + QString::number(integerDigits - 1);
    }
    if (d.exponent >= 0)
        return sign + d.digits + QString(d.exponent, u'0');
    // Digits "5" with exponent −3 give −2 integer digits and the text "0,005".
    if (integerDigits <= 0)
        return sign + QStringLiteral("0,") + QString(-integerDigits, u'0') + d.digits;
    // Digits "12345" with exponent −2 give "123,45".
    return sign + d.digits.left(integerDigits) + u',' + d.digits.mid(integerDigits);
}

// The canonical text of an exact decimal: four decimals at most, two at least.
QString canonical(Decimal d) {
    roundTo(d, -4);
    if (d.digits.isEmpty())
        d.negative = false; // -0,00004 rounds to plain zero
    QString r = generalFormat(d);
    // "3" becomes "3,00"; "2,5" gets a second decimal below, giving "2,50".
    if (!r.contains(u','))
        r += QStringLiteral(",00");
    if (r.size() >= 2 && r.at(r.size() - 2) == u',')
        r += u'0';
    return r;
}

// Magnitudes as digit strings without leading zeros, most significant first.
int compareMagnitude(const std::string &a, const std::string &b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

std::string addMagnitude(const std::string &a, const std::string &b) {
    // One extra digit holds the final carry; the caller trims the leading zero.
    std::string r(std::max(a.size(), b.size()) + 1, '0');
    int carry = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int s = da + db + carry;
        r[r.size() - 1 - i] = char('0' + s % 10);
        carry = s / 10;
    }
    return r;
}

// a - b with a >= b.
std::string subtractMagnitude(const std::string &a, const std::string &b) {
    // With a ≥ b the last borrow is zero, so the result stays non-negative; leading zeros are
    // trimmed by the caller.
    std::string r(a.size(), '0');
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = d < 0;
        r[r.size() - 1 - i] = char('0' + (d + 10) % 10);
    }
    return r;
}

void trimLeadingZeros(std::string &digits) {
    const size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
}

} // namespace

namespace Amount {

// Unreadable text becomes zero; blank text already reads as "0,00".
QString normalised(const QString &text) { return read(text).value_or(QStringLiteral("0,00")); }

std::optional<QString> read(const QString &text) {
    const QString t = Text::trimmed(text);
    if (t.isEmpty())
        return QStringLiteral("0,00");
    Decimal d;
    if (!parse(t, &d))
        return std::nullopt;
    return canonical(d);
}

bool Sum::add(const QString &text) {
    const QString t = Text::trimmed(text);
    if (t.isEmpty())
        return true;
    Decimal d;
    if (!parse(t, &d))
        return false;
    // A zero term is skipped so that it does not change the shared exponent.
    if (d.digits.isEmpty())
        return true;
    std::string term = d.digits.toStdString();
    // Align both on the smaller exponent.
    if (m_digits.empty()) {
        m_exponent = d.exponent;
    } else if (d.exponent < m_exponent) {
        m_digits.append(size_t(m_exponent - d.exponent), '0');
        m_exponent = d.exponent;
    }
    // Running total "125" (1,25) plus "3" at exponent −1 pads the term to "30", giving "155", that
    // is 1,55.
    term.append(size_t(d.exponent - m_exponent), '0');
    // With different signs, the smaller magnitude is taken from the larger, and the total takes
    // the larger's sign.
    if (m_digits.empty() || m_negative == d.negative) {
        m_digits = addMagnitude(m_digits, term);
        m_negative = d.negative;
    } else if (compareMagnitude(m_digits, term) >= 0) {
        m_digits = subtractMagnitude(m_digits, term);
    } else {
        m_digits = subtractMagnitude(term, m_digits);
        m_negative = d.negative;
    }
    trimLeadingZeros(m_digits);
    // A total that cancels to zero is kept positive, so it never prints as a negative zero.
    if (m_digits.empty())
        m_negative = false;
    return true;
}

// An empty total has no digits and formats as "0,00".
QString Sum::total() const {
    Decimal d;
    d.negative = m_negative;
    d.digits = QString::fromStdString(m_digits);
    d.exponent = m_exponent;
    return canonical(d);
}

std::optional<QString> fieldValue(const QString &text, int maxLength) {
    const std::optional<QString> r = read(text);
    // The length counts the canonical text: "1250,5" becomes "1250,50", seven characters.
    if (!r || r->startsWith(u'-') || r->contains(u'E') || r->size() > maxLength)
        return std::nullopt;
    return r;
}

QString refusedMessage(int maxLength) {
    return QStringLiteral("Attenzione: l'importo indicato non pu\u00F2 essere letto o non entra nel campo.\n\r\n\r"
                          "Scrivere l'importo con le sole cifre e, per i decimali, la virgola (ad esempio "
                          "1250,50), senza separatore delle migliaia e in non pi\u00F9 di %1 caratteri.")
        .arg(maxLength);
}

}
