#include "scramble.h"

#include "platform/errors.h"

namespace {
constexpr quint16 kStartKey = 3109;
constexpr quint16 kMultiplier = 40583;
constexpr quint16 kIncrement = 26407;

quint16 advance(quint16 key, quint8 c) { return quint16((c + key) * kMultiplier + kIncrement); }
}

namespace Scramble {

QString scramble(const QString &plain) {
    quint16 key = kStartKey;
    QString out;
    for (QChar ch : plain) {
        const quint8 c = quint8((ch.unicode() & 0xFF) ^ (key >> 8));
        out += QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
        key = advance(key, c);
    }
    return out;
}

QString unscramble(const QString &hex) {
    quint16 key = kStartKey;
    QString out;
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        bool ok = false;
        const uint c = hex.mid(i, 2).toUInt(&ok, 16);
        if (!ok || hex.at(i) == u'+' || hex.at(i) == u'-')
            throw Failure(QStringLiteral("'%1' non è un valore esadecimale valido").arg(hex.mid(i, 2)));
        out += QChar(char16_t((c ^ (key >> 8)) & 0xFF));
        key = advance(key, quint8(c));
    }
    return out;
}

}
