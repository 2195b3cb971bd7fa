#pragma once
// The customer fields a spreadsheet column can go to, how each is stored,
// and the guess of the field from a column's header. No widgets here.
#include <QString>
#include <QStringList>
#include <vector>

struct ImportField {
    enum class Kind {
        Text,      // trimmed, on one line
        Upper,     // and in capitals (provinces, CAP, sex)
        Email,     // without blanks
        FiscalCode,
        VatNumber,
        Iban,      // capitals, without blanks
        DueDate,   // dd/mm/yyyy or nothing
        BirthDate, // dd/mm/yyyy when it reads as a date, else as written
        Days,      // digits; "0" when empty
        Flag,      // "Sì" or "No"
    };
    const char *name;  // the record field, "CodFisc"
    const char *label; // as the card captions it, "Codice fiscale"
    Kind kind;
    std::vector<const char *> headers; // headers that name it, folded (see ImportFields::fold)
};

namespace ImportFields {

// In the order of the card; the attachments are never imported.
const std::vector<ImportField> &all();
int indexOf(const QString &name); // -1 when none

// A header as the guess compares it: small letters without accents, every
// run of other characters one blank ("P.IVA" -> "p iva", "Città:" -> "citta").
QString fold(const QString &header);

// The field a header names, or -1.
int guess(const QString &header);

}

// For each column of the sheet, the field it goes to (-1: not imported).
// Several columns going to one field are joined with a blank, in column order.
struct ColumnMapping {
    std::vector<int> targets;

    static ColumnMapping guessed(const QStringList &headers);
    // The columns of `field`, in order.
    std::vector<int> columnsOf(int field) const;
};
