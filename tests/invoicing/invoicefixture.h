#pragma once
// A firm, two customers and a way to read an invoice file back: what the
// tests of the invoice start from.
#include "invoicing/invoicefile.h"

#include <QFile>
#include <QMap>
#include <QTest>
#include <QXmlStreamReader>

// The official schema of the invoice file, beside the project; the
// executables that validate files are told where (ORDIVO_SCHEMAS).
#define INVOICE_SCHEMA QStringLiteral(ORDIVO_SCHEMAS "/FatturaPA_v1.2.2.xsd")

namespace InvoiceFixture {

inline FirmData::Firm firm() {
    FirmData::Firm f;
    f.denominazione = QStringLiteral("Termoidraulica Bianchi S.r.l.");
    f.partitaIva = QStringLiteral("01234567897");
    f.codiceFiscale = QStringLiteral("01234567897");
    f.indirizzo = QStringLiteral("Via Roma 12");
    f.cap = QStringLiteral("10121");
    f.comune = QStringLiteral("Torino");
    f.provincia = QStringLiteral("TO");
    f.regime = QStringLiteral("RF01 Ordinario");
    f.iban = QStringLiteral("IT60 X054 2811 1010 0000 0123 456");
    return f;
}

// A sole trader in the flat-rate regime: his own fiscal code, no VAT.
inline FirmData::Firm flatRateFirm() {
    FirmData::Firm f = firm();
    f.denominazione = QStringLiteral("Verdi Giuseppe");
    f.partitaIva = QStringLiteral("09876543217");
    f.codiceFiscale = QStringLiteral("VRDGPP70B15F205I");
    f.regime = QStringLiteral("RF19");
    f.reaUfficio = QStringLiteral("TO");
    f.reaNumero = QStringLiteral("1234567");
    f.pec = QStringLiteral("verdi.giuseppe@pec.example.it");
    return f;
}

inline Invoicing::Customer privateCustomer() {
    Invoicing::Customer c;
    c.name = QStringLiteral("Rossi Mario");
    c.fiscalCode = QStringLiteral("RSSMRA80A01H501U");
    c.address = QStringLiteral("Corso Francia 5");
    c.cap = QStringLiteral("10138");
    c.comune = QStringLiteral("Torino");
    c.provincia = QStringLiteral("TO");
    return c;
}

inline Invoicing::Customer company() {
    Invoicing::Customer c;
    c.name = QStringLiteral("Condominio Impianti S.p.A.");
    c.company = true;
    c.vatNumber = QStringLiteral("12345678903");
    c.recipientCode = QStringLiteral("M5UXCR1");
    c.address = QStringLiteral("Via Po 1");
    c.cap = QStringLiteral("20121");
    c.comune = QStringLiteral("Milano");
    c.provincia = QStringLiteral("MI");
    return c;
}

inline Invoicing::Line line(const char *description, const char *quantity, const char *price, const char *rate,
                            const char *natura = "") {
    return {QString::fromUtf8(description), QLatin1String(quantity), QLatin1String(price), QLatin1String(rate),
            QLatin1String(natura)};
}

// The private customer's maintenance: one line at 10 %, 122,00 with VAT.
inline Invoicing::Invoice invoice() {
    Invoicing::Invoice i;
    i.number = QStringLiteral("1");
    i.date = QDate(2026, 3, 10);
    i.customer = privateCustomer();
    i.lines = {line("Intervento del 10/03/2026: manutenzione ordinaria caldaia", "", "122,00", "10")};
    i.pricesIncludeVat = true;
    i.sheetNumber = QStringLiteral("15");
    i.sheetYear = 2026;
    i.sheetTotal = QStringLiteral("122,00");
    return i;
}

// Every text of the file by the path of its element below the root
// ("DatiRiepilogo/Imposta" finds it wherever it lies), in file order.
class Read {
public:
    explicit Read(const QByteArray &bytes) {
        QXmlStreamReader r(bytes);
        QStringList path;
        QString text; // an escaped text may come in pieces
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                if (path.isEmpty())
                    m_root = r.namespaceUri().toString() + u' ' + r.name().toString() + u' '
                             + r.attributes().value(QLatin1String("versione")).toString();
                path.append(r.name().toString());
                text.clear();
            } else if (r.isCharacters()) {
                text += r.text();
            } else if (r.isEndElement()) {
                if (!text.trimmed().isEmpty())
                    m_texts.append({path.mid(1).join(u'/'), text});
                text.clear();
                path.removeLast();
            }
        }
        m_error = r.hasError() ? r.errorString() : QString();
    }
    QString error() const { return m_error; }
    QString root() const { return m_root; }
    QStringList all(const QString &ending) const {
        QStringList found;
        for (const auto &t : m_texts)
            if (t.first == ending || t.first.endsWith(u'/' + ending))
                found.append(t.second);
        return found;
    }
    QString one(const QString &ending) const { return all(ending).join(u'|'); }

private:
    QList<QPair<QString, QString>> m_texts;
    QString m_root, m_error;
};

}
