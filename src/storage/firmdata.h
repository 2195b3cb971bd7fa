#pragma once
// The maintenance firm's own data in Contratti.ini [DatiDitta], as the
// documents the firm signs and sends need them (the efficiency report, its
// cadastre file, the electronic invoice).
#include <QString>
#include <vector>

namespace FirmData {

inline const QString section = QStringLiteral("DatiDitta");

struct Firm {
    QString denominazione, partitaIva, codiceFiscale;
    QString indirizzo, cap, comune, provincia;
    QString reaUfficio, reaNumero; // the REA office is a province's two letters
    QString nazione;                 // blank reads as "IT"
    QString regime;                  // "RF01 Ordinario" and the other official codes
    QString iban, pec;               // for the electronic invoice
};

// Each key in file order, the control of the firm's screen that shows it
// and the member that holds it.
struct Key {
    const char *key;
    const char *control;
    QString Firm::*value;
};
const std::vector<Key> &keys();

// The stored data, trimmed. While the section holds nothing, the firm data
// of the contract card are proposed instead. Throws Failure when the file
// cannot be read.
Firm read();
// Throws Failure, naming the file and the reason, when it cannot be written.
void write(const Firm &firm);

}
