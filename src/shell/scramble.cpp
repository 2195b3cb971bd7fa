/*
 * Turns a string into upper-case hexadecimal and back with a running 16-bit key. Both directions
 * start from the same key and advance it with each scrambled byte, so unscramble must read the
 * pairs in the order scramble wrote them.
 */
#include "scramble.h"

#include "platform/errors.h"

namespace {
constexpr quint16 kStartKey = 3109;

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}
}

namespace Scramble {

QString scramble(const QString &plain) {
    quint16 key = kStartKey;
    QString out;
    for (QChar ch : plain) {
        // Only the low byte of each character is kept; a character above 255 loses its high byte
        // here.
        const quint8 c = quint8((ch.unicode() & 0xFF) ^ (key >> 8));
        out += QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
        key = nextKey(key, c);
    }
    return out;
}

QString unscramble(const QString &hex) {
    quint16 key = kStartKey;
    QString out;
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        // Exactly two hexadecimal digits: no blanks, signs or line ends.
        const int high = hexDigit(hex.at(i)), low = hexDigit(hex.at(i + 1));
        if (high < 0 || low < 0)
            throw Failure(QStringLiteral("'%1' non è un valore esadecimale valido").arg(hex.mid(i, 2)));
        const quint8 c = quint8(high * 16 + low);
        out += QChar(char16_t((c ^ (key >> 8)) & 0xFF));
        // The key advances with the scrambled byte just read, not the recovered character,
        // mirroring scramble's nextKey(key, c).
        key = nextKey(key, c);
    }
    return out;
}

}
