#pragma once
// An electronic invoice as the dialog gathers it from a work sheet and the
// customer archive: plain data, no widgets. The amounts stay the texts the
// user typed (comma decimals) until totals() reads them.
#include <QDate>
#include <QString>
#include <vector>

namespace Invoicing {

struct Customer {
    QString name; // company name, or surname and name of a private person
    bool company = false;
    QString fiscalCode, vatNumber;
    QString address, cap, comune, provincia;
    QString nazione = QStringLiteral("IT");
    QString recipientCode; // 7 characters; "0000000" for a private person or with a PEC
    QString pec;
};

// One row of the dialog's table of lines, as typed.
struct Line {
    QString description;
    QString quantity;  // blank reads as 1
    QString unitPrice; // with VAT when the invoice says the prices include it
    QString vatRate;   // "22", "10", "0"
    QString natura;    // "N2.2" and the other official codes; only at 0 %
};

enum class Payment { Transfer, Cash, Card }; // MP05, MP01, MP08; terms TP02

struct Invoice {
    QString number; // free text, up to 20 plain ASCII characters
    QDate date;
    Customer customer;
    std::vector<Line> lines;
    bool pricesIncludeVat = false;
    Payment payment = Payment::Transfer;
    // The work sheet it comes from, for the archive and the sheet's "Fattura".
    QString sheetNumber;
    int sheetYear = 0;
    QString sheetTotal; // TotFattura: the total the lines must make; blank: not checked
};

constexpr int maxLines = 20;

}
