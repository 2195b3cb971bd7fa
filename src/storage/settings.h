#pragma once
// Contratti.ini: the numbering starts and the maintenance firm's data.
#include "platform/inifile.h"

#include <QString>
#include <vector>

namespace Settings {

inline const QString fileName = QStringLiteral("Contratti.ini");
inline const QString contractNumbering = QStringLiteral("Numerazione Contratti");
inline const QString worksheetNumbering = QStringLiteral("Numerazione Schede Lavoro");
inline const QString invoiceNumbering = QStringLiteral("Numerazione Fatture");
inline const QString startKey = QStringLiteral("Inizio");
inline const QString firmSection = QStringLiteral("Ditta Manutentrice");

// The firm's eleven keys, in file order, with the contract card's field for each.
struct FirmKey {
    const char *key;
    const char *control;
};
const std::vector<FirmKey> &firmKeys();

IniFile file(); // the settings file of the program folder

// The stored start of a numbering: blank or missing reads as "1".
QString numberingStart(const QString &section);

// Number of a new record, start + count. Throws Failure when the start is
// not a whole number or the sum passes the largest one.
QString newRecordNumber(const QString &start, qint64 count);

}
