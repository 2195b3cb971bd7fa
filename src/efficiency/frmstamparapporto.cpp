/*
 * The three report dialogs share ReportDialog, which keeps the record handed over by setReport (a
 * blank one of the rapporto layout until then). On each prepare it builds the document from that
 * record, the firm data and the dialog's logo. Each subclass's produce only chooses what to do
 * with the prepared document: print it, preview it or export it to PDF.
 */
#include "frmstamparapporto.h"

#include "reportdocument.h"

#include "gui/desktopopen.h"
#include "gui/messages.h"
#include "platform/programfolder.h"
#include "report/reportpages.h"
#include "storage/efficiencylayout.h"

Record ReportDialog::emptyReport() { return Record(Layouts::rapporto(), {}); }

// A settings file that cannot be read is told (the document runs guarded):
// a report without its firm's lines is not one to sign.
PreparedReport ReportDialog::prepare() const {
    // The firm data are read again at every call, so a change to the settings shows in the next
    // document.
    return ReportDocument::make(m_report, FirmData::read(), logo()).prepare();
}

TfrmStampaRapporto::TfrmStampaRapporto(QWidget *owner)
    : ReportDialog(owner, QStringLiteral("frmStampaRapporto"), QStringLiteral(" Stampa Rapporto di controllo"),
                   QStringLiteral(":/documents/stampa.svg"), QStringLiteral("Stampa")) {}

void TfrmStampaRapporto::produce() {
    prepare().print(this);
    accept();
}

TfrmAnteprimaRapporto::TfrmAnteprimaRapporto(QWidget *owner)
    : ReportDialog(owner, QStringLiteral("frmAnteprimaRapporto"), QStringLiteral(" Anteprima di stampa"),
                   QStringLiteral(":/documents/anteprima.svg"), QStringLiteral("Mostra anteprima")) {}

void TfrmAnteprimaRapporto::produce() {
    prepare().preview(this);
    accept();
}

TfrmCrea_PDF_Rapporto::TfrmCrea_PDF_Rapporto(QWidget *owner)
    : ReportDialog(owner, QStringLiteral("frmCrea_PDF_Rapporto"), QStringLiteral(" Esporta in PDF"),
                   QStringLiteral(":/documents/stampa.svg"), QStringLiteral("Crea PDF")) {}

void TfrmCrea_PDF_Rapporto::produce() {
    // Every export writes to this one name in the program folder.
    const QString path = ProgramFolder::file(ReportDocument::pdfName);
    prepare().exportPdf(path, ReportDocument::pdfInfo());
    if (!Messages::confirm(this, QStringLiteral("L'esportazione del Rapporto in PDF \u00E8 terminata con successo."
                                                "\r\n\r\nSi vuole aprire il file?")))
        return;
    DesktopOpen::open(this, u'"' + path + u'"');
    accept();
}
