#pragma once
// A spreadsheet row made into a customer record exactly as it would be
// stored, with what the storing loses or finds wrong. No widgets here.
#include "importfields.h"
#include "sheettable.h"

#include <QList>

struct RowNote {
    enum Severity { Warning, Skip };
    Severity severity;
    QString field; // the field's label; empty for the row as a whole
    QString text;
};

struct ConvertedRow {
    int number = 0;     // the row's number in the spreadsheet
    QStringList values; // one per field of TSchedaCliente, as they will be read back
    QByteArray record;  // the bytes that will be written
    QList<RowNote> notes;
    bool skipped() const;
    bool warned() const;
};

namespace RowConversion {
ConvertedRow convert(const SheetRow &row, const ColumnMapping &mapping);
}
