/*
 * Turns invoice codes into the items the dialog's lists show, and back. Each payment item is its
 * Invoicing::Codes code, a space and the words of kPayments, so paymentOf reads an item back by
 * its prefix and paymentItem finds an item by reading each one back; naturaCode cuts the code off
 * a Natura item or typed text.
 */
#include "frmfattura_choices.h"

#include "invoicecodes.h"

#include <QRegularExpression>

namespace InvoiceChoices {

namespace {

struct PaymentChoice {
    Invoicing::Payment payment;
    const char *words;
};
const PaymentChoice kPayments[] = {
    {Invoicing::Payment::Transfer, "Bonifico"},
    {Invoicing::Payment::Cash, "Contanti"},
    {Invoicing::Payment::Card, "Carta di pagamento"},
};

}

QStringList vatRates() {
    QStringList rates;
    for (const int rate : Invoicing::Codes::rates())
        rates << QString::number(rate / 100);
    return rates;
}

QStringList naturaItems() { return Invoicing::Codes::naturaItems(); }

QString naturaCode(const QString &text) {
    // The code must be followed by a space or the end: "n2.2 Non soggette" gives "N2.2", while
    // "Natura" gives empty because "a" follows the N.
    static const QRegularExpression code(QStringLiteral("^\\s*([Nn][0-9.]*)(?:\\s|$)"));
    const QRegularExpressionMatch m = code.match(text);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

QString naturaItem(const QString &code) {
    for (const QString &item : naturaItems())
        if (naturaCode(item) == code)
            return item;
    return code;
}

const QStringList &paymentItems() {
    static const QStringList items = [] {
        QStringList out;
        for (const PaymentChoice &c : kPayments)
            out << Invoicing::Codes::paymentCode(c.payment) + u' ' + QLatin1String(c.words);
        return out;
    }();
    return items;
}

QString paymentItem(Invoicing::Payment payment) {
    for (const QString &item : paymentItems())
        if (paymentOf(item) == payment)
            return item;
    return paymentItems().first();
}

Invoicing::Payment paymentOf(const QString &item) {
    for (const PaymentChoice &c : kPayments)
        if (item.startsWith(Invoicing::Codes::paymentCode(c.payment)))
            return c.payment;
    return Invoicing::Payment::Transfer;
}

Invoicing::Payment paymentSuggested(const QString &sheetText) {
    // Cash is tested first, so "contanti o carta" gives cash; "contant" catches both contanti and
    // contante, while the card words must stand whole.
    const QString text = sheetText.toLower();
    if (text.contains(QLatin1String("contant")))
        return Invoicing::Payment::Cash;
    static const QRegularExpression card(QStringLiteral("\\b(carta|bancomat|pos)\\b"));
    if (text.contains(card))
        return Invoicing::Payment::Card;
    return Invoicing::Payment::Transfer;
}

}
