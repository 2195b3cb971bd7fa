/*
 * Computes an invoice's amounts and refuses, field by field, what the file could not carry.
 * totals() reads each non-blank line with readLine(), groups the lines by rate and natura in order
 * of first use, and builds one RateSummary per group plus an optional stamp duty line. check()
 * runs the firm, customer, document and line checks in that order, then recomputes the totals to
 * test their size and the sheet total, and finally the IBAN; the first Problem found is returned.
 * Because linesProblem() and totals() share isBlank() and readLine(), within check() any line
 * totals() would refuse has already been named.
 */
#include "invoicerules.h"

#include "invoiceamounts.h"
#include "invoicecodes.h"
#include "invoiceparties.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "validation/checks.h"

#include <QRegularExpression>

#include <algorithm>

namespace Invoicing {

namespace {

// Blank only when description, quantity and unit price are all empty once trimmed; a rate or
// natura alone does not make a line used, and both totals() and linesProblem() skip such lines, so
// they agree on which lines exist.
bool isBlank(const Line &line) {
    return Text::trimmed(line.description).isEmpty() && Text::trimmed(line.quantity).isEmpty()
           && Text::trimmed(line.unitPrice).isEmpty();
}

// One line as typed, read; `fault` says what could not be.
struct Reading {
    // Callers return as soon as fault is not None, so the other fields matter only for a
    // successful reading.
    enum Fault { None, Quantity, Price, Rate, TooLarge } fault = None;
    // A blank quantity reads as 1 (1000 thousandths).
    qint64 quantityMillis = 1000;
    qint64 price = 0; // ten-thousandths of a euro, as typed (with VAT when the prices include it)
    // In hundredths of a percent, as Codes::rate() gives it.
    int rate = 0;
    // Kept only for 0 % lines, in capitals.
    QString natura;
    qint64 cents = 0; // quantity x price, rounded to the cent
};

// Carries the fault alone; its amounts stay at the defaults and are never used.
Reading failed(Reading::Fault fault) {
    Reading r;
    r.fault = fault;
    return r;
}

// Reads quantity (3 decimals), then price (4 decimals), then rate, stopping at the first fault in
// that order: a line with a bad quantity and a bad price reports Quantity.
Reading readLine(const Line &line) {
    Reading r;
    if (!Text::trimmed(line.quantity).isEmpty()) {
        const auto q = Amounts::read(line.quantity, 3);
        // A quantity of zero is refused like an unreadable one.
        if (!q || *q == 0)
            return failed(Reading::Quantity);
        r.quantityMillis = *q;
    }
    // A blank price reads as 0, so a line with a description and no price is accepted at 0,00.
    const auto p = Amounts::read(Text::trimmed(line.unitPrice).isEmpty() ? QStringLiteral("0") : line.unitPrice, 4);
    if (!p)
        return failed(Reading::Price);
    r.price = *p;
    const auto rate = Codes::rate(line.vatRate);
    if (!rate)
        return failed(Reading::Rate);
    r.rate = *rate;
    // Dropping the natura on rated lines keeps a stray natura from splitting a rate's group;
    // linesProblem() refuses that case on its own.
    r.natura = r.rate == 0 ? Text::asciiUpper(Text::trimmed(line.natura)) : QString();
    // Thousandths times ten-thousandths: units of 10^-7 euro, 10^-5 cents.
    const __int128 product = __int128(r.quantityMillis) * r.price;
    // Tested before rounding, on the truncated cents. Example: quantity 2.5 (2500) times price
    // 12.3456 (123456) is 308640000, that is 3086.4 cents, which rounds to 3086, 30,86 euro.
    if (product / 100000 > Amounts::maxCents)
        return failed(Reading::TooLarge);
    r.cents = Amounts::roundedDiv(product, 100000);
    return r;
}

// Lines sharing rate and natura, summed into a single RateSummary.
struct Group {
    int rate;
    QString natura;
    // Also indexes readings, which is filled in step with Totals::lines.
    std::vector<size_t> lines; // indexes into Totals::lines
};

}

// The amounts do not depend on the firm: its regime only decides which
// lines check() accepts.
std::optional<Totals> totals(const Invoice &invoice, const FirmData::Firm &) {
    // The Totals fields start at zero and are filled below, the document total last.
    Totals t;
    std::vector<Reading> readings;
    std::vector<Group> groups;
    // i stays the invoice's index and becomes LineAmounts::row, so blank lines leave gaps in the
    // row numbers.
    for (size_t i = 0; i < invoice.lines.size(); ++i) {
        const Line &line = invoice.lines[i];
        if (isBlank(line))
            continue;
        const Reading r = readLine(line);
        if (r.fault != Reading::None)
            return std::nullopt;
        // A linear search keeps the groups in order of first use, which is the order of the
        // summary blocks.
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const Group &x) { return x.rate == r.rate && x.natura == r.natura; });
        if (g == groups.end())
            g = groups.insert(groups.end(), Group{r.rate, r.natura, {}});
        // Taken before the push, so it is the position the new line gets.
        g->lines.push_back(t.lines.size());
        // For now the unit price is the typed one with 4 places and totalCents the typed amount;
        // in a VAT-inclusive rated group both are replaced below by net values.
        t.lines.push_back({r.quantityMillis, Amounts::withPoint(r.price, 4), r.cents, r.rate, r.natura,
                           Text::trimmed(line.description), int(i)});
        readings.push_back(r);
    }

    qint64 withoutVat = 0; // the amounts the stamp duty counts
    for (const Group &g : groups) {
        RateSummary s{g.rate, g.natura, 0, 0};
        // A 0 % group has no VAT to part, so with inclusive prices its gross already equals its
        // taxable amount and it takes the plain branch.
        if (invoice.pricesIncludeVat && g.rate > 0) {
            // The gross typed is kept to the cent: its taxable part is shared
            // among the lines, whose net unit price follows from their share.
            std::vector<qint64> gross;
            // The group's gross, in cents, summed over its lines.
            qint64 sum = 0;
            for (const size_t i : g.lines) {
                gross.push_back(readings[i].cents);
                sum += readings[i].cents;
            }
            const Amounts::Parting parting = Amounts::fromGross(sum, g.rate);
            // Amounts::spread() gets the group's taxable cents and each line's gross cents;
            // shares[k] belongs to g.lines[k].
            const std::vector<qint64> shares = Amounts::spread(parting.taxable, gross);
            for (size_t k = 0; k < g.lines.size(); ++k) {
                LineAmounts &line = t.lines[g.lines[k]];
                line.totalCents = shares[k];
                // Cents times 10^6 gives units of 10^-8 euro; dividing by thousandths multiplies
                // by 1000. Example: a share of 1000 cents over quantity 3 (3000) gives 333333333,
                // written 3.33333333. __int128 keeps the product from overflowing.
                line.unitPrice = Amounts::withPoint(
                    Amounts::roundedDiv(__int128(shares[k]) * 1000000000, line.quantityMillis), 8);
            }
            s.taxableCents = parting.taxable;
            s.vatCents = parting.vat;
            // Each group's rest is added up, and the sum enters the document total as
            // Arrotondamento.
            t.roundingCents += parting.rest;
        } else {
            // VAT is computed once on the group's sum, not per line, so line roundings do not add
            // up.
            for (const size_t i : g.lines)
                s.taxableCents += t.lines[i].totalCents;
            s.vatCents = Amounts::vat(s.taxableCents, g.rate);
        }
        // Only groups whose natura is found and marked for stamp duty count; a natura
        // Codes::natura() does not find adds nothing.
        const Codes::Natura *n = Codes::natura(g.natura);
        if (n && n->stampDuty)
            withoutVat += s.taxableCents;
        t.summary.push_back(s);
    }

    // Due only strictly above the threshold, and the stamp line itself is not counted.
    if (withoutVat > Codes::stampThresholdCents) {
        t.stampCents = Codes::stampCents;
        // The stamp line has quantity 1, the stamp amount as price with 2 places, rate 0 and row
        // -1; it joins the summary block of its natura, added last when no line used it, and its
        // VAT stays 0.
        t.lines.push_back({1000, Amounts::withPoint(Codes::stampCents, 2), Codes::stampCents, 0, Codes::stampNatura,
                           Codes::stampDescription, -1});
        auto s = std::find_if(t.summary.begin(), t.summary.end(),
                              [](const RateSummary &x) { return x.rate == 0 && x.natura == Codes::stampNatura; });
        if (s == t.summary.end())
            s = t.summary.insert(t.summary.end(), RateSummary{0, Codes::stampNatura, 0, 0});
        s->taxableCents += Codes::stampCents;
    }
    // Summed after the stamp is added, so the stamp is part of the taxable amount and of the
    // total.
    for (const RateSummary &s : t.summary) {
        t.taxableCents += s.taxableCents;
        t.vatCents += s.vatCents;
    }
    t.totalCents = t.taxableCents + t.vatCents + t.roundingCents;
    return t;
}

namespace {

// Row stays -1 except for problems on invoice lines.
Problem at(const char *control, const QString &message, int row = -1) {
    return {QLatin1String(control), row, message};
}

// The common message for a missing value; `what` names it.
Problem needed(const char *control, const QString &what, int row = -1) {
    return at(control, QStringLiteral("Attenzione: per la fattura elettronica \u00E8 necessario indicare %1.").arg(what),
              row);
}

// The schema's texts: Latin-1 only, up to `max` characters once trimmed.
std::optional<Problem> textProblem(const QString &value, int max, bool required, const char *control,
                                   const QString &what, int row = -1) {
    // An empty value fails only when required; a present one is first tested for characters beyond
    // Latin-1, then for length.
    const QString v = Text::trimmed(value);
    if (v.isEmpty())
        return required ? std::optional<Problem>(needed(control, what, row)) : std::nullopt;
    // A character outside the BMP is a surrogate pair; the message shows both halves so the whole
    // character is named.
    for (const QChar c : v)
        if (c.unicode() > 0xFF)
            return at(control,
                      QStringLiteral("Attenzione: %1 contiene il carattere \u00AB%2\u00BB, che la fattura elettronica "
                                     "non ammette: usare solo lettere dell'alfabeto latino, cifre e segni comuni.")
                          .arg(what, c.isSurrogate() ? v.mid(v.indexOf(c), 2) : QString(c)),
                      row);
    // By here every unit is Latin-1, so size() counts characters.
    if (v.size() > max)
        return at(control,
                  QStringLiteral("Attenzione: %1 supera i %2 caratteri che la fattura elettronica ammette.").arg(what).arg(max),
                  row);
    return std::nullopt;
}

// The pattern is compiled on each call and is unanchored unless it carries ^ and $: "\\d" below
// only asks for at least one digit.
bool matches(const QString &value, const char *pattern) {
    return QRegularExpression(QLatin1String(pattern)).match(value).hasMatch();
}

// Eleven digits first, then the check digit through Checks.
bool validVat(const QString &vat) { return matches(vat, "^\\d{11}$") && Checks::partitaIvaValida(vat); }

// A fiscal code of a person (16 characters) or of a company or body (11 digits).
enum class FiscalCode { Valid, WrongLength, WrongCheck };
// Length decides the kind: 16 characters are tested for letters and digits and the check
// character, 11 by the VAT rules, any other length is WrongLength.
FiscalCode fiscalCode(const QString &code) {
    if (code.size() == 16)
        return matches(code, "^[A-Z0-9]{16}$") && Checks::codiceFiscaleValido(code) ? FiscalCode::Valid
                                                                                     : FiscalCode::WrongCheck;
    if (code.size() == 11)
        return validVat(code) ? FiscalCode::Valid : FiscalCode::WrongCheck;
    return FiscalCode::WrongLength;
}

// The shape of an e-mail address as the schema's PEC field accepts it.
bool validMail(const QString &address) {
    // The characters allowed in each dot-separated part of the local part and of the domain.
    static const char *atom = "[!#-'*+/-9=?A-Z^-~-]+";
    const QString part = QStringLiteral("%1(\\.%1)*").arg(QLatin1String(atom));
    return QRegularExpression(QStringLiteral("^%1@%1\\.%2$").arg(part, QLatin1String(atom))).match(address).hasMatch()
           && address.size() <= 256;
}

// Appended to the messages about the firm's fields so the user knows to fix them on the firm
// screen.
const QString firmData = QStringLiteral(" (nei dati della ditta)");

// The VAT number is required; the fiscal code may be blank but when given must be valid.
std::optional<Problem> firmProblem(const FirmData::Firm &firm) {
    const QString vat = Parties::vatNumber(firm.partitaIva);
    if (vat.isEmpty())
        return needed("txtPartitaIva", QStringLiteral("la partita IVA della ditta") + firmData);
    if (!validVat(vat))
        return at("txtPartitaIva", QStringLiteral("Attenzione: la partita IVA della ditta non \u00E8 valida: deve avere "
                                                  "11 cifre con la cifra di controllo corretta. Correggerla nei dati "
                                                  "della ditta."));
    const QString fiscal = Parties::code(firm.codiceFiscale);
    if (!fiscal.isEmpty() && fiscalCode(fiscal) != FiscalCode::Valid)
        return at("txtCodFisc", QStringLiteral("Attenzione: il codice fiscale della ditta non \u00E8 valido: deve avere "
                                               "16 caratteri, o 11 cifre come la partita IVA. Correggerlo nei dati "
                                               "della ditta."));
    if (auto p = textProblem(firm.denominazione, 80, true, "txtDenominazione",
                             QStringLiteral("la denominazione della ditta") + firmData))
        return p;
    if (Codes::regimeCode(firm.regime).isEmpty())
        return at("txtRegime", QStringLiteral("Attenzione: per la fattura elettronica \u00E8 necessario scegliere il "
                                              "regime fiscale della ditta (RF01 ordinario, RF19 forfettario...) nei "
                                              "dati della ditta."));
    if (auto p = textProblem(firm.indirizzo, 60, true, "txtIndirizzo",
                             QStringLiteral("l'indirizzo della sede della ditta") + firmData))
        return p;
    if (!matches(Text::trimmed(firm.cap), "^\\d{5}$"))
        return at("txtCap", QStringLiteral("Attenzione: il CAP della sede della ditta deve essere di 5 cifre: "
                                           "correggerlo nei dati della ditta."));
    if (auto p = textProblem(firm.comune, 60, true, "txtComune", QStringLiteral("il comune della sede della ditta") + firmData))
        return p;
    const QString nation = Parties::nation(firm.nazione);
    if (!matches(nation, "^[A-Z]{2}$"))
        return at("txtNazione", QStringLiteral("Attenzione: la nazione della ditta deve essere la sigla di 2 lettere "
                                               "(IT per l'Italia): correggerla nei dati della ditta."));
    // The province is asked for only for an Italian seat, as address() writes Provincia only then.
    if (nation == QLatin1String("IT") && !matches(Parties::code(firm.provincia), "^[A-Z]{2}$"))
        return at("txtProvincia", QStringLiteral("Attenzione: la provincia della sede della ditta deve essere la sigla "
                                                 "di 2 lettere: correggerla nei dati della ditta."));
    const QString reaOffice = Parties::code(firm.reaUfficio), reaNumber = Text::trimmed(firm.reaNumero);
    // The REA office and number go together: a number without an office fails here, an office
    // without a number below, and both blank passes.
    if (!reaNumber.isEmpty() && !matches(reaOffice, "^[A-Z]{2}$"))
        return at("txtReaUfficio", QStringLiteral("Attenzione: l'ufficio REA della ditta deve essere la sigla di 2 "
                                                  "lettere della provincia: correggerlo nei dati della ditta."));
    if (!reaOffice.isEmpty() && !matches(reaNumber, "^[ -~]{1,20}$"))
        return at("txtReaNumero", QStringLiteral("Attenzione: il numero REA della ditta va indicato, con al massimo "
                                                 "20 lettere senza accento e cifre, nei dati della ditta."));
    const QString pec = Text::trimmed(firm.pec);
    if (!pec.isEmpty() && !validMail(pec))
        return at("txtPec", QStringLiteral("Attenzione: la PEC della ditta non \u00E8 un indirizzo di posta elettronica "
                                           "valido: correggerla nei dati della ditta."));
    return std::nullopt;
}

// For a customer abroad only the identifier is checked; for one in Italy the VAT number, the
// fiscal code, their presence, the company rule and the recipient code follow.
std::optional<Problem> customerProblem(const Customer &c, const FirmData::Firm &firm) {
    if (auto p = textProblem(c.name, 80, true, "txtCliente", QStringLiteral("il nome o la ragione sociale del cliente")))
        return p;
    const QString nation = Parties::nation(c.nazione);
    if (!matches(nation, "^[A-Z]{2}$"))
        return at("txtNazioneCli", QStringLiteral("Attenzione: la nazione del cliente deve essere la sigla di 2 lettere "
                                                  "(IT per l'Italia)."));
    const QString vat = Parties::vatNumber(c.vatNumber), fiscal = Parties::code(c.fiscalCode);
    if (Parties::abroad(c)) {
        if (!matches(vat, "^[A-Z0-9]{1,28}$"))
            return at("txtPartitaIvaCli", QStringLiteral("Attenzione: per un cliente estero \u00E8 necessario "
                                                         "indicare il suo numero di identificazione IVA (lettere e "
                                                         "cifre, al massimo 28)."));
    } else {
        if (!vat.isEmpty() && !validVat(vat))
            return at("txtPartitaIvaCli", QStringLiteral("Attenzione: la partita IVA del cliente non \u00E8 valida: "
                                                         "deve avere 11 cifre con la cifra di controllo corretta."));
        if (!fiscal.isEmpty()) {
            const FiscalCode f = fiscalCode(fiscal);
            if (f == FiscalCode::WrongLength)
                return at("txtCodFiscCli", QStringLiteral("Attenzione: il codice fiscale del cliente deve avere 16 "
                                                          "caratteri (persona) o 11 cifre (societ\u00E0 o ente)."));
            if (f == FiscalCode::WrongCheck)
                return at("txtCodFiscCli", QStringLiteral("Attenzione: il codice fiscale del cliente non \u00E8 "
                                                          "valido: il carattere di controllo non corrisponde."));
        }
        // Compared after vatNumber() on both sides, so "IT" before the digits does not hide the
        // firm's own number.
        if (!vat.isEmpty() && vat == Parties::vatNumber(firm.partitaIva))
            return at("txtPartitaIvaCli", QStringLiteral("Attenzione: la partita IVA del cliente \u00E8 quella della "
                                                         "ditta stessa: una fattura non si intesta a chi la emette."));
        if (vat.isEmpty() && fiscal.isEmpty())
            return needed("txtCodFiscCli", QStringLiteral("il codice fiscale o la partita IVA del cliente"));
        if (c.company && vat.isEmpty())
            return at("txtPartitaIvaCli", QStringLiteral("Attenzione: per un cliente che \u00E8 un'impresa \u00E8 "
                                                         "necessario indicare la partita IVA. Un condominio o un ente "
                                                         "senza partita IVA si fattura come privato, con il solo "
                                                         "codice fiscale."));
        // A private person may leave the code blank or type the no-recipient code; any other code
        // is refused.
        if (!c.company && !Parties::code(c.recipientCode).isEmpty()
            && Parties::code(c.recipientCode) != Codes::noRecipientCode)
            return at("txtCodiceDestinatario", QStringLiteral("Attenzione: a un privato la fattura si intesta con il "
                                                              "codice destinatario 0000000."));
    }
    // Checked for customers at home and abroad on the code as it will be written, after
    // recipientCode() has filled in a blank.
    if (!matches(Parties::recipientCode(c), "^[A-Z0-9]{7}$"))
        return at("txtCodiceDestinatario", QStringLiteral("Attenzione: il codice destinatario del cliente deve essere "
                                                          "di 7 caratteri, lettere e cifre. Un cliente senza codice "
                                                          "riceve la fattura con il codice 0000000, alla sua PEC se "
                                                          "indicata."));
    // Tested only when recipientPec() yields one.
    const QString pec = Parties::recipientPec(c);
    if (!pec.isEmpty() && !validMail(pec))
        return at("txtPecCli", QStringLiteral("Attenzione: la PEC del cliente non \u00E8 un indirizzo di posta "
                                              "elettronica valido."));
    if (auto p = textProblem(c.address, 60, true, "txtIndirizzoCli", QStringLiteral("l'indirizzo del cliente")))
        return p;
    if (!matches(Text::trimmed(c.cap), "^\\d{5}$"))
        return at("txtCapCli", QStringLiteral("Attenzione: il CAP del cliente deve essere di 5 cifre."));
    if (auto p = textProblem(c.comune, 60, true, "txtComuneCli", QStringLiteral("il comune del cliente")))
        return p;
    if (!Parties::abroad(c) && !matches(Parties::code(c.provincia), "^[A-Z]{2}$"))
        return at("txtProvinciaCli", QStringLiteral("Attenzione: la provincia del cliente deve essere la sigla di 2 "
                                                    "lettere."));
    return std::nullopt;
}

// The number must be 1 to 20 printable ASCII characters with at least one digit; the date must be
// valid, not before 1970 and not after today.
std::optional<Problem> documentProblem(const Invoice &invoice) {
    const QString number = Text::trimmed(invoice.number);
    if (number.isEmpty())
        return needed("txtNumero", QStringLiteral("il numero della fattura"));
    if (number.size() > 20)
        return at("txtNumero", QStringLiteral("Attenzione: il numero della fattura non pu\u00F2 superare i 20 caratteri."));
    if (!matches(number, "^[ -~]+$"))
        return at("txtNumero", QStringLiteral("Attenzione: il numero della fattura pu\u00F2 contenere solo lettere "
                                              "senza accento, cifre e segni comuni (come / e -)."));
    if (!matches(number, "\\d"))
        return at("txtNumero", QStringLiteral("Attenzione: il numero della fattura deve contenere almeno una cifra."));
    if (!invoice.date.isValid() || invoice.date < QDate(1970, 1, 1))
        return needed("txtData", QStringLiteral("la data della fattura"));
    if (invoice.date > Clock::today())
        return at("txtData", QStringLiteral("Attenzione: la data della fattura non pu\u00F2 essere successiva a oggi."));
    return std::nullopt;
}

// `used` counts the non-blank lines; the limit is reported on the first line past it, and each
// line is checked for description, reading, then rate and natura.
std::optional<Problem> linesProblem(const Invoice &invoice, const QString &regime) {
    int used = 0;
    for (size_t i = 0; i < invoice.lines.size(); ++i) {
        const Line &line = invoice.lines[i];
        if (isBlank(line))
            continue;
        ++used;
        const int row = int(i);
        // 1-based for the messages, while `row` stays 0-based for the grid.
        const QString n = QString::number(row + 1);
        if (used > maxLines)
            return at("grdRighe", QStringLiteral("Attenzione: la fattura pu\u00F2 avere al massimo %1 righe.").arg(maxLines), row);
        if (auto p = textProblem(line.description, 1000, true, "grdRighe",
                                 QStringLiteral("la descrizione della riga %1").arg(n), row))
            return p;
        const Reading r = readLine(line);
        switch (r.fault) {
        case Reading::Quantity:
            return at("grdRighe", QStringLiteral("Attenzione: la quantit\u00E0 della riga %1 non \u00E8 valida: indicare "
                                                 "un numero maggiore di zero, con al massimo tre decimali.").arg(n), row);
        case Reading::Price:
            return at("grdRighe", QStringLiteral("Attenzione: il prezzo della riga %1 non \u00E8 un importo valido: "
                                                 "indicare un importo non negativo, con al massimo quattro "
                                                 "decimali.").arg(n), row);
        case Reading::Rate:
            return at("grdRighe", QStringLiteral("Attenzione: l'aliquota IVA della riga %1 non \u00E8 tra quelle "
                                                 "ammesse (22, 10, 5, 4 o 0).").arg(n), row);
        case Reading::TooLarge:
            return at("grdRighe", QStringLiteral("Attenzione: l'importo della riga %1 \u00E8 troppo grande per la "
                                                 "fattura elettronica.").arg(n), row);
        case Reading::None:
            break;
        }
        // The typed natura is used here, since readLine() clears it on rated lines.
        const QString natura = Text::trimmed(line.natura);
        if (r.rate > 0 && !natura.isEmpty())
            return at("grdRighe", QStringLiteral("Attenzione: la riga %1 ha un'aliquota IVA: la natura si indica solo "
                                                 "nelle righe con aliquota 0.").arg(n), row);
        if (r.rate > 0 && Codes::chargesNoVat(regime))
            return at("grdRighe", QStringLiteral("Attenzione: nel regime fiscale %1 della ditta l'IVA non si applica: "
                                                 "la riga %2 va con aliquota 0 e natura N2.2.").arg(regime, n), row);
        if (r.rate == 0 && natura.isEmpty())
            return at("grdRighe", QStringLiteral("Attenzione: la riga %1 ha aliquota 0: indicare la natura "
                                                 "dell'operazione (per esempio N2.2 nel regime forfettario).").arg(n), row);
        // Trimmed but not put into capitals before the lookup, unlike the natura readLine() keeps.
        if (r.rate == 0 && !Codes::natura(natura))
            return at("grdRighe", QStringLiteral("Attenzione: la natura \u00AB%1\u00BB della riga %2 non \u00E8 un "
                                                 "codice in vigore (N1, N2.1, N2.2, N3.1... N7).").arg(natura, n), row);
    }
    // Reached only when every line is blank.
    if (used == 0)
        return at("grdRighe", QStringLiteral("Attenzione: la fattura deve avere almeno una riga con la descrizione e "
                                             "l'importo."));
    return std::nullopt;
}

}

// The first problem found wins, so a firm problem hides any in the customer or the lines.
std::optional<Problem> check(const Invoice &invoice, const FirmData::Firm &firm) {
    if (auto p = firmProblem(firm))
        return p;
    if (auto p = customerProblem(invoice.customer, firm))
        return p;
    if (auto p = documentProblem(invoice))
        return p;
    const QString regime = Codes::regimeCode(firm.regime);
    if (auto p = linesProblem(invoice, regime))
        return p;
    // The test on the total needs the lines already accepted, so it comes after linesProblem().
    const std::optional<Totals> t = totals(invoice, firm);
    if (!t || t->totalCents > Amounts::maxCents)
        return at("grdRighe", QStringLiteral("Attenzione: il totale della fattura \u00E8 troppo grande per la fattura "
                                             "elettronica."));
    // Compared only when the sheet total reads with up to 4 decimals; otherwise it is skipped.
    if (const auto sheet = Amounts::read(invoice.sheetTotal, 4)) {
        // The sheet does not hold the stamp line, so it is taken out; multiplying by 100 turns
        // cents into ten-thousandths. Example: total 12345 cents with 200 of stamp gives 12145,
        // and the sheet must read 1214500 (121,45).
        const qint64 typed = t->totalCents - t->stampCents;
        if (*sheet != typed * 100)
            return at("grdRighe",
                      QStringLiteral("Attenzione: il totale delle righe (%1 euro) non corrisponde al totale della scheda "
                                     "di lavoro (%2 euro): verificare gli importi e l'indicazione \u00ABprezzi IVA "
                                     "inclusa\u00BB.")
                          .arg(Amounts::centsWithComma(typed), Amounts::withPoint(*sheet, 4).replace(u'.', u',')));
    }
    // An IBAN is needed only for a transfer, and must pass both Checks::ibanValido() and the shape
    // of letters, check digits and account.
    if (invoice.payment == Payment::Transfer) {
        const QString iban = Parties::code(firm.iban);
        if (iban.isEmpty())
            return needed("txtIban", QStringLiteral("l'IBAN del conto della ditta per il pagamento con bonifico") + firmData);
        if (!Checks::ibanValido(iban) || !matches(iban, "^[A-Z]{2}\\d{2}[A-Z0-9]{11,30}$"))
            return at("txtIban", QStringLiteral("Attenzione: l'IBAN della ditta non \u00E8 valido: correggerlo nei dati "
                                                "della ditta."));
    }
    return std::nullopt;
}

}
