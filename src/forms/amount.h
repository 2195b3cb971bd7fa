#pragma once
#include <QString>

// Canonical text of an amount of money: decimal comma, no thousands
// separator, rounded half up to four decimals, at least two decimals.
// Worked in exact decimal arithmetic. Never fails: unreadable text is "0,00".
namespace Amount {
QString normalised(const QString &text);
}
