/*
 * Holds the fixed list of electronic invoice tax regimes and maps a stored value back to one of
 * its items by the four-character code the value begins with.
 */
#include "taxregimes.h"

#include "platform/text.h"

namespace TaxRegimes {

// RF03 was withdrawn and is no longer accepted by the invoice schema.
const QStringList &items() {
    // A function-local static is built on the first call and returned by reference, so every
    // caller shares the same list.
    static const QStringList list = {
        QStringLiteral("RF01 Ordinario"),
        QStringLiteral("RF02 Contribuenti minimi (art. 1, c. 96-117, L. 244/07)"),
        QStringLiteral("RF04 Agricoltura e pesca (artt. 34 e 34-bis, DPR 633/72)"),
        QStringLiteral("RF05 Vendita di sali e tabacchi (art. 74, c. 1, DPR 633/72)"),
        QStringLiteral("RF06 Commercio di fiammiferi (art. 74, c. 1, DPR 633/72)"),
        QStringLiteral("RF07 Editoria (art. 74, c. 1, DPR 633/72)"),
        QStringLiteral("RF08 Servizi di telefonia pubblica (art. 74, c. 1, DPR 633/72)"),
        QStringLiteral("RF09 Rivendita di titoli di trasporto e di sosta (art. 74, c. 1, DPR 633/72)"),
        QStringLiteral("RF10 Intrattenimenti e giochi (art. 74, c. 6, DPR 633/72)"),
        QStringLiteral("RF11 Agenzie di viaggi e turismo (art. 74-ter, DPR 633/72)"),
        QStringLiteral("RF12 Agriturismo (art. 5, c. 2, L. 413/91)"),
        QStringLiteral("RF13 Vendite a domicilio (art. 25-bis, c. 6, DPR 600/73)"),
        QStringLiteral("RF14 Beni usati, oggetti d'arte e da collezione (art. 36, DL 41/95)"),
        QStringLiteral("RF15 Aste di oggetti d'arte e da collezione (art. 40-bis, DL 41/95)"),
        QStringLiteral("RF16 IVA per cassa P.A. (art. 6, c. 5, DPR 633/72)"),
        QStringLiteral("RF17 IVA per cassa (art. 32-bis, DL 83/2012)"),
        QStringLiteral("RF18 Altro"),
        QStringLiteral("RF19 Regime forfettario (art. 1, c. 54-89, L. 190/2014)"),
    };
    return list;
}

QString itemFor(const QString &stored) {
    const QString value = Text::trimmed(stored);
    // For example, "rf19 forfettario" gives the code "RF19", and the RF19 item is returned.
    const QString code = Text::asciiUpper(value.left(4));
    // The code has four characters only when the value has at least four. "RF1" is too short,
    // "RF190" has no blank after its fourth character, and "RF03" finds no item, so all three come
    // back trimmed, as typed.
    if (code.size() == 4 && (value.size() == 4 || value.at(4).isSpace()))
        for (const QString &item : items())
            if (item.startsWith(code))
                return item;
    // An empty value also ends up here and comes back empty.
    return value;
}

}
