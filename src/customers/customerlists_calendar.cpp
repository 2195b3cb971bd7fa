// "Calendario" of the schedule: every due date ahead, not only those in
// their notice period, goes to a calendar file offered to the desktop.
#include "customerlists.h"
#include "duecalendar.h"

#include "forms/calendarexport.h"
#include "platform/programfolder.h"

void TfrmScadenzario::btnCalendarioClick() {
    CalendarExport::run(this, ProgramFolder::file(DueCalendar::fileName), DueCalendar::save,
                        {QStringLiteral("Nessuna scadenza di manutenzione da riportare nel calendario: in archivio "
                                        "non ci sono impianti con scadenza futura o passata da non pi\u00F9 di %1 "
                                        "giorni.")
                             .arg(DueCalendar::overdueDays),
                         QStringLiteral("La scadenza di manutenzione \u00E8 stata salvata"),
                         QStringLiteral("Le %1 scadenze di manutenzione sono state salvate")});
}
