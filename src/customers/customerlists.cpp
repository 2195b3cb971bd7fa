#include "customerlists.h"

#include "customerlines.h"
#include "frmclienti.h"

#include "gui/style.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QPushButton>

namespace {
ArchiveFile customers() { return ArchiveFile(ProgramFolder::file(QStringLiteral("Clienti.pro")), Layouts::cliente()); }
}

CustomerList::CustomerList(QWidget *owner, const Design &design, Selects selects, Formats formats)
    : ListScreen(owner, design), m_selects(std::move(selects)), m_formats(formats) {}

// A record whose date or days cannot be read is left out and the rest are
// still listed.
void CustomerList::build(ListLines &lines) {
    customers().scan([&](qint64 position, const char *record) {
        const CustomerSummary c = CustomerSummary::fromRecord(record);
        if (m_selects(c))
            lines.push_back({m_formats(c), position});
    });
}

void CustomerList::open(const ListLine &line) {
    try {
        if (frmClienti)
            frmClienti->loadRecord(line.position);
    } catch (const ArchiveError &) {
        // the list closes without loading anything
    }
}

TfrmScadenzario::TfrmScadenzario(QWidget *owner)
    : CustomerList(owner, {"frmScadenzario", " Scadenzario manutenzioni", "Scadenzario manutenzioni"},
                   [today = Clock::today()](const CustomerSummary &c) { return CustomerLines::dueForNotice(c, today); },
                   CustomerLines::scheduleLine) {
    btnCalendario = Style::button(this, QStringLiteral("btnCalendario"), QStringLiteral("Calendario"),
                                  QRect(488, 588, 200, 36));
    setTabOrder(btnCalendario, btnStampa); // left to right, as they sit
    connect(btnCalendario, &QPushButton::clicked, this, &TfrmScadenzario::btnCalendarioClick);
}

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : CustomerList(owner, {"frmRicontatta", " Riepilogo Clienti da ricontattare", "Riepilogo Clienti da ricontattare"},
                   CustomerLines::toRecontact, CustomerLines::recontactLine) {}
