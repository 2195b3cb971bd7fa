/*
 * Reads and writes the firm's data in the settings file through one table that pairs each key with
 * a Firm member, so both walk the same keys in the same order. When every member read from the
 * firm's own section comes out empty, read falls back to the contract card's section, where the
 * town is kept under another key and the REA keys are not taken.
 */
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
        {"Nazione", "txtNazione", &Firm::nazione},
        {"Regime Fiscale", "txtRegime", &Firm::regime},
        {"IBAN", "txtIban", &Firm::iban},
        {"PEC", "txtPec", &Firm::pec},
    };
    return table;
}

namespace {

// The contract card's section names the town "Sede Legale"; the other keys
// it shares with this one are spelt alike.
QString contractKey(const char *key) {
    const QString name = QLatin1String(key);
    // Example: "Comune" becomes "Sede Legale", while "CAP" stays "CAP".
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
    QStringList own, contract;
    for (const Key &k : keys()) {
        own.append(QLatin1String(k.key));
        contract.append(contractKey(k.key));
    }
    Firm firm;
    // Values are taken by position, so ini.read must return one text per key in the order of
    // keys().
    const auto take = [&firm](const QStringList &values, bool withRea) {
        for (size_t i = 0; i < keys().size(); ++i)
            if (withRea || !QLatin1String(keys()[i].key).startsWith(QLatin1String("REA")))
                firm.*keys()[i].value = Text::trimmed(values.at(int(i)));
    };
    take(ini.read(section, own), true);
    // take trims first, so a section of blank-only values also counts as empty.
    if (isBlank(firm))
        take(ini.read(Settings::firmSection, contract), false);
    return firm;
}

void write(const Firm &firm) {
    IniFile::Entries entries;
    for (const Key &k : keys())
        entries.append({QLatin1String(k.key), Text::trimmed(firm.*k.value)});
    Settings::file().write(section, entries);
}

}
