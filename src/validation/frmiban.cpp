/*
 * Checks an IBAN in the shared check dialog, which allows at most 27 characters and trims and
 * upper-cases them. check refuses any other trimmed length without closing, then reports VALID or
 * ERRATO by Checks::ibanValido and accepts.
 */
#include "frmiban.h"

#include "checks.h"
#include "gui/messages.h"
#include "platform/text.h"

#include <QLineEdit>

TfrmIban::TfrmIban(QWidget *owner)
    : CheckDialog(owner, {"frmIban", " Controllo IBAN", ":/dialogs/iban.svg",
                          "Immettere l'IBAN e premere il pulsante di controllo.", "txtIban", 27,
                          FormConventions::KeyFilter::None, FormConventions::Transform::TrimUpper}),
      txtIban(m_input) {}

void TfrmIban::open(QWidget *owner, const QString &text) {
    openDialog<TfrmIban>(owner, [&](TfrmIban &dialog) { dialog.setInput(Text::trimmed(text)); });
}

void TfrmIban::check(const QString &text) {
    const QString iban = Text::trimmed(text);
    // 27 is the length of an Italian IBAN, so an IBAN of any other length is refused before its
    // check digits are computed.
    if (iban.size() != 27)
        return refuse(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    if (Checks::ibanValido(iban))
        Messages::information(this, QStringLiteral("L'IBAN digitato \u00E8 VALIDO."));
    else
        Messages::warning(this, QStringLiteral("Attenzione: l'IBAN digitato \u00E8 ERRATO!"));
    accept();
}
