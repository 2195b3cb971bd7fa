#include "frmscadenzerapporti.h"

#include "duechecks.h"
#include "frmrapporto.h"
#include "reportrecord.h"

#include "gui/messages.h"
#include "platform/clock.h"
#include "storage/archivefile.h"

TfrmScadenzeRapporti::TfrmScadenzeRapporti(QWidget *owner)
    : ListScreen(owner, {"frmScadenzeRapporti", " Controlli di efficienza in scadenza",
                         "Controlli di efficienza in scadenza"}) {}

void TfrmScadenzeRapporti::build(ListLines &lines) { lines = Efficiency::dueLines(Efficiency::archive(), Clock::today()); }

// The card comes forward with the report; the lists and the screen they
// were opened from give way to it.
void TfrmScadenzeRapporti::open(const ListLine &line) {
    if (!frmRapporto)
        return;
    WorkingScreen *opener = nullptr;
    for (QWidget *w = parentWidget(); w && !opener; w = w->parentWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        opener = qobject_cast<WorkingScreen *>(w);
    }
    if (opener && opener != frmRapporto)
        opener->switchTo(frmRapporto);
    try {
        frmRapporto->loadRecord(line.position);
    } catch (const ArchiveError &e) {
        Messages::error(frmRapporto, e.text());
    }
}
