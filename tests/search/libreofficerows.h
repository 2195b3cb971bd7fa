#pragma once
// The export tests read the worksheet back with LibreOffice itself.
#include <QList>
#include <QString>
#include <QStringList>

// The worksheet as LibreOffice reads it, as CSV rows in UTF-8. LibreOffice
// is part of the test set-up: without it `error` says so and the test fails.
QList<QStringList> libreOfficeRows(const QString &xls, const QString &outDir, QString &error);
