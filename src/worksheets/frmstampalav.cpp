/*
 * Gives the print, preview and PDF dialogs of a work sheet one shared path. prepare builds the
 * work sheet template, fills it from the held record with the logo and the current time, and
 * prepares it. Each produce() only chooses what is done with the prepared report: print it,
 * preview it, or write it as a PDF in the program folder and offer to open it. setSheet must come
 * before produce for the document to show a real record.
 */
#include "frmstampalav.h"

#include "worksheetdocument.h"

#include "gui/messages.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "gui/desktopopen.h"
#include "report/reportpages.h"
#include "storage/layouts.h"

// An empty record of the work sheet layout, so a dialog used before setSheet still makes a blank
// document.
Record WorksheetDialog::emptySheet() { return Record(Layouts::lavoro(), {}); }

PreparedReport WorksheetDialog::prepare() const {
    ReportTemplate report = WorksheetDocument::makeTemplate();
    // Clock::now() is read at each produce, so the footer shows when this document was made.
    WorksheetDocument::fill(report, m_sheet, logo(), Clock::now());
    return report.prepare();
}

TfrmStampaLav::TfrmStampaLav(QWidget *owner)
    : WorksheetDialog(owner, QStringLiteral("frmStampaLav"), QStringLiteral(" Stampa scheda intervento"),
                      QStringLiteral(":/documents/stampa_lavoro.svg"), QStringLiteral("Stampa")) {}

void TfrmStampaLav::produce() {
    prepare().print(this);
    // The dialog closes once the print call returns.
    accept();
}

TfrmAnteprimaLav::TfrmAnteprimaLav(QWidget *owner)
    : WorksheetDialog(owner, QStringLiteral("frmAnteprimaLav"), QStringLiteral(" Anteprima di stampa"),
                      QStringLiteral(":/documents/anteprima_lavoro.svg"), QStringLiteral("Mostra anteprima")) {}

void TfrmAnteprimaLav::produce() {
    prepare().preview(this);
    accept();
}

TfrmCrea_PDF_Lav::TfrmCrea_PDF_Lav(QWidget *owner)
    : WorksheetDialog(owner, QStringLiteral("frmCrea_PDF_Lav"), QStringLiteral(" Esporta in PDF"),
                      QStringLiteral(":/documents/pdf_lavoro.svg"), QStringLiteral("Crea PDF")) {}

void TfrmCrea_PDF_Lav::produce() {
    // Always the same file name in the program folder, so every export goes to one path.
    const QString path = ProgramFolder::file(WorksheetDocument::pdfName);
    prepare().exportPdf(path, WorksheetDocument::pdfInfo());
    if (!Messages::confirm(this, QStringLiteral("L'esportazione della scheda in PDF \u00E8 terminata con successo."
                                                "\r\n\r\nSi vuole aprire il file?")))
        return;
    DesktopOpen::open(this, u'"' + path + u'"');
    accept();
}
