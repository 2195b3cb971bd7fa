#pragma once
#include <QString>
#include <optional>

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

}
