/*
 * Shows the cost summary statement as a list whose lines come from CostSummary::build over the
 * archive named by the criteria screen's lblFile. The customer, serial number and period are also
 * read from the criteria screen. build also fills the customer, period, total and filter-count
 * labels, and keeps whether the archive was readable and how many sheets went uncounted. showEvent
 * turns those two values into a warning queued after the statement appears. printout adds the
 * period and total under the listed lines, and done hides the criteria screen's waiting label
 * whichever way the statement closes.
 */
#include "frmriepcosti.h"

#include "costsummary.h"
#include "frmmenuriepcosti.h"

#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "gui/style.h"
#include "platform/dates.h"
#include "platform/text.h"
#include "shell/helptopics.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>

namespace {
// The find text of the statement is kept for the whole run.
QString g_keptFind;

// A caption that also gets an object name, so that it can be found by name.
QLabel *value(QWidget *parent, const char *name, const char *text, const QRect &geometry) {
    QLabel *label = Style::caption(parent, QString::fromUtf8(text), geometry, true);
    label->setObjectName(QLatin1String(name));
    return label;
}
}

TfrmRiepCosti::TfrmRiepCosti(QWidget *owner)
    : ListScreen(owner, {"frmRiepCosti", " Ordivo - Riepilogo Schede di Lavoro", "", "Stampa riepilogo", false,
                         &g_keptFind, false}) {
    // The list gives room to the criteria above the buttons.
    lstRecords->setGeometry(16, 164, 888, 330);
    // The three rows sit under the list, which ends at 164 + 330 = 494; they are at 504, 526 and
    // 552.
    Style::caption(this, QStringLiteral("Cliente selezionato:"), QRect(16, 504, 200, 18));
    titTipologia = value(this, "titTipologia", "- - -", QRect(216, 504, 688, 18));
    Style::caption(this, QStringLiteral("Intervallo selezionato:"), QRect(16, 526, 200, 18));
    lblIntervallo = value(this, "lblIntervallo", "Dal gg/mm/aaaa al gg/mm/aaaa", QRect(216, 526, 688, 18));
    Style::caption(this, QStringLiteral("Totale importi fatturati:"), QRect(16, 554, 200, 22));
    lblTotCosti = value(this, "lblTotCosti", "0,00", QRect(216, 552, 200, 24));
    QFont total = lblTotCosti->font();
    total.setPixelSize(16);
    lblTotCosti->setFont(total);
    // Starts at "0"; build replaces it with CostSummary::filtersInUse of the criteria.
    lblConta = handOverField(this, QStringLiteral("lblConta"), QStringLiteral("0"));

    // An alias of the list's own close button, renamed so that it is found as "btnEsci".
    btnEsci = btnChiudi;
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    btnEsci->setText(QStringLiteral("Esci"));
    imgGuida = Style::picture(this, QStringLiteral("imgGuida"), QStringLiteral(":/menu/guida.svg"),
                              QRect(862, 10, 44, 44));
    connect(imgGuida, &PictureButton::clicked, this, [this] { showHelp(this, HelpTopic::CostSummary); });
}

// Without the criteria screen the lines are left untouched and every label keeps its last text.
void TfrmRiepCosti::build(ListLines &lines) {
    if (!frmMenuRiepCosti)
        return;
    TfrmMenuRiepCosti &criteria = *frmMenuRiepCosti;
    CostSummary::Criteria c;
    c.customer = criteria.txtCliente->text();
    c.serial = criteria.txtMatricola->text();
    // The dates come from the hand-over labels of the criteria screen, not from its lists.
    c.start = Dates::parse(criteria.lblDataInizio->text());
    c.end = Dates::parse(criteria.lblDataFine->text());
    lblConta->setText(QString::number(CostSummary::filtersInUse(c)));
    const QString customer = Text::trimmed(c.customer);
    // A blank or all-space customer shows as "- - -", which printout then also puts in the title.
    titTipologia->setText(customer.isEmpty() ? QStringLiteral("- - -") : customer);

    // The archive path is trimmed before it is opened with the work sheet layout.
    CostSummary::Statement s =
        CostSummary::build(ArchiveFile(Text::trimmed(criteria.lblFile->text()), Layouts::lavoro()), c);
    // The period shown uses the label texts as they stand, not the parsed dates, so a date that
    // failed to parse still shows as typed.
    lblIntervallo->setText(QStringLiteral("Dal   ") + Text::trimmed(criteria.lblDataInizio->text()) +
                           QStringLiteral("   al   ") + Text::trimmed(criteria.lblDataFine->text()));
    lblTotCosti->setText(s.total);
    // Kept for showEvent; each build overwrites both.
    m_uncounted = s.uncounted;
    m_complete = s.complete;
    lines = std::move(s.lines);
}

void TfrmRiepCosti::showEvent(QShowEvent *event) {
    ListScreen::showEvent(event);
    // A show from the window system, such as a restore, repeats no warning.
    if (event->spontaneous())
        return;
    // Told once the statement is on screen, over it.
    QMetaObject::invokeMethod(this, [this] {
        // An unreadable archive takes precedence: the uncounted count is reported only when the
        // archive was read through.
        if (!m_complete)
            Messages::plain(this, QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
        else if (m_uncounted > 0)
            Messages::warning(this, CostSummary::uncountedMessage(m_uncounted));
    }, Qt::QueuedConnection);
}

// Hides the criteria screen's waiting label on accept and reject alike.
void TfrmRiepCosti::done(int result) {
    if (frmMenuRiepCosti)
        frmMenuRiepCosti->lblAttendere->hide();
    ListScreen::done(result);
}

bool TfrmRiepCosti::printout(QString &title, QStringList &lines) {
    // An empty statement prints nothing and returns false with title and lines untouched.
    if (lines.isEmpty()) {
        Messages::warning(this, QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene "
                                               "nessuna voce."));
        return false;
    }
    // Answering No also returns false and leaves title and lines unchanged.
    if (!Messages::confirm(this, QStringLiteral("Si vuole stampare il presente riepilogo?")))
        return false;
    // With no customer the title ends in "- - -", taken from the label.
    title = QStringLiteral("Riepilogo Schede di Lavoro - Cliente: ") + Text::trimmed(titTipologia->text());
    // Three trailer lines go after the listed lines: a dashed rule, the period and the total in
    // euro.
    lines << QStringLiteral("- - - - - - - - - - - - - - - -")
          << QStringLiteral("INTERVALLO SELEZIONATO:    ") + Text::trimmed(lblIntervallo->text())
          << QStringLiteral("TOTALE IMPORTI FATTURATI:  \u20AC ") + Text::trimmed(lblTotCosti->text());
    return true;
}
