/*
 * Checks the control letter of a codice fiscale in the shared check dialog, which has no key
 * filter, at most 16 characters, and trimming with upper-casing. check shows the code back in
 * capitals, refuses any length but 16 without closing, and accepts after the valid or wrong
 * message.
 */
#include "frmcodfisc.h"

#include "checks.h"
#include "gui/messages.h"
#include "platform/text.h"

#include <QLineEdit>

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : CheckDialog(owner, {"frmCodFisc", " Controllo codice fiscale", ":/dialogs/codfisc.svg",
                          "Immettere il codice fiscale e premere il pulsante di controllo.", "txtCodFisc", 16,
                          FormConventions::KeyFilter::None, FormConventions::Transform::TrimUpper}),
      txtCodFisc(m_input) {}

void TfrmCodFisc::open(QWidget *owner, const QString &text) {
    openDialog<TfrmCodFisc>(owner, [&](TfrmCodFisc &dialog) { dialog.setCode(Text::trimmed(text)); });
}

void TfrmCodFisc::check(const QString &text) {
    // The code is written back into the field before the length test, so even a refused code is
    // left shown in capitals.
    const QString code = Text::asciiUpper(text);
    txtCodFisc->setText(code);
    if (code.size() != 16)
        return refuse(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    // A character outside "0".."Z" is never looked up: the code counts as wrong.
    if (Checks::codiceFiscaleValido(code))
        Messages::information(this, QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO."));
    else
        Messages::warning(this, QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO."));
    accept();
}
