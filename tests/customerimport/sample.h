#pragma once
// The sheet the reading tests share: written as CSV in each encoding and
// with each separator, and made into .ods and .xlsx by LibreOffice.
#include "customerimport/sheettable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Sample {

// Header row first; an empty row in the middle, as people leave them.
QList<QStringList> rows();
// Their spreadsheet row numbers, the empty one left out.
QList<int> numbers();

// `encoding`: "UTF-8", "UTF-8 BOM" or "Windows-1252". Fields holding the
// separator, a quote or a line break are quoted; lines end with CR LF.
QByteArray csv(const QList<QStringList> &rows, QChar separator, const QString &encoding);

// Converts `csvPath` (UTF-8, ';') with LibreOffice to `extension` beside
// it, the code columns as text and the due date as a date. Empty when
// LibreOffice is missing or fails.
QString convert(const QString &csvPath, const QString &extension);

}
