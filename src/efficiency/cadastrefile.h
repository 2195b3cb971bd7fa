#pragma once
// The report as the regional heating cadastre imports it: one XML file
// "AllegatoII_<cadastre code>_<yyyymmdd>.xml" in the format of the Piemonte
// bulk import (Import-AllegatoII 1.0.3), written whole or not at all.
#include "reportrecord.h"
#include "savechecks.h"

#include <optional>

namespace Efficiency::Cadastre {

// The maintenance firm as the cadastre knows it, from the firm's data.
struct Firm {
    QString reaOffice;  // the province of the REA office, e.g. "TO"
    QString reaNumber;
    QString fiscalCode;
};

QString fileName(const Record &record);

// The first thing the file needs that the report or the firm's data lack:
// its field ("ReaUfficio", "ReaNumero", "CodFisc" for the firm's) and a
// message naming it. Nothing when the file can be written.
std::optional<SaveProblem> missing(const Record &record, const Firm &firm);

// The file's bytes, UTF-8; only for a report missing() has nothing against.
QByteArray write(const Record &record, const Firm &firm);

// Checks, then writes the file into `folder` through the whole-file writer.
struct Outcome {
    QString path;  // the file written, or empty
    QString error; // what stopped it, for the user
};
Outcome save(const QString &folder, const Record &record, const Firm &firm);

}
