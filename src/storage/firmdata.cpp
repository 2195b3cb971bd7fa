#include "firmdata.h"

#include "settings.h"

#include "platform/text.h"

namespace FirmData {

const std::vector<Key> &keys() {
    static const std::vector<Key> table = {
        {"Denominazione", "txtDenominazione", &Firm::denominazione},
        {"Partita Iva", "txtPartitaIva", &Firm::partitaIva},
        {"Codice Fiscale", "txtCodFisc", &Firm::codiceFiscale},
        {"Indirizzo", "txtIndirizzo", &Firm::indirizzo},
        {"CAP", "txtCap", &Firm::cap},
        {"Comune", "txtComune", &Firm::comune},
        {"Provincia", "txtProvincia", &Firm::provincia},
        {"REA Ufficio", "txtReaUfficio", &Firm::reaUfficio},
        {"REA Numero", "txtReaNumero", &Firm::reaNumero},
    };
    return table;
}

namespace {

// The contract card's section names the town "Sede Legale"; the other keys
// it shares with this one are spelt alike.
QString contractKey(const char *key) {
    const QString name = QLatin1String(key);
    return name == QLatin1String("Comune") ? QStringLiteral("Sede Legale") : name;
}

bool isBlank(const Firm &firm) {
    for (const Key &k : keys())
        if (!(firm.*k.value).isEmpty())
            return false;
    return true;
}

}

Firm read() {
    const IniFile ini = Settings::file();
    Firm firm;
    for (const Key &k : keys())
        firm.*k.value = Text::trimmed(ini.read(section, QLatin1String(k.key)));
    if (!isBlank(firm))
        return firm;
    for (const Key &k : keys())
        if (!QLatin1String(k.key).startsWith(QLatin1String("REA")))
            firm.*k.value = Text::trimmed(ini.read(Settings::firmSection, contractKey(k.key)));
    return firm;
}

void write(const Firm &firm) {
    IniFile::Entries entries;
    for (const Key &k : keys())
        entries.append({QLatin1String(k.key), Text::trimmed(firm.*k.value)});
    Settings::file().write(section, entries);
}

}
