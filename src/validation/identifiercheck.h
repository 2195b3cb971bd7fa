#pragma once
// The fiscal code button of every card: a code made only of digits is a
// company's VAT number and gets the VAT check; anything else, an empty
// field included, the fiscal code check.
#include <QString>

class QWidget;

void checkFiscalCodeOrVat(QWidget *owner, const QString &trimmedCode);
