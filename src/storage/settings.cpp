#include "settings.h"

#include "platform/errors.h"
#include "platform/programfolder.h"
#include "platform/text.h"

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

QString newRecordNumber(const QString &start, int count) {
    bool ok = false;
    const qlonglong s = Text::trimmed(start).toLongLong(&ok);
    if (!ok)
        throw Failure(QStringLiteral("'%1' non è un numero intero valido").arg(start));
    return QString::number(s + count);
}

}
