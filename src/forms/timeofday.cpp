/*
 * Checks and normalises the text of a time field, and gives the message shown when it is refused.
 */
#include "timeofday.h"

#include "platform/text.h"

#include <QRegularExpression>

namespace TimeOfDay {

std::optional<QString> fieldValue(const QString &text) {
    const QString t = Text::trimmed(text);
    if (t.isEmpty())
        return QString();
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,2}):([0-9]{2})$"));
    const auto m = pattern.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern allows one or two digits for hours and exactly two for minutes, so "7:5" and
    // "123:00" never reach the range check.
    const int hours = m.captured(1).toInt(), minutes = m.captured(2).toInt();
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

QString refusedMessage() {
    return QStringLiteral("Attenzione: l'ora indicata non esiste.\n\r\n\rScrivere l'ora nel formato hh:mm, da 00:00 "
                          "a 23:59 (ad esempio 08:30).");
}

}
