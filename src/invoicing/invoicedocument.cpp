/*
 * Builds the printable courtesy copy of an invoice as a ReportTemplate. make() computes the totals
 * first, then adds a page foot and a title band with firm, number, date, customer and the line
 * headings. One data band follows per line, then a summary band with the VAT summary, payment and
 * totals. Positions are millimetres across a 190 mm width, and Band gives every object a name
 * unique within its band. money(), pdfName() and pdfInfo() supply the amount text, file name and
 * document properties.
 */
#include "invoicedocument.h"

#include "invoicecodes.h"

#include "platform/dates.h"
#include "platform/errors.h"
#include "report/reportpages.h"
#include "shell/maker.h"

#include <QRegularExpression>

namespace InvoiceDocument {

namespace {

const QColor kHeading(0xD6, 0xE0, 0xEE);
const QColor kBanner(0xFF, 0xF4, 0xD6);
const QColor kGrey(0x44, 0x44, 0x44);
// This is the printable width in millimetres, spanned by the line columns and the full-width boxes
// and rules.
constexpr double kWidth = 190;

TextStyle arial(double size) { return TextStyle(QStringLiteral("Arial"), size); }

// The columns of the lines: x and width in mm.
struct Column {
    const char *title;
    double x, width;
    bool right;
};
// The columns end exactly at kWidth (160 + 30 = 190). line() fills them by index: description
// first, then the four figures.
const Column kColumns[] = {
    {"Descrizione", 0, 96, false},        {"Quantit\u00E0", 96, 18, true}, {"Prezzo unitario", 114, 28, true},
    {"IVA", 142, 18, true}, {"Importo", 160, 30, true},
};

// Lays a band out from the top down, naming each object in turn.
class Band {
public:
    Band(ReportTemplate &r, const QString &name) : m_r(r), m_name(name) {}
    // Names run "Intestazione_1", "Intestazione_2" and so on, so objects in one band never
    // collide; each Band counts from zero.
    QString next() { return m_name + u'_' + QString::number(++m_count); }
    void text(const QRectF &place, const QString &t, const TextStyle &style) {
        m_r.addText(next(), place, style, RichText::plain(t), m_name);
    }
    void rich(const QRectF &place, const RichText &t, const TextStyle &style) { m_r.addText(next(), place, style, t, m_name); }
    void box(const QRectF &place, const QColor &fill = QColor()) { m_r.addBox(next(), place, fill, m_name); }
    void rule(double y) { m_r.addRule(next(), {0, y, kWidth, 0}, m_name); }
    ReportTemplate &report() { return m_r; }
    const QString &name() const { return m_name; }

private:
    ReportTemplate &m_r;
    QString m_name;
    int m_count = 0;
};

QString decimalComma(QString text) { return text.replace(u'.', u','); }

// A figure in thousandths without the zeros it does not need: 2500 is "2,5".
QString quantity(qint64 millis) {
    QString text = QString::number(millis / 1000);
    // Only the fraction's magnitude is shown, without trailing zeros: 2500 gives "2,5", 1250 gives
    // "1,25" and 3000 gives "3".
    if (const qint64 part = std::abs(millis % 1000)) {
        QString decimals = QStringLiteral("%1").arg(part, 3, 10, QLatin1Char('0'));
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u',' + decimals;
    }
    return text;
}

QString rate(int hundredths, const QString &natura) {
    // A line with a Natura shows its code instead of a rate. Otherwise 2200 prints "22 %" and 550
    // prints "5,50 %".
    if (!natura.isEmpty())
        return natura;
    QString text = QString::number(hundredths / 100);
    if (hundredths % 100)
        text += u',' + QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    return text + QStringLiteral(" %");
}

// Blank parts are dropped and the rest trimmed, so a missing province leaves neither empty
// brackets nor double spaces.
QString joined(const QStringList &parts, const QString &separator = QStringLiteral(" ")) {
    QStringList kept;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

QString paymentText(Invoicing::Payment payment) {
    const QString code = u'(' + Invoicing::Codes::paymentCode(payment) + u')';
    switch (payment) {
    case Invoicing::Payment::Cash:
        return QStringLiteral("contanti ") + code;
    case Invoicing::Payment::Card:
        return QStringLiteral("carta di pagamento ") + code;
    case Invoicing::Payment::Transfer:
        break;
    }
    return QStringLiteral("bonifico bancario ") + code;
}

void header(ReportTemplate &t, const Invoicing::Invoice &inv, const FirmData::Firm &firm, const QImage &logo) {
    // The title band is 96 mm high; the heading of the lines fills its last 6 mm, from 90 to 96.
    t.addBand(QStringLiteral("Intestazione"), BandKind::Title, 96);
    Band b(t, QStringLiteral("Intestazione"));
    t.addPicture(QStringLiteral("imgLogo"), {0, 0, 44, 24}, b.name()).picture = logo;

    // The firm, beside its logo.
    b.text({48, 0, 84, 5.5}, firm.denominazione, arial(12).bold());
    // A blank nation counts as IT. The nation is printed in the address only when it differs from
    // IT, but it always prefixes the VAT number.
    const QString nation = firm.nazione.isEmpty() ? QStringLiteral("IT") : firm.nazione;
    const QStringList firmLines = {
        firm.indirizzo,
        joined({firm.cap, firm.comune, firm.provincia.isEmpty() ? QString() : u'(' + firm.provincia + u')',
                nation == QLatin1String("IT") ? QString() : nation}),
        joined({firm.partitaIva.isEmpty() ? QString() : QStringLiteral("P. IVA ") + nation + firm.partitaIva,
                firm.codiceFiscale.isEmpty() ? QString() : QStringLiteral("C.F. ") + firm.codiceFiscale},
               QStringLiteral(" - ")),
        firm.reaNumero.isEmpty() ? QString() : QStringLiteral("REA ") + joined({firm.reaUfficio, firm.reaNumero}),
        firm.pec.isEmpty() ? QString() : QStringLiteral("PEC ") + firm.pec,
    };
    // Firm lines are stacked 3.9 mm apart and only when they hold text, so missing data leaves no
    // gaps.
    double y = 6.5;
    for (const QString &line : firmLines)
        if (!line.trimmed().isEmpty()) {
            b.text({48, y, 84, 3.8}, line, arial(8).colour(kGrey));
            y += 3.9;
        }

    // The number and the date, at the right.
    b.box({136, 0, 54, 24}, kHeading);
    b.text({138, 1.5, 50, 5}, QStringLiteral("FATTURA"), arial(12).bold().centred());
    b.text({138, 8.5, 50, 5}, QStringLiteral("n. ") + inv.number, arial(11).bold().centred());
    b.text({138, 15, 50, 4.5}, QStringLiteral("del ") + Dates::format(inv.date), arial(10).centred());

    // What this paper is, and what it is not.
    b.box({0, 28, kWidth, 15}, kBanner);
    b.text({2, 29.5, kWidth - 4, 5.5}, QStringLiteral("COPIA DI CORTESIA"), arial(11).bold().centred());
    b.text({4, 35.5, kWidth - 8, 7},
           QStringLiteral("Documento privo di valore fiscale. La fattura valida ai fini fiscali \u00E8 il file XML "
                          "in formato FatturaPA trasmesso tramite il Sistema di Interscambio (SdI) e disponibile "
                          "nell'area riservata del sito dell'Agenzia delle Entrate."),
           arial(7.5).centred().wrapped());

    // The document's data at the left, the customer at the right.
    b.text({0, 47, 90, 4}, QStringLiteral("DATI DEL DOCUMENTO"), arial(8).bold().colour(kGrey));
    QStringList documentLines = {QStringLiteral("Tipo documento: TD01 Fattura"),
                                 QStringLiteral("Numero: ") + inv.number,
                                 QStringLiteral("Data: ") + Dates::format(inv.date)};
    if (!firm.regime.isEmpty())
        documentLines << QStringLiteral("Regime fiscale: ") + firm.regime;
    // The sheet reference appears only with a sheet number, and its year is added only when it is
    // not zero.
    if (!inv.sheetNumber.isEmpty())
        documentLines << QStringLiteral("Riferimento: Scheda di Lavoro n. ") + inv.sheetNumber +
                             (inv.sheetYear ? QStringLiteral(" / ") + QString::number(inv.sheetYear) : QString());
    y = 52;
    for (const QString &line : documentLines) {
        b.text({0, y, 90, 3.8}, line, arial(8));
        y += 4.2;
    }

    const Invoicing::Customer &c = inv.customer;
    b.box({98, 46, 92, 40});
    b.text({101, 47.5, 86, 4}, QStringLiteral("DESTINATARIO"), arial(8).bold().colour(kGrey));
    b.text({101, 52, 86, 5}, c.name, arial(10).bold());
    const QString customerNation = c.nazione.isEmpty() ? QStringLiteral("IT") : c.nazione;
    const QStringList customerLines = {
        c.address,
        joined({c.cap, c.comune, c.provincia.isEmpty() ? QString() : u'(' + c.provincia + u')',
                customerNation == QLatin1String("IT") ? QString() : customerNation}),
        c.vatNumber.isEmpty() ? QString() : QStringLiteral("P. IVA ") + customerNation + c.vatNumber,
        c.fiscalCode.isEmpty() ? QString() : QStringLiteral("C.F. ") + c.fiscalCode,
        c.company && !c.recipientCode.isEmpty() && c.recipientCode != QLatin1String("0000000")
            ? QStringLiteral("Codice destinatario ") + c.recipientCode
            : QString(),
        c.company && !c.pec.isEmpty() ? QStringLiteral("PEC ") + c.pec : QString(),
    };
    y = 58;
    for (const QString &line : customerLines)
        if (!line.isEmpty()) {
            b.text({101, y, 86, 3.8}, line, arial(8.5));
            y += 4.4;
        }

    // The heading of the lines.
    b.box({0, 90, kWidth, 6}, kHeading);
    for (const Column &col : kColumns) {
        TextStyle s = arial(8).bold();
        if (col.right)
            s.align(Qt::AlignRight | Qt::AlignTop);
        b.text({col.x + 1.5, 91.2, col.width - 3, 4}, QString::fromUtf8(col.title), s);
    }
}

void line(ReportTemplate &t, int index, const Invoicing::LineAmounts &amounts) {
    const QString name = QStringLiteral("Riga%1").arg(index + 1);
    // Each line gets its own band, named Riga1, Riga2 and so on, 6 mm high and kept together so a
    // row is not split across pages.
    t.addBand(name, BandKind::MasterData, 6).keepTogether = true;
    Band b(t, name);
    b.text({kColumns[0].x + 1.5, 1.2, kColumns[0].width - 3, 4}, amounts.description, arial(8.5).wrapped());
    // The cells follow kColumns 1 to 4: quantity in thousandths, unit price with a comma, rate or
    // Natura, and line total.
    const QString cells[] = {quantity(amounts.quantityMillis), decimalComma(amounts.unitPrice),
                             rate(amounts.rate, amounts.natura), money(amounts.totalCents)};
    for (int i = 0; i < 4; ++i) {
        const Column &col = kColumns[i + 1];
        b.text({col.x + 1.5, 1.2, col.width - 3, 4}, cells[i], arial(8.5).align(Qt::AlignRight | Qt::AlignTop));
    }
    // A rule at the top of each row separates it from the row above.
    b.rule(0);
}

void summary(ReportTemplate &t, const Invoicing::Invoice &inv, const FirmData::Firm &firm,
             const Invoicing::Totals &totals) {
    const QString name = QStringLiteral("Riepilogo");
    t.addBand(name, BandKind::MasterData, 10).keepTogether = true;
    Band b(t, name);
    b.rule(0);
    double y = 5;
    const TextStyle right = arial(8).align(Qt::AlignRight | Qt::AlignTop);

    // One row per rate, as the file has it, with the law of each Natura.
    b.text({0, y, 100, 4}, QStringLiteral("RIEPILOGO IVA"), arial(8).bold().colour(kGrey));
    y += 4.5;
    b.box({0, y, kWidth, 5.5}, kHeading);
    b.text({1.5, y + 1, 100, 4}, QStringLiteral("Aliquota o natura"), arial(7.5).bold());
    b.text({120, y + 1, 33, 4}, QStringLiteral("Imponibile"), arial(7.5).bold().align(Qt::AlignRight | Qt::AlignTop));
    b.text({155, y + 1, 33, 4}, QStringLiteral("Imposta"), arial(7.5).bold().align(Qt::AlignRight | Qt::AlignTop));
    y += 5.5;
    // The regime code chooses the law printed beside N2.2 rows.
    const QString regime = Invoicing::Codes::regimeCode(firm.regime);
    for (const Invoicing::RateSummary &s : totals.summary) {
        const QString label = s.natura.isEmpty()
                                  ? QStringLiteral("IVA ") + rate(s.rate, QString())
                                  : s.natura + QStringLiteral(" - ") + Invoicing::Codes::reference(s.natura, regime);
        b.text({1.5, y + 1, 116, 4}, label, arial(7.5));
        b.text({120, y + 1, 33, 4}, money(s.taxableCents), right);
        b.text({155, y + 1, 33, 4}, money(s.vatCents), right);
        y += 5.5;
        b.rule(y);
    }
    y += 4;

    // The payment at the left, the totals at the right.
    const double top = y;
    struct Figure {
        QString caption;
        qint64 cents;
    };
    std::vector<Figure> figures = {{QStringLiteral("Totale imponibile"), totals.taxableCents},
                                   {QStringLiteral("Totale IVA"), totals.vatCents}};
    // The rounding row appears only when it is not zero.
    if (totals.roundingCents)
        figures.push_back({QStringLiteral("Arrotondamento"), totals.roundingCents});
    for (const Figure &f : figures) {
        b.text({112, y, 46, 4}, f.caption, arial(8.5));
        b.text({158, y, 30.5, 4}, QStringLiteral("\u20AC ") + money(f.cents), arial(8.5).align(Qt::AlignRight | Qt::AlignTop));
        y += 5;
    }
    b.box({110, y, 80, 8}, kHeading);
    b.text({112, y + 1.8, 46, 5}, QStringLiteral("TOTALE DOCUMENTO"), arial(10).bold());
    b.text({156, y + 1.6, 32.5, 5}, QStringLiteral("\u20AC ") + money(totals.totalCents),
           arial(11).bold().align(Qt::AlignRight | Qt::AlignTop));
    const double totalsBottom = y + 8;

    y = top;
    b.text({0, y, 104, 4}, QStringLiteral("PAGAMENTO"), arial(8).bold().colour(kGrey));
    y += 4.5;
    b.text({0, y, 104, 4}, QStringLiteral("In un'unica soluzione (TP02)"), arial(8.5));
    y += 4.5;
    b.rich({0, y, 104, 4}, RichText::plain(QStringLiteral("Modalit\u00E0: ")) + RichText::bold(paymentText(inv.payment)),
           arial(8.5));
    y += 4.5;
    // Bank details appear only for a transfer, and only when the firm has an IBAN.
    if (inv.payment == Invoicing::Payment::Transfer && !firm.iban.isEmpty()) {
        b.rich({0, y, 104, 4}, RichText::plain(QStringLiteral("IBAN ")) + RichText::bold(firm.iban), arial(8.5));
        y += 4.5;
        b.text({0, y, 104, 4}, QStringLiteral("Intestato a ") + firm.denominazione, arial(8.5));
        y += 4.5;
    }
    y = std::max(y, totalsBottom) + 4;

    // The stamp duty note appears only when the totals carry a stamp.
    if (totals.stampCents) {
        b.text({0, y, kWidth, 4},
               QStringLiteral("Imposta di bollo di %1 euro assolta in modo virtuale ai sensi dell'art. 6 del D.M. "
                              "17 giugno 2014.")
                   .arg(money(totals.stampCents)),
               arial(7.5).italic());
        y += 5;
    }
    // The height is set last because the number of rates and optional rows decides it.
    t.setBandHeight(name, y + 2);
}

}

// The sign is kept apart and the cents padded to two digits: -150 gives "-1,50" and 5 gives
// "0,05".
QString money(qint64 cents) {
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = std::abs(cents);
    return sign + QString::number(magnitude / 100) + u',' + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString pdfName(const QString &number) {
    // Any character other than a letter, digit, underscore, point or minus becomes a minus, and
    // leading points go. So "A 12/B" gives "Fattura_A-12-B.pdf", and a blank number gives
    // "Fattura_senza_numero.pdf".
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    QString safe = number.trimmed();
    safe.replace(unsafe, QStringLiteral("-"));
    while (safe.startsWith(u'.'))
        safe.remove(0, 1);
    return QStringLiteral("Fattura_") + (safe.isEmpty() ? QStringLiteral("senza_numero") : safe) +
           QStringLiteral(".pdf");
}

PdfInfo pdfInfo(const Invoicing::Invoice &invoice) {
    PdfInfo info;
    info.title = QStringLiteral("Fattura n. ") + invoice.number + QStringLiteral(" del ") + Dates::format(invoice.date);
    info.subject = QStringLiteral("Copia di cortesia della fattura elettronica");
    // Author and creator both take Maker::name.
    info.author = info.creator = Maker::name;
    return info;
}

ReportTemplate make(const Invoicing::Invoice &invoice, const FirmData::Firm &firm, const QImage &logo) {
    // Lines whose amounts cannot be read throw Failure before any template is built.
    const std::optional<Invoicing::Totals> totals = Invoicing::totals(invoice, firm);
    if (!totals)
        throw Failure(QStringLiteral("Gli importi delle righe della fattura non si possono leggere"));
    ReportTemplate t(QStringLiteral("Copia di cortesia"));
    t.setOrientation(ReportTemplate::Portrait);
    t.setMargins(QMarginsF(10, 10, 10, 18));
    t.setDocumentName(QStringLiteral("Fattura ") + invoice.number + u' ' + invoice.customer.name);
    // Under the pages, in the margin the lines never reach.
    const double foot = t.printableArea().height() + 5;
    const TextStyle footStyle = arial(7.5).colour(kGrey);
    t.addRule(QStringLiteral("piede_linea"), {0, foot, kWidth, 0});
    t.addText(QStringLiteral("piede_testo"), {0, foot + 1.2, 140, 4}, footStyle,
              RichText::plain(QStringLiteral("Copia di cortesia della fattura n. ") + invoice.number +
                              QStringLiteral(" del ") + Dates::format(invoice.date)));
    t.addPageNumber(QStringLiteral("piede_pagina"), {140, foot + 1.2, 50, 4},
                    TextStyle(footStyle).align(Qt::AlignRight | Qt::AlignTop), QStringLiteral("Pagina %1 di %2"));

    // Bands are added in print order: title, one per line, then the summary.
    header(t, invoice, firm, logo);
    for (size_t i = 0; i < totals->lines.size(); ++i)
        line(t, int(i), totals->lines[i]);
    summary(t, invoice, firm, *totals);
    return t;
}

}
