#pragma once
// The 8-bit code page of the archives and settings files: Windows-1252.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Ansi {

// Every byte maps to one character (the five holes of the code page map to
// the C1 control with the same code, as the platform does).
QString decode(const char *bytes, int length);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), int(bytes.size())); }

// The text is composed first (a decomposed "e" and accent is one "é"). A
// letter the code page lacks becomes its plain Latin letter where it has one
// ("Ł" L, "ō" o, "ș" s); any other character the code page lacks
// becomes one '?' (a surrogate pair is one character).
QByteArray encode(const QString &text);
char encodeChar(QChar c);

// The characters of `text` that encode() can keep only as '?', each once, in
// the order they appear.
QStringList unstorable(const QString &text);

}
