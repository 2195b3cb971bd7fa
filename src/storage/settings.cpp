/*
 * Opens the settings file in the program folder, lists the contract card's firm keys, and derives
 * new record numbers from a stored start and a count.
 */
#include "settings.h"

#include "platform/errors.h"
#include "platform/programfolder.h"
#include "platform/text.h"

#include <QtNumeric>

namespace Settings {

const std::vector<FirmKey> &firmKeys() {
    static const std::vector<FirmKey> keys = {
        {"Denominazione", "txtDitta"},   {"Partita Iva", "txtPartitaIva"},
        {"Codice Fiscale", "txtCodFisc"}, {"Sede Legale", "txtSede"},
        {"Provincia", "txtProvRes"},      {"CAP", "txtCapRes"},
        {"Indirizzo", "txtVia"},          {"Telefono Ufficio", "txtTelUff"},
        {"Telefono Cellulare", "txtTelCel"}, {"Fax", "txtFax"},
        {"Luogo Stipula", "txtLuogo"}};
    return keys;
}

IniFile file() { return IniFile(ProgramFolder::file(fileName)); }

QString numberingStart(const QString &section) {
    const QString value = Text::trimmed(file().read(section, startKey));
    return value.isEmpty() ? QStringLiteral("1") : value;
}

QString newRecordNumber(const QString &start, qint64 count) {
    bool ok = false;
    // Blanks around the start are allowed; an empty or non-numeric start fails.
    const qint64 s = Text::trimmed(start).toLongLong(&ok);
    if (!ok)
        throw Failure(QStringLiteral("'%1' non è un numero intero valido").arg(start));
    qint64 number = 0;
    // Example: start "100" and count 4 give "104"; a negative count or a sum beyond the qint64
    // range is refused.
    if (count < 0 || qAddOverflow(s, count, &number))
        throw Failure(QStringLiteral("'%1' è troppo grande per numerare un nuovo documento").arg(start));
    return QString::number(number);
}

}
