/*
 * Helpers for reading spreadsheet cells. They decide whether a number format shows a date, turn a
 * serial day count into a date from a given origin, and write a number as the sheet would display
 * it, with a comma as the decimal separator.
 */
#include "sheetcells.h"

#include <cmath>

namespace SheetCells {

// Some built-in format ids are taken as dates outright. Any other format code is scanned while
// ignoring quoted text, bracketed sections and the character after a backslash. Only a d or y
// outside those marks a date, so a code using just h, m and s is not a date.
bool isDateFormat(std::size_t builtInId, std::string_view code) {
    if ((builtInId >= 14 && builtInId <= 17) || builtInId == 22 || (builtInId >= 27 && builtInId <= 36) ||
        (builtInId >= 50 && builtInId <= 58))
        return true;
    bool quoted = false, bracketed = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '[')
            bracketed = true;
        else if (c == ']')
            bracketed = false;
        else if (c == '\\')
            ++i;
        else if (!bracketed && (c == 'd' || c == 'D' || c == 'y' || c == 'Y'))
            return true;
    }
    return false;
}

// The fractional part is dropped with floor, so 45.75 gives origin plus 45 days and -0.5 gives
// origin minus one day.
QDate dateOf(double serial, const QDate &origin) { return origin.addDays(qint64(std::floor(serial))); }

namespace {
// The zeros of a code such as "00000" or "0000000000": its width, else 0.
int codeWidth(std::string_view code) {
    // Only codes made entirely of zeros, at most 30 of them, give a width.
    if (code.empty() || code.size() > 30)
        return 0;
    for (char c : code)
        if (c != '0')
            return 0;
    return int(code.size());
}
}

QString numberText(double value, std::string_view code) {
    if (!std::isfinite(value))
        return QString();
    // Whole values below 1e21 are written without decimals, and "-0" is written as "0". A
    // non-negative value is padded with zeros to the code's width, so 123 with code "00000"
    // becomes "00123".
    if (value == std::floor(value) && std::fabs(value) < 1e21) {
        QString digits = QString::number(value, 'f', 0);
        if (digits == QLatin1String("-0"))
            digits = QStringLiteral("0");
        const int width = codeWidth(code);
        if (width > 0 && value >= 0 && digits.size() < width)
            digits = QString(width - digits.size(), u'0') + digits;
        return digits;
    }
    // Fifteen significant digits, as spreadsheets show them, with no trailing zeros.
    QString text = QString::number(value, 'g', 15);
    // When 'g' would use an exponent, ten fixed decimals are used instead. The trailing zeros are
    // then trimmed, so 1e-7 becomes "0,0000001".
    if (text.contains(u'e'))
        text = QString::number(value, 'f', 10);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text.replace(u'.', u',');
}

}
