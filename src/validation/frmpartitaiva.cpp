/*
 * Checks a partita IVA in the shared check dialog, which takes digits only and at most 11 of them.
 * A right number is reported together with the office name that Checks::ufficioIva gives for its
 * office code; a wrong one gets a warning. Either way the dialog is then accepted.
 */
#include "frmpartitaiva.h"

#include "checks.h"
#include "gui/messages.h"
#include "platform/text.h"

#include <QLineEdit>

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : CheckDialog(owner, {"frmPartitaIva", " Controllo partita IVA", ":/dialogs/partitaiva.svg",
                          "Immettere il numero di partita IVA e premere il pulsante di controllo.", "txtPartitaIva", 11,
                          FormConventions::KeyFilter::Digits, FormConventions::Transform::None}),
      txtPartitaIva(m_input) {}

void TfrmPartitaIva::open(QWidget *owner, const QString &text) {
    openDialog<TfrmPartitaIva>(owner, [&](TfrmPartitaIva &dialog) { dialog.setNumber(Text::trimmed(text)); });
}

void TfrmPartitaIva::check(const QString &text) {
    // Upper-casing changes nothing in a string of digits; the length test is what catches short
    // input, which is refused without closing.
    const QString number = Text::asciiUpper(text);
    if (number.size() != 11)
        return refuse(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    // An office code with no known name leaves the office part of the message empty.
    if (Checks::partitaIvaValida(number))
        Messages::information(this, QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                                   "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                                        Checks::ufficioIva(number) + u'.');
    else
        Messages::warning(this, QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                               "Non \u00E8 quindi possibile fornire informazioni relative "
                                               "all'Ufficio IVA che lo ha rilasciato."));
    accept();
}
