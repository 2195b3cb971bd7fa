#pragma once
// The 8-bit code page of the archives and settings files: Windows-1252.
#include <QByteArray>
#include <QString>

namespace Ansi {

// Every byte maps to one character (the five holes of the code page map to
// the C1 control with the same code, as the platform does).
QString decode(const char *bytes, int length);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), int(bytes.size())); }

// A character the code page lacks becomes one '?' (a surrogate pair is one
// character).
QByteArray encode(const QString &text);
char encodeChar(QChar c);

}
