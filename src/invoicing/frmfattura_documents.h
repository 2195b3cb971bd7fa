#pragma once
// The print, preview and PDF dialogs of the courtesy copy: they produce the
// document of the invoice the invoice dialog hands them.
#include "invoice.h"

#include "forms/documentdialog.h"
#include "storage/firmdata.h"

class PreparedReport;

class InvoiceCopyDialog : public DocumentDialog {
    Q_OBJECT
public:
    using DocumentDialog::DocumentDialog;
    void setInvoice(const Invoicing::Invoice &invoice, const FirmData::Firm &firm) {
        m_invoice = invoice;
        m_firm = firm;
    }

protected:
    PreparedReport prepare() const;
    Invoicing::Invoice m_invoice;
    FirmData::Firm m_firm;
};

class TfrmStampaFattura : public InvoiceCopyDialog {
    Q_OBJECT
public:
    explicit TfrmStampaFattura(QWidget *owner);

protected:
    void produce() override;
};

class TfrmAnteprimaFattura : public InvoiceCopyDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaFattura(QWidget *owner);

protected:
    void produce() override;
};

// Writes Fattura_<number>.pdf; answering No to opening it keeps the dialog
// open, so the file can be made again at once.
class TfrmCrea_PDF_Fattura : public InvoiceCopyDialog {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Fattura(QWidget *owner);

protected:
    void produce() override;
};
