// "Calendario" of the schedule: every due date ahead, not only those in
// their notice period, goes to a calendar file offered to the desktop.
#include "customerlists.h"
#include "duecalendar.h"

#include "gui/desktopopen.h"
#include "gui/messages.h"
#include "platform/errors.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QDir>

void TfrmScadenzario::btnCalendarioClick() {
    int written = 0;
    QString failure;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        written = DueCalendar::save();
    } catch (const Failure &e) {
        failure = e.text();
    }
    QApplication::restoreOverrideCursor();
    if (!failure.isEmpty()) {
        Messages::error(this, Messages::withFullStop(failure));
        return;
    }
    if (written == 0) {
        Messages::information(this, QStringLiteral("Nessuna scadenza di manutenzione da riportare nel calendario: in "
                                                   "archivio non ci sono impianti con scadenza futura o passata da "
                                                   "non pi\u00F9 di %1 giorni.")
                                        .arg(DueCalendar::overdueDays));
        return;
    }
    const QString path = ProgramFolder::file(DueCalendar::fileName);
    const QString saved =
        written == 1 ? QStringLiteral("La scadenza di manutenzione \u00E8 stata salvata")
                     : QStringLiteral("Le %1 scadenze di manutenzione sono state salvate").arg(written);
    if (Messages::confirm(this, saved + QStringLiteral(" nel file:\r\n%1\r\n\r\nIl file si pu\u00F2 importare in "
                                                       "qualsiasi programma di calendario o telefono.\r\n\r\nSi "
                                                       "vuole aprire il file?")
                                         .arg(QDir::toNativeSeparators(path))))
        DesktopOpen::open(this, u'"' + path + u'"');
}
