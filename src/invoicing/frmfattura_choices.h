#pragma once
// The choices the invoice dialog offers, each item beginning with its
// official code (the codes themselves are the invoice's own): VAT rates,
// "Natura" of the lines at 0 % and the payment modes.
#include "invoice.h"

#include <QString>
#include <QStringList>

namespace InvoiceChoices {

// "22", "10", ... "0", highest first.
QStringList vatRates();

// "N2.2 Non soggette - altri casi" and the other codes in force.
QStringList naturaItems();
// The code an item or a typed text begins with ("n2.2 ..." gives "N2.2"),
// or empty when it begins with none.
QString naturaCode(const QString &text);
// The item of a code, or the code itself when it is not one in force.
QString naturaItem(const QString &code);

// "MP05 Bonifico", "MP01 Contanti", "MP08 Carta di pagamento".
const QStringList &paymentItems();
QString paymentItem(Invoicing::Payment payment);
Invoicing::Payment paymentOf(const QString &item);
// The mode a work sheet's free "Pagamento" text suggests; a transfer when
// it names none.
Invoicing::Payment paymentSuggested(const QString &sheetText);

}
