// The FatturaPA 1.2.2 file, format FPR12: elements in the schema's order, the
// root in the schema's namespace and the rest unqualified, as it declares them.
#include "invoicefile.h"

#include "invoiceamounts.h"
#include "invoicecodes.h"
#include "invoiceparties.h"
#include "platform/text.h"

#include <QXmlStreamWriter>

namespace Invoicing {

namespace {

// The root's namespace, bound to the prefix "p"; the elements under it carry none.
const QString ns = QStringLiteral("http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2");

// Trimmed; characters XML 1.0 cannot carry are dropped, line breaks become
// blanks. QXmlStreamWriter escapes the rest, so nothing typed adds an element.
QString plain(const QString &text) {
    // Trimmed first, so only breaks inside the text become blanks: "a\nb" gives "a b". Other
    // characters below 0x20 and U+FFFE, U+FFFF are dropped; surrogate pairs pass unchanged.
    QString out;
    for (const QChar c : Text::trimmed(text)) {
        if (c == u'\n' || c == u'\r' || c == u'\t')
            out += u' ';
        else if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
            out += c;
    }
    return out;
}

// Every start() must be paired with an end(); text() passes each value through plain(), so every
// text element is cleaned the same way.
class Writer {
public:
    // Auto-formatting only indents the output.
    explicit Writer(QByteArray *bytes) : x(bytes) { x.setAutoFormatting(true); }
    void start(const char *tag) { x.writeStartElement(QLatin1String(tag)); }
    void end() { x.writeEndElement(); }
    void text(const char *tag, const QString &value) { x.writeTextElement(QLatin1String(tag), plain(value)); }
    // An identifier in two parts: the country code, then the code itself.
    void id(const char *tag, const QString &country, const QString &code) {
        start(tag);
        text("IdPaese", country);
        text("IdCodice", code);
        end();
    }
    QXmlStreamWriter x;
};

// Provincia is written only for an Italian address, matching what firmProblem() asks for.
void address(Writer &w, const char *tag, const QString &street, const QString &cap, const QString &comune,
             const QString &provincia, const QString &nation) {
    w.start(tag);
    w.text("Indirizzo", street);
    w.text("CAP", cap);
    w.text("Comune", comune);
    if (nation == QLatin1String("IT"))
        w.text("Provincia", Parties::code(provincia));
    w.text("Nazione", nation);
    w.end();
}

// A person's Nome and Cognome only for a private customer not abroad whose name parts as the
// fiscal code encodes it and whose parts are within 60 characters; in every other case the name
// goes whole into Denominazione.
void customerName(Writer &w, const Customer &c) {
    w.start("Anagrafica");
    const auto person = c.company || Parties::abroad(c) ? std::nullopt : Parties::personName(c.name, c.fiscalCode);
    if (person && person->name.size() <= 60 && person->surname.size() <= 60) {
        w.text("Nome", person->name);
        w.text("Cognome", person->surname);
    } else {
        w.text("Denominazione", c.name);
    }
    w.end();
}

}

// Returns an empty array when the totals cannot be computed; otherwise writes the header and the
// body in order, reusing totals() so the file shows the same amounts check() accepted.
QByteArray xml(const Invoice &invoice, const FirmData::Firm &firm, const QString &progressive) {
    const std::optional<Totals> t = totals(invoice, firm);
    if (!t)
        return {};
    const Customer &c = invoice.customer;
    const QString regime = Codes::regimeCode(firm.regime);
    const QString firmNation = Parties::nation(firm.nazione), customerNation = Parties::nation(c.nazione);

    QByteArray bytes;
    Writer w(&bytes);
    w.x.writeStartDocument();
    // Declared before the root starts, so the root is written with the prefix.
    w.x.writeNamespace(ns, QStringLiteral("p"));
    w.x.writeStartElement(ns, QStringLiteral("FatturaElettronica"));
    w.x.writeAttribute(QStringLiteral("versione"), QStringLiteral("FPR12"));

    w.start("FatturaElettronicaHeader");
    w.start("DatiTrasmissione");
    // IdTrasmittente takes the firm's nation with the fiscal code, or the VAT number when there is
    // none.
    w.id("IdTrasmittente", firmNation, Parties::transmitterId(firm));
    w.text("ProgressivoInvio", progressive);
    w.text("FormatoTrasmissione", QStringLiteral("FPR12"));
    w.text("CodiceDestinatario", Parties::recipientCode(c));
    // PECDestinatario appears only when recipientPec() yields an address.
    if (!Parties::recipientPec(c).isEmpty())
        w.text("PECDestinatario", Parties::recipientPec(c));
    w.end();

    w.start("CedentePrestatore");
    w.start("DatiAnagrafici");
    w.id("IdFiscaleIVA", firmNation, Parties::vatNumber(firm.partitaIva));
    if (!Parties::code(firm.codiceFiscale).isEmpty())
        w.text("CodiceFiscale", Parties::code(firm.codiceFiscale));
    w.start("Anagrafica");
    w.text("Denominazione", firm.denominazione);
    w.end();
    w.text("RegimeFiscale", regime);
    w.end();
    address(w, "Sede", firm.indirizzo, firm.cap, firm.comune, firm.provincia, firmNation);
    // Written only with both office and number, which firmProblem() requires to go together.
    if (!Text::trimmed(firm.reaUfficio).isEmpty() && !Text::trimmed(firm.reaNumero).isEmpty()) {
        w.start("IscrizioneREA");
        w.text("Ufficio", Parties::code(firm.reaUfficio));
        w.text("NumeroREA", firm.reaNumero);
        w.text("StatoLiquidazione", QStringLiteral("LN")); // a firm that issues invoices is not being wound up
        w.end();
    }
    if (!Text::trimmed(firm.pec).isEmpty()) {
        w.start("Contatti");
        w.text("Email", firm.pec);
        w.end();
    }
    w.end();

    w.start("CessionarioCommittente");
    w.start("DatiAnagrafici");
    if (!Parties::vatNumber(c.vatNumber).isEmpty())
        w.id("IdFiscaleIVA", customerNation, Parties::vatNumber(c.vatNumber));
    // The fiscal code is left out for a customer abroad, where it was not checked.
    if (!Parties::abroad(c) && !Parties::code(c.fiscalCode).isEmpty())
        w.text("CodiceFiscale", Parties::code(c.fiscalCode));
    customerName(w, c);
    w.end();
    address(w, "Sede", c.address, c.cap, c.comune, c.provincia, customerNation);
    w.end();
    w.end(); // FatturaElettronicaHeader

    w.start("FatturaElettronicaBody");
    w.start("DatiGenerali");
    w.start("DatiGeneraliDocumento");
    w.text("TipoDocumento", QStringLiteral("TD01"));
    w.text("Divisa", QStringLiteral("EUR"));
    w.text("Data", invoice.date.toString(QStringLiteral("yyyy-MM-dd")));
    w.text("Numero", invoice.number);
    // DatiBollo appears only when the stamp is due; its amount is also the last line and part of
    // the total.
    if (t->stampCents > 0) {
        w.start("DatiBollo");
        w.text("BolloVirtuale", QStringLiteral("SI"));
        w.text("ImportoBollo", Amounts::cents(t->stampCents));
        w.end();
    }
    w.text("ImportoTotaleDocumento", Amounts::cents(t->totalCents));
    // Arrotondamento is written only when a rest remains.
    if (t->roundingCents != 0)
        w.text("Arrotondamento", Amounts::cents(t->roundingCents));
    w.end();
    w.end();

    w.start("DatiBeniServizi");
    int number = 0;
    // Lines are numbered from 1 over the computed lines, the stamp line last, not by their rows in
    // the grid.
    for (const LineAmounts &line : t->lines) {
        w.start("DettaglioLinee");
        w.text("NumeroLinea", QString::number(++number));
        w.text("Descrizione", line.description);
        w.text("Quantita", Amounts::withPoint(line.quantityMillis, 3));
        w.text("PrezzoUnitario", line.unitPrice);
        w.text("PrezzoTotale", Amounts::cents(line.totalCents));
        w.text("AliquotaIVA", Codes::rateText(line.rate));
        if (!line.natura.isEmpty())
            w.text("Natura", line.natura);
        w.end();
    }
    for (const RateSummary &s : t->summary) {
        w.start("DatiRiepilogo");
        w.text("AliquotaIVA", Codes::rateText(s.rate));
        if (!s.natura.isEmpty())
            w.text("Natura", s.natura);
        w.text("ImponibileImporto", Amounts::cents(s.taxableCents));
        w.text("Imposta", Amounts::cents(s.vatCents));
        // Rated blocks state immediate VAT; 0 % blocks give instead the reference their natura and
        // the firm's regime call for.
        if (s.rate > 0)
            w.text("EsigibilitaIVA", QStringLiteral("I"));
        else
            w.text("RiferimentoNormativo", Codes::reference(s.natura, regime));
        w.end();
    }
    w.end();

    w.start("DatiPagamento");
    w.text("CondizioniPagamento", Codes::paymentTerms);
    w.start("DettaglioPagamento");
    w.text("ModalitaPagamento", Codes::paymentCode(invoice.payment));
    // The whole document total, stamp included, is the amount to pay.
    w.text("ImportoPagamento", Amounts::cents(t->totalCents));
    if (invoice.payment == Payment::Transfer)
        w.text("IBAN", Parties::code(firm.iban));
    w.end();
    w.end();
    w.x.writeEndDocument(); // closes the body and the root
    return bytes;
}

}
