#pragma once
// The routine that keeps the access password unreadable in its store.
#include <QString>

namespace Scramble {

// Each character's low byte XOR the running key's high byte, written as two
// upper-case hexadecimal digits; the key advances with the scrambled byte.
QString scramble(const QString &plain);
// The inverse. Throws Failure on a pair that is not hexadecimal; an odd last
// digit is ignored.
QString unscramble(const QString &hex);

}
