/*
 * Builds the maintenance due notice, a fixed subject and an Italian letter with the customer's
 * name, the installation's make, its serial number and the due date put in, and hands it to the
 * mail program as a link from Links::mailto. The callback given to TMisc::Open asks whether to
 * copy the subject and text to the clipboard, using the failure text for the link.
 */
#include "notice.h"

#include "gui/desktopopen.h"
#include "gui/linklabel.h"
#include "gui/messages.h"

#include "platform/shellopen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace Notice {

const QString subject = QStringLiteral("Avviso di scadenza manutenzione periodica impianto");
const QString copyOffer = QStringLiteral("\r\n\r\nSi vogliono copiare negli appunti l'oggetto e il testo "
                                         "dell'avviso, per incollarli in un messaggio?");

QString emailLink(const QString &address) { return Links::mailto(address); }

// Plain concatenation: the fields go in unchanged; any encoding is left to Links::mailto in
// dueNoticeLink.
QString body(const QString &cliente, const QString &marca, const QString &matricola, const QString &dataScade) {
    return QStringLiteral("Gentilissimo Sig. ") + cliente +
           QStringLiteral(", con la presente le ricordiamo che il suo impianto ") + marca +
           QStringLiteral(", con matricola n. ") + matricola +
           QStringLiteral(", deve essere sottoposto a manutenzione entro la data del ") + dataScade +
           QStringLiteral(". Pertanto, la preghiamo di contattarci il prima possibile per definire tempi e "
                          "modalit\u00E0 di intervento da parte del nostro personale tecnico. In attesa di un suo "
                          "riscontro, porgiamo cordiali saluti.");
}

QString dueNoticeLink(const QString &address, const QString &cliente, const QString &marca,
                      const QString &matricola, const QString &dataScade) {
    return Links::mailto(address, subject, body(cliente, marca, matricola, dataScade));
}

// Uses "\n" line breaks, unlike the "\r\n" of copyOffer.
QString copiedText(const QString &text) { return subject + QStringLiteral("\n\n") + text; }

void send(QWidget *parent, const QString &address, const QString &cliente, const QString &marca,
          const QString &matricola, const QString &dataScade) {
    // Quoted the same way as the card's plain e-mail link.
    const QString link = u'"' + dueNoticeLink(address, cliente, marca, matricola, dataScade) + u'"';
    const QString text = copiedText(body(cliente, marca, matricola, dataScade));
    // The callback can run after the window is gone; a QPointer then reads null instead of
    // dangling.
    QPointer<QWidget> owner(parent);
    TMisc::Open(link, [owner, link, text] {
        // Copies only on confirmation; subject and body were built beforehand and captured by
        // value.
        if (Messages::confirm(owner, DesktopOpen::failedText(link) + copyOffer))
            QGuiApplication::clipboard()->setText(text);
    });
}

}
