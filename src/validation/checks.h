#pragma once
// The four identifier checks, usable by any caller.
#include <QString>

namespace Checks {

// Italian VAT number: 11 decimal digits with a right check digit.
bool partitaIvaValida(const QString &number);
// Name of the VAT office coded in characters 8 to 10; empty when unknown.
QString ufficioIva(const QString &number);

// Italian fiscal code: the 16th character is the control letter of the first
// fifteen. Any other length, or a character outside "0".."Z", is not valid.
bool codiceFiscaleValido(const QString &code);

// IBAN check-digit remainder (ISO 7064 MOD 97-10, in nine-digit pieces) after
// dropping blanks and a leading "IBAN"; 0 when a piece does not read as a number.
int ibanResto(const QString &iban);
inline bool ibanValido(const QString &iban) { return ibanResto(iban) == 1; }

// Payment card kind number: 0 when the Luhn check digit is wrong, otherwise
// the first digit minus 2, except that 2221 to 2720 (MasterCard's 2-series)
// give 3, MasterCard's kind. Only the first 20 characters count.
int tipoCarta(const QString &number);
// "Visa", "MasterCard"...; empty when the kind has no name.
QString nomeCarta(int kind, const QString &number);

// What the card dialog tells: the kind's name, or that the number is right
// but of a kind no table names (first digits 32 or 39); neither: wrong.
struct CardVerdict {
    QString kindName;
    bool validWithoutKind = false;
};
CardVerdict verificaCarta(const QString &number);

}
