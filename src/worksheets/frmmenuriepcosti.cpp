/*
 * The filter screen for the work sheet cost summary. The year menu fills the archive label, the
 * year and the two year labels; the screen resets the customer, serial and period lists only on
 * shows the application itself requests. Pressing "Visualizza" shows the wait label at once. The
 * click then checks the year and the four lists, builds the start and end dates, requires start ≤
 * end, writes the archive path and opens TfrmRiepCosti. Every exit path hides the wait label
 * again.
 */
#include "frmmenuriepcosti.h"

#include "costsummary.h"
#include "frmriepcosti.h"

#include "forms/fieldchecks.h"
#include "forms/formconventions.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "platform/dates.h"
#include "platform/programfolder.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

SingleScreen<TfrmMenuRiepCosti> frmMenuRiepCosti{"frmMenuRiepCosti"};

namespace {
// Shared ending of both invalid-date messages.
const QString kNeedsValidDate =
    QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo \u00E8 necessario indicare una data valida.");
}

TfrmMenuRiepCosti::TfrmMenuRiepCosti()
    : WorkingScreen(QStringLiteral("frmMenuRiepCosti"), QStringLiteral(" Ordivo - Riepilogo Schede di Lavoro")) {
    buildLayout();
    installConventions();
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    // pressed fires on mouse-down, before clicked; repaint() paints the label immediately, since
    // the click handler holds the event loop until the summary closes.
    connect(btnVisualizza, &QPushButton::pressed, this, [this] {
        lblAttendere->show();
        lblAttendere->repaint(); // at once, before the statement is built
    });
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    // Keeps both year labels equal to the trimmed year while it is edited.
    connect(txtAnno, &QLineEdit::textChanged, this, [this] {
        lblAnnoInizio->setText(Text::trimmed(txtAnno->text()));
        lblAnnoFine->setText(Text::trimmed(txtAnno->text()));
    });
}

void TfrmMenuRiepCosti::installConventions() {
    auto *conventions = new FormConventions(this);
    conventions->highlight({"txtAnno", "txtCliente", "txtMatricola", "txtGiornoInizio", "txtMeseInizio",
                            "txtGiornoFine", "txtMeseFine"});
    conventions->enterChain({"txtAnno", "txtCliente", "txtMatricola", "txtGiornoInizio", "txtMeseInizio",
                             "txtGiornoFine", "txtMeseFine", "btnVisualizza"});
    conventions->filter({"txtAnno", "txtGiornoInizio", "txtGiornoFine"}, FormConventions::KeyFilter::Digits);
    // Leaving a day list rewrites its text through CostSummary::listDay.
    for (QComboBox *day : {txtGiornoInizio, txtGiornoFine})
        conventions->onLeave(day->objectName().toLatin1().constData(),
                             [day] { day->setEditText(CostSummary::listDay(day->currentText())); });
    for (QComboBox *month : {txtMeseInizio, txtMeseFine})
        conventions->onLeave(month->objectName().toLatin1().constData(), [month] {
            // A month text that CostSummary::monthNumber does not recognise (result 0) is cleared.
            if (CostSummary::monthNumber(month->currentText()) == 0)
                month->setEditText(QString());
        });
}

void TfrmMenuRiepCosti::showEvent(QShowEvent *event) {
    WorkingScreen::showEvent(event);
    // Shows that come from the window system, such as a restore, keep the filter as it was.
    if (event->spontaneous())
        return;
    txtCliente->clear();
    txtMatricola->clear();
    for (QComboBox *list : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
        // Index −1 drops the selection and setEditText clears whatever is left in the editable
        // box.
        list->setCurrentIndex(-1);
        list->setEditText(QString());
    }
    lblAnnoInizio->setText(Text::trimmed(txtAnno->text()));
    lblAnnoFine->setText(Text::trimmed(txtAnno->text()));
    txtCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRiepCosti::stopWaiting() { lblAttendere->hide(); }

bool TfrmMenuRiepCosti::periodDate(QComboBox *day, QComboBox *month, QLabel *year, QLabel *target,
                                   const char *which) {
    // The built date stays in the target label even when invalid, so the message can quote it.
    target->setText(CostSummary::periodDate(day->currentText(), month->currentText(), year->text()));
    if (Dates::isDate(target->text()))
        return true;
    stopWaiting();
    Messages::plain(this, QStringLiteral("Attenzione: la data ") + Text::trimmed(target->text()) +
                              QStringLiteral(" di %1 intervallo non esiste.").arg(QLatin1String(which)) +
                              kNeedsValidDate);
    day->setFocus();
    return false;
}

void TfrmMenuRiepCosti::btnVisualizzaClick() {
    // Cleared first so dates from an earlier run are not compared or reused.
    lblDataInizio->clear();
    lblDataFine->clear();
    using namespace FieldChecks;
    const auto missing = [](const char *what) {
        return QStringLiteral("Attenzione: indicare il %1 intervallo selezionandolo dall'elenco a cascata.")
            .arg(QLatin1String(what));
    };
    lblAttendere->show();
    const bool complete = pass(this, {
        {txtAnno, [](const QString &year) { return !CostSummary::isYear(year); },
         QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")},
        {txtGiornoInizio->lineEdit(), isEmpty, missing("giorno di inizio")},
        {txtMeseInizio->lineEdit(), isEmpty, missing("mese di inizio")},
        {txtGiornoFine->lineEdit(), isEmpty, missing("giorno di fine")},
        {txtMeseFine->lineEdit(), isEmpty, missing("mese di fine")},
    });
    if (!complete) {
        stopWaiting();
        return;
    }
    // Short-circuits: the end date is not built when the start date fails, and periodDate has
    // already hidden the wait label.
    if (!periodDate(txtGiornoInizio, txtMeseInizio, lblAnnoInizio, lblDataInizio, "inizio") ||
        !periodDate(txtGiornoFine, txtMeseFine, lblAnnoFine, lblDataFine, "fine"))
        return;
    // Only a strictly later start is rejected; equal dates give a one-day period.
    if (Dates::parse(lblDataInizio->text()) > Dates::parse(lblDataFine->text())) {
        stopWaiting();
        Messages::plain(this, QStringLiteral("Attenzione: la data di fine intervallo (") +
                                  Text::trimmed(lblDataFine->text()) +
                                  QStringLiteral(") non pu\u00F2 essere anteriore a quella di inizio intervallo (") +
                                  Text::trimmed(lblDataInizio->text()) +
                                  QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo \u00E8 necessario "
                                                 "indicare un intervallo di tempo valido."));
        return;
    }
    // Built from the year as it is now, so a year edited here overrides the one the menu wrote.
    lblFile->setText(ProgramFolder::path() + Text::trimmed(txtAnno->text()) + QStringLiteral(".lav"));
    openDialog<TfrmRiepCosti>(this);
    // Runs after the dialog returns, hiding the wait label on the success path.
    stopWaiting();
}
