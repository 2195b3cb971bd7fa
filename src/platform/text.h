#pragma once
#include <QString>

namespace Text {

// Removes blanks and control characters (codes up to 32) at both ends, the
// way every field of the program is trimmed; other white space is kept.
QString trimmed(const QString &s);

// Folds only the ASCII letters a-z to upper case, leaving accented ones alone.
QString asciiUpper(const QString &s);
QString asciiLower(const QString &s);

// Drops carriage returns and line feeds: what a one-line field or a line of
// a settings file may hold.
QString singleLine(const QString &s);

}
