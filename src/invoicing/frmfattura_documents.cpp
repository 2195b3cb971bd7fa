/*
 * Three dialogs, for printing, previewing and exporting to PDF, share one way to build the
 * courtesy copy: prepare lays out the InvoiceDocument of the invoice and firm handed in by
 * setInvoice, with the dialog's logo, so setInvoice has to come before the dialog produces. Each
 * produce sends that report to its own output and then closes the dialog as accepted.
 */
#include "frmfattura_documents.h"

#include "invoicedocument.h"

#include "gui/desktopopen.h"
#include "gui/messages.h"
#include "platform/programfolder.h"
#include "report/reportpages.h"

#include <QFileInfo>

PreparedReport InvoiceCopyDialog::prepare() const { return InvoiceDocument::make(m_invoice, m_firm, logo()).prepare(); }

TfrmStampaFattura::TfrmStampaFattura(QWidget *owner)
    : InvoiceCopyDialog(owner, QStringLiteral("frmStampaFattura"), QStringLiteral(" Stampa copia di cortesia"),
                        QStringLiteral(":/documents/stampa_fattura.svg"), QStringLiteral("Stampa")) {}

void TfrmStampaFattura::produce() {
    prepare().print(this);
    accept();
}

TfrmAnteprimaFattura::TfrmAnteprimaFattura(QWidget *owner)
    : InvoiceCopyDialog(owner, QStringLiteral("frmAnteprimaFattura"), QStringLiteral(" Anteprima di stampa"),
                        QStringLiteral(":/documents/anteprima_fattura.svg"), QStringLiteral("Mostra anteprima")) {}

void TfrmAnteprimaFattura::produce() {
    prepare().preview(this);
    accept();
}

TfrmCrea_PDF_Fattura::TfrmCrea_PDF_Fattura(QWidget *owner)
    : InvoiceCopyDialog(owner, QStringLiteral("frmCrea_PDF_Fattura"), QStringLiteral(" Esporta in PDF"),
                        QStringLiteral(":/documents/pdf_fattura.svg"), QStringLiteral("Crea PDF")) {}

void TfrmCrea_PDF_Fattura::produce() {
    // The file goes into the program's folder under the name pdfName gives for the invoice number,
    // and is written before the question is asked.
    const QString path = ProgramFolder::file(InvoiceDocument::pdfName(m_invoice.number));
    prepare().exportPdf(path, InvoiceDocument::pdfInfo(m_invoice));
    if (!Messages::confirm(this, QStringLiteral("La copia di cortesia della fattura \u00E8 stata salvata nel file "
                                                "%1.\r\n\r\nSi vuole aprire il file?")
                                     .arg(QFileInfo(path).fileName())))
        return;
    DesktopOpen::open(this, u'"' + path + u'"');
    accept();
}
