/*
 * Builds the two customer lists from the archive. Each scan decodes every record into a summary. A
 * record that the `unreadable` test picks is only counted. A record that `selects` accepts becomes
 * a line holding its position in the archive. The count is reset by build and reported in a
 * warning queued after the list is shown. Opening a line loads that position into the customer
 * card, but only when the card exists.
 */
#include "customerlists.h"

#include "customerlines.h"
#include "frmclienti.h"

#include "forms/calendarexport.h"
#include "gui/messages.h"
#include "gui/style.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QPushButton>
#include <QShowEvent>

namespace {
// Each call opens a fresh ArchiveFile on Clienti.pro in the program folder.
ArchiveFile customers() { return ArchiveFile(ProgramFolder::file(QStringLiteral("Clienti.pro")), Layouts::cliente()); }
}

CustomerList::CustomerList(QWidget *owner, const Design &design, Selects selects, Formats formats,
                           Selects unreadable)
    : ListScreen(owner, design), m_selects(std::move(selects)), m_formats(formats),
      m_unreadable(std::move(unreadable)) {}

// A record the list cannot judge is left out and counted; the rest are still
// listed.
void CustomerList::build(ListLines &lines) {
    // The count starts again at every build, so a rebuilt list does not add to an earlier total.
    m_leftOut = 0;
    customers().scan([&](qint64 position, const char *record) {
        const CustomerSummary c = CustomerSummary::fromRecord(record);
        // The unreadable test runs first. A record it picks is counted and never reaches
        // `selects`, so it cannot be both counted and listed.
        if (m_unreadable && m_unreadable(c))
            ++m_leftOut;
        else if (m_selects(c))
            lines.push_back({m_formats(c), position});
    });
}

void CustomerList::showEvent(QShowEvent *event) {
    ListScreen::showEvent(event);
    // Show events that come from the window system, such as restoring the window, do not repeat
    // the warning.
    if (event->spontaneous())
        return;
    // Told once the list is on screen, over it.
    QMetaObject::invokeMethod(this, [this] {
        if (m_leftOut > 0)
            Messages::warning(this, CustomerLines::unreadableMessage(m_leftOut));
    }, Qt::QueuedConnection);
}

void CustomerList::open(const ListLine &line) {
    try {
        if (frmClienti)
            frmClienti->loadRecord(line.position);
    } catch (const ArchiveError &) {
        // the list closes without loading anything
    }
}

// `today` is captured once, when the list is constructed, so every record in one list is judged
// against the same day.
TfrmScadenzario::TfrmScadenzario(QWidget *owner)
    : CustomerList(owner, {"frmScadenzario", " Scadenzario manutenzioni", "Scadenzario manutenzioni"},
                   [today = Clock::today()](const CustomerSummary &c) { return CustomerLines::dueForNotice(c, today); },
                   CustomerLines::scheduleLine, [](const CustomerSummary &c) {
                       // A record counts as unreadable when `due` cannot read its date or its
                       // notice days. These are exactly the records dueForNotice would never
                       // select.
                       QDate date;
                       int noticeDays = 0;
                       return !CustomerLines::due(c, date, noticeDays);
                   }) {
    btnCalendario = CalendarExport::addButton(this);
    connect(btnCalendario, &QPushButton::clicked, this, &TfrmScadenzario::btnCalendarioClick);
    btnControlliEfficienza = Style::button(this, QStringLiteral("btnControlliEfficienza"),
                                           QStringLiteral("Controlli di efficienza"), QRect(252, 588, 200, 36));
    // The button is visible only if the app set `openEfficiencyChecks` before this list was
    // constructed.
    btnControlliEfficienza->setVisible(bool(openEfficiencyChecks));
    connect(btnControlliEfficienza, &QPushButton::clicked, this, [this] { openEfficiencyChecks(this); });
}

// Empty until the app assigns it.
std::function<void(QWidget *owner)> TfrmScadenzario::openEfficiencyChecks;

// No unreadable test is passed here, so this list counts nothing and never shows the warning.
TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : CustomerList(owner, {"frmRicontatta", " Riepilogo Clienti da ricontattare", "Riepilogo Clienti da ricontattare"},
                   CustomerLines::toRecontact, CustomerLines::recontactLine) {}
