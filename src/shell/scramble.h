#pragma once
// The routine that keeps the access password unreadable in its store.
#include <QString>

namespace Scramble {

// The running key after scrambled byte c, modulo 65536. Worked in unsigned
// arithmetic: (c + key) × 40583 passes the range of an int.
constexpr quint16 nextKey(quint16 key, quint8 c) {
    return quint16((quint32(c) + key) * 40583u + 26407u);
}

// Each character's low byte XOR the running key's high byte, written as two
// upper-case hexadecimal digits; the key advances with the scrambled byte.
QString scramble(const QString &plain);
// The inverse. Throws Failure on a pair that is not hexadecimal; an odd last
// digit is ignored.
QString unscramble(const QString &hex);

}
