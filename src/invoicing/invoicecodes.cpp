/*
 * Lookup tables and small conversions for the codes an invoice carries. They cover VAT rates in
 * hundredths of a percent, the Natura list with its legal references, the fiscal regime code and
 * the payment mode. The tables are function-local statics built on first use, so pointers from
 * natura() stay valid for the whole run.
 */
#include "invoicecodes.h"

#include "forms/amount.h"
#include "platform/text.h"
#include "validation/taxregimes.h"

namespace Invoicing::Codes {

const std::vector<int> &rates() {
    static const std::vector<int> list = {2200, 1000, 500, 400, 0};
    return list;
}

std::optional<int> rate(const QString &text) {
    QString t = Text::trimmed(text);
    // One trailing percent sign is dropped and the blanks trimmed again, so "22 %" reads like
    // "22".
    if (t.endsWith(u'%'))
        t.chop(1);
    if (Text::trimmed(t).isEmpty())
        return std::nullopt;
    const std::optional<QString> canonical = Amount::read(t);
    if (!canonical)
        return std::nullopt;
    // Both sides go through Amount::read, so "22" and "22,00" match 2200 by their canonical text.
    // The listed rate is written as whole percent because r / 100 drops the hundredths.
    for (const int r : rates())
        if (Amount::read(QString::number(r / 100)) == canonical)
            return r;
    return std::nullopt;
}

// 2200 gives "22.00" and 550 would give "5.50": always two decimals, with a point.
QString rateText(int rate) { return QStringLiteral("%1.%2").arg(rate / 100).arg(rate % 100, 2, 10, QLatin1Char('0')); }

const std::vector<Natura> &naturas() {
    static const std::vector<Natura> list = {
        {"N1", "Escluse ex art. 15 del DPR 633/72", "Esclusa ex art. 15 DPR 633/72", true},
        {"N2.1", "Non soggette ad IVA, artt. da 7 a 7-septies del DPR 633/72",
         "Non soggetta ad IVA, artt. da 7 a 7-septies DPR 633/72", false},
        {"N2.2", "Non soggette - altri casi", "Operazione non soggetta ad IVA", true},
        {"N3.1", "Non imponibili - esportazioni", "Non imponibile, art. 8 DPR 633/72", false},
        {"N3.2", "Non imponibili - cessioni intracomunitarie", "Non imponibile, art. 41 DL 331/93", false},
        {"N3.3", "Non imponibili - cessioni verso San Marino", "Non imponibile, art. 71 DPR 633/72", false},
        {"N3.4", "Non imponibili - operazioni assimilate alle cessioni all'esportazione",
         "Non imponibile, artt. 8-bis e 9 DPR 633/72", false},
        {"N3.5", "Non imponibili - a seguito di dichiarazioni d'intento",
         "Non imponibile, art. 8, c. 1, lett. c) DPR 633/72", true},
        {"N3.6", "Non imponibili - altre operazioni che non concorrono al plafond", "Operazione non imponibile",
         true},
        {"N4", "Esenti", "Esente, art. 10 DPR 633/72", true},
        {"N5", "Regime del margine / IVA non esposta in fattura", "Regime del margine, art. 36 DL 41/95", true},
        {"N6.1", "Inversione contabile - cessione di rottami e materiali di recupero",
         "Inversione contabile, art. 74, c. 7 e 8 DPR 633/72", false},
        {"N6.2", "Inversione contabile - cessione di oro e argento", "Inversione contabile, art. 17, c. 5 DPR 633/72",
         false},
        {"N6.3", "Inversione contabile - subappalto nel settore edile",
         "Inversione contabile, art. 17, c. 6, lett. a) DPR 633/72", false},
        {"N6.4", "Inversione contabile - cessione di fabbricati",
         "Inversione contabile, art. 17, c. 6, lett. a-bis) DPR 633/72", false},
        {"N6.5", "Inversione contabile - cessione di telefoni cellulari",
         "Inversione contabile, art. 17, c. 6, lett. b) DPR 633/72", false},
        {"N6.6", "Inversione contabile - cessione di prodotti elettronici",
         "Inversione contabile, art. 17, c. 6, lett. c) DPR 633/72", false},
        {"N6.7", "Inversione contabile - prestazioni comparto edile e settori connessi",
         "Inversione contabile, art. 17, c. 6, lett. a-ter) DPR 633/72", false},
        {"N6.8", "Inversione contabile - operazioni settore energetico",
         "Inversione contabile, art. 17, c. 6, lett. d-bis), d-ter) e d-quater) DPR 633/72", false},
        {"N6.9", "Inversione contabile - altri casi", "Inversione contabile, art. 17 DPR 633/72", false},
        {"N7", "IVA assolta in altro stato UE", "IVA assolta in altro Stato UE, art. 7-octies DPR 633/72", false},
    };
    return list;
}

const Natura *natura(const QString &code) {
    // Matching ignores surrounding blanks and ASCII case, so " n2.2" finds "N2.2".
    const QString c = Text::asciiUpper(Text::trimmed(code));
    for (const Natura &n : naturas())
        if (c == QLatin1String(n.code))
            return &n;
    return nullptr;
}

QStringList naturaItems() {
    QStringList items;
    for (const Natura &n : naturas())
        items.append(QLatin1String(n.code) + u' ' + QString::fromUtf8(n.description));
    return items;
}

QString reference(const QString &naturaCode, const QString &regimeCode) {
    // For N2.2, the RF19 and RF02 regimes name their own law. Every other pairing uses the
    // Natura's reference, and an unknown code gives empty text.
    if (naturaCode == QLatin1String("N2.2")) {
        if (regimeCode == QLatin1String("RF19"))
            return QStringLiteral("Operazione in franchigia da IVA, art. 1, commi 54-89, L. 190/2014");
        if (regimeCode == QLatin1String("RF02"))
            return QStringLiteral("Operazione senza IVA, art. 27, commi 1 e 2, DL 98/2011");
    }
    const Natura *n = natura(naturaCode);
    return n ? QString::fromUtf8(n->reference) : QString();
}

QString regimeCode(const QString &stored) {
    const QString item = TaxRegimes::itemFor(stored);
    // A stored regime counts only when its item is among TaxRegimes' items; the code is that
    // item's first four characters.
    return TaxRegimes::items().contains(item) ? item.left(4) : QString();
}

bool chargesNoVat(const QString &regimeCode) {
    return regimeCode == QLatin1String("RF19") || regimeCode == QLatin1String("RF02");
}

QString paymentCode(Payment payment) {
    // Transfer falls to MP05 after the switch, and so does any value outside the three cases.
    switch (payment) {
    case Payment::Cash:
        return QStringLiteral("MP01");
    case Payment::Card:
        return QStringLiteral("MP08");
    case Payment::Transfer:
        break;
    }
    return QStringLiteral("MP05");
}

}
