#include "notice.h"

#include "gui/linklabel.h"

namespace Notice {

const QString subject = QStringLiteral("Avviso di scadenza manutenzione periodica impianto");

QString emailLink(const QString &address) { return Links::mailto(address); }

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

}
