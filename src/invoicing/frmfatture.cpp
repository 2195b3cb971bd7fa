/*
 * TfrmFatture is the list screen of issued invoices. build() fills its lines and the totals
 * caption from the invoice archive, and printout() adds that caption under the printed lines.
 * Opening a line looks up the work sheet the invoice came from in that year's work sheet archive.
 * Two static hooks, openWorkSheet and wire, are filled in from outside; while they are empty, a
 * found sheet is not shown and the two buttons stay unconnected.
 */
#include "frmfatture.h"

#include "invoicefile.h"
#include "invoicelist.h"

#include "forms/screens.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "gui/style.h"
#include "platform/programfolder.h"
#include "platform/text.h"
#include "shell/helptopics.h"
#include "storage/layouts.h"

#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>

// These static hooks are shared by every instance and start empty.
std::function<void(QWidget *, const QString &, qint64)> TfrmFatture::openWorkSheet;
std::function<void(TfrmFatture *)> TfrmFatture::wire;

TfrmFatture::TfrmFatture(QWidget *owner)
    : ListScreen(owner, {"frmFatture", " Fatture emesse", "Fatture emesse"}) {
    // The list gives room to the sums at its foot.
    lstRecords->setGeometry(16, 164, 888, 352);
    lblTotali = Style::caption(this, QString(), QRect(16, 524, 888, 22), true);
    lblTotali->setObjectName(QStringLiteral("lblTotali"));
    cmdTrova = Style::button(this, QStringLiteral("cmdTrova"), QStringLiteral("Trova in archivio"),
                             QRect(244, 588, 200, 36));
    cmdEsporta = Style::button(this, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"),
                               QRect(476, 588, 200, 36));
    imgGuida = Style::picture(this, QStringLiteral("imgGuida"), QStringLiteral(":/menu/guida.svg"),
                              QRect(862, 10, 44, 44));
    connect(imgGuida, &PictureButton::clicked, this, [this] { showHelp(this, HelpTopic::IssuedInvoices); });
    // wire runs last because the buttons it connects must already exist.
    if (wire)
        wire(this);
}

void TfrmFatture::open(QWidget *owner) { openDialog<TfrmFatture>(owner); }

void TfrmFatture::build(ListLines &lines) {
    lblTotali->clear();
    InvoiceList::Listing listing = InvoiceList::build(Invoicing::archive());
    lblTotali->setText(InvoiceList::footer(listing));
    lines = std::move(listing.lines);
}

bool TfrmFatture::printout(QString &, QStringList &lines) {
    // Each line is rewritten in place into its printed form, then a blank line and the totals
    // caption close the list.
    for (QString &line : lines)
        line = InvoiceList::printed(line);
    lines << QString() << lblTotali->text();
    return true;
}

// The sheet is looked for by its number in its year's archive, so that an
// invoice still finds it after the archive was put back from a copy.
void TfrmFatture::open(const ListLine &line) {
    try {
        const InvoiceList::SheetRef sheet = InvoiceList::sheetOf(Invoicing::archive(), line.position);
        const QString year = Text::trimmed(sheet.year);
        // Only a year of exactly four ASCII digits builds a file name; any other year skips the
        // lookup.
        const bool isYear = year.size() == 4 && std::all_of(year.cbegin(), year.cend(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
        // A year with no archive is not looked into: looking would create it.
        const QString sheets = ProgramFolder::file(year + QStringLiteral(".lav"));
        // A position of 0 covers both a skipped lookup and a sheet not found, and both lead to the
        // warning below.
        const qint64 position = isYear && QFileInfo(sheets).isFile()
                                    ? InvoiceList::sheetPosition(ArchiveFile(sheets, Layouts::lavoro()), sheet.number)
                                    : 0;
        if (position == 0) {
            // The message tells the two cases apart: no sheet number on the invoice, or a number
            // missing from that year's archive.
            Messages::warning(this, sheet.number.isEmpty()
                                        ? QStringLiteral("Attenzione: la fattura non indica la Scheda di Lavoro da "
                                                         "cui \u00E8 stata emessa.")
                                        : QStringLiteral("Attenzione: la Scheda di Lavoro n. %1 dell'anno %2 non "
                                                         "si trova nell'archivio delle Schede di Lavoro.")
                                              .arg(sheet.number, year));
            return;
        }
        if (openWorkSheet)
            openWorkSheet(this, year, position);
    } catch (const ArchiveError &e) {
        Messages::error(this, e.text());
    }
}
