#pragma once
// A time of day as the time fields hold it: "hh:mm", 00:00 to 23:59.
#include <QString>
#include <optional>

namespace TimeOfDay {

// What a time field keeps when left: blank stays blank, "8:05" becomes
// "08:05"; nothing when the text is no time of day ("25:99", "8.30").
std::optional<QString> fieldValue(const QString &text);
QString refusedMessage();

}
