#pragma once
// The firm and the customer as the invoice file names them: identifiers in
// capitals without blanks, the recipient code in force, a person's name
// parted into surname and name.
#include "invoice.h"

#include "storage/firmdata.h"

#include <optional>

namespace Invoicing::Parties {

// Trimmed, without blanks, ASCII letters in capitals: how a code is written.
QString code(const QString &typed);
// An Italian VAT number: code(), and an "IT" typed before eleven digits dropped.
QString vatNumber(const QString &typed);
QString nation(const QString &typed); // blank is "IT"

bool abroad(const Customer &customer);
// What goes into CodiceDestinatario: as typed, or "0000000" for a private
// person and for a blank code with a PEC, "XXXXXXX" for a blank code abroad.
QString recipientCode(const Customer &customer);
// The PEC written as PECDestinatario: only with the code "0000000".
QString recipientPec(const Customer &customer);

// Sender identifiers: the file name takes the VAT number (else the fiscal
// code), IdTrasmittente the fiscal code (else the VAT number).
QString fileId(const FirmData::Firm &firm);
QString transmitterId(const FirmData::Firm &firm);

// A private person's one name text parted as the fiscal code's first six
// letters encode it, whether typed surname first ("De Luca Mario") or
// name first; nothing when no parting matches the code.
struct PersonName {
    QString name, surname;
};
std::optional<PersonName> personName(const QString &fullName, const QString &fiscalCode);

}
