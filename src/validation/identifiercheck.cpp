/*
 * Sends a fiscal code button's value to the VAT check when it is all digits, otherwise to the
 * fiscal code check.
 */
#include "identifiercheck.h"

#include "frmcodfisc.h"
#include "frmpartitaiva.h"

#include <algorithm>

void checkFiscalCodeOrVat(QWidget *owner, const QString &code) {
    // Only ASCII digits count, and an empty code is not digits-only.
    const bool digitsOnly =
        !code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digitsOnly)
        TfrmPartitaIva::open(owner, code);
    else
        TfrmCodFisc::open(owner, code);
}
