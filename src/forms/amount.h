#pragma once
#include <QString>
#include <optional>
#include <string>

// Canonical text of an amount of money: decimal comma, no thousands
// separator, rounded half up to four decimals, at least two decimals.
// Worked in exact decimal arithmetic.
namespace Amount {

// Never fails: unreadable text is "0,00".
QString normalised(const QString &text);
// The canonical text, or nothing when the text does not read as an amount.
// Blank text reads as "0,00".
std::optional<QString> read(const QString &text);

// What an amount field of `maxLength` characters keeps: the canonical text,
// when it reads, is not below zero, needs no exponent and fits the field.
// Otherwise nothing, and the field refuses the text with refusedMessage.
std::optional<QString> fieldValue(const QString &text, int maxLength);
QString refusedMessage(int maxLength);

// A running total of amounts, exact: each term is read by the amount rule's
// grammar and added digit by digit, never through binary floating point.
class Sum {
public:
    // False (and nothing added) when the text does not read as an amount;
    // blank text adds 0,00.
    bool add(const QString &text);
    // The total in the canonical text (rounded only here, once).
    QString total() const;

private:
    bool m_negative = false;
    std::string m_digits; // magnitude, most significant first; empty is zero
    int m_exponent = 0;   // value = digits x 10^exponent
};

}
