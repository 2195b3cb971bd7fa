/*
 * Checks a payment card number in the shared check dialog, which takes digits only, at most 30 of
 * them, trimmed and upper-cased. open fills the field with the trimmed text. check turns the
 * verdict of Checks::verificaCarta into one of three messages and then closes the dialog with
 * accept, whether the number was right or wrong.
 */
#include "frmcarta.h"

#include "checks.h"
#include "gui/messages.h"
#include "platform/text.h"

#include <QLineEdit>

TfrmCarta::TfrmCarta(QWidget *owner)
    : CheckDialog(owner, {"frmCarta", " Controllo carta di credito", ":/dialogs/carta.svg",
                          "Immettere il numero di carta di credito e premere il pulsante di controllo.", "txtNumero",
                          30, FormConventions::KeyFilter::Digits, FormConventions::Transform::TrimUpper}),
      txtNumero(m_input) {}

// The text is trimmed before it reaches the field, so the field holds the number exactly as check
// will read it.
void TfrmCarta::open(QWidget *owner, const QString &text) {
    openDialog<TfrmCarta>(owner, [&](TfrmCarta &dialog) { dialog.setInput(Text::trimmed(text)); });
}

// An empty number is refused and the dialog stays open, because the early return skips accept.
void TfrmCarta::check(const QString &text) {
    const QString number = Text::trimmed(text);
    if (number.isEmpty())
        return refuse(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il "
                                     "pulsante di controllo."));
    const Checks::CardVerdict verdict = Checks::verificaCarta(number);
    const QString valid = QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.");
    // A named kind takes precedence over validWithoutKind. When neither is set, the number's check
    // digit is wrong.
    if (!verdict.kindName.isEmpty())
        Messages::information(this, valid + QStringLiteral("\r\n\r\nLa carta di credito \u00E8 del tipo ") +
                                        verdict.kindName + u'.');
    else if (verdict.validWithoutKind)
        // A right number whose kind no table names (first digits 32 or 39):
        // the user still learns that it is right.
        Messages::information(this, valid + QStringLiteral("\r\n\r\nNon \u00E8 per\u00F2 possibile stabilire il tipo "
                                                           "della carta di credito."));
    else
        Messages::warning(this, QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon \u00E8 quindi "
                                               "possibile fornire informazioni relative al tipo di carta di credito."));
    accept();
}
