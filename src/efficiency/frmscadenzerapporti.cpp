#include "frmscadenzerapporti.h"

#include "duechecks.h"
#include "efficiencycalendar.h"
#include "frmrapporto.h"
#include "reportrecord.h"

#include "forms/calendarexport.h"
#include "gui/messages.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "storage/archivefile.h"

#include <QPushButton>

TfrmScadenzeRapporti::TfrmScadenzeRapporti(QWidget *owner)
    : ListScreen(owner, {"frmScadenzeRapporti", " Controlli di efficienza in scadenza",
                         "Controlli di efficienza in scadenza"}) {
    btnCalendario = CalendarExport::addButton(this);
    connect(btnCalendario, &QPushButton::clicked, this, &TfrmScadenzeRapporti::btnCalendarioClick);
}

void TfrmScadenzeRapporti::build(ListLines &lines) { lines = Efficiency::dueLines(Efficiency::archive(), Clock::today()); }

// The card comes forward with the report; the lists and the screen they
// were opened from give way to it until the card is left.
void TfrmScadenzeRapporti::open(const ListLine &line) {
    if (!frmRapporto)
        return;
    WorkingScreen *opener = nullptr;
    for (QWidget *w = parentWidget(); w && !opener; w = w->parentWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        opener = qobject_cast<WorkingScreen *>(w);
    }
    // Leaving the report brings back the card the list was opened from.
    if (opener && opener != frmRapporto)
        opener->handOver(frmRapporto);
    try {
        frmRapporto->loadRecord(line.position);
    } catch (const ArchiveError &e) {
        Messages::error(frmRapporto, e.text());
    }
}

// Every check in the list, overdue ones too: a calendar keeps them in sight.
void TfrmScadenzeRapporti::btnCalendarioClick() {
    CalendarExport::run(this, ProgramFolder::file(Efficiency::Calendar::fileName), Efficiency::Calendar::save,
                        {QStringLiteral("Nessun controllo di efficienza da riportare nel calendario: in archivio non "
                                        "ci sono Rapporti di impianti per i quali sia dovuto un controllo "
                                        "successivo."),
                         QStringLiteral("La scadenza del controllo di efficienza \u00E8 stata salvata"),
                         QStringLiteral("Le %1 scadenze dei controlli di efficienza sono state salvate")});
}
