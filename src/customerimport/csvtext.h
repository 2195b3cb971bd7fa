#pragma once
// CSV files as spreadsheets and other programs write them: UTF-8 with or
// without its mark, or else Windows-1252; fields separated by ';', ',' or a
// tab, quoted fields holding separators, quotes and line breaks.
#include "sheettable.h"

#include <QByteArray>

namespace CsvText {

enum class Encoding { Utf8, Utf8WithMark, Windows1252 };
// Valid UTF-8 is taken as such; anything else is the Windows code page,
// where every byte is a character.
Encoding encodingOf(const QByteArray &bytes);
QString decode(const QByteArray &bytes, Encoding encoding);

// The candidate found the same number of times, outside quotes, in the
// first lines: the most often; ';' before a tab before ',' when even.
QChar separatorOf(const QString &text);

// Rows numbered from 1, blank rows left out. Throws Failure when a quote
// is not closed where the format requires.
std::vector<SheetRow> parse(const QString &text, QChar separator);

SheetTable read(const QByteArray &bytes);

}
