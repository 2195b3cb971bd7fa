#pragma once
// The print, preview and PDF dialogs of a work sheet: they produce the
// document of the record the card hands them.
#include "forms/documentdialog.h"
#include "storage/record.h"

class PreparedReport;

class WorksheetDialog : public DocumentDialog {
    Q_OBJECT
public:
    using DocumentDialog::DocumentDialog;
    void setSheet(const Record &sheet) { m_sheet = sheet; }

protected:
    PreparedReport prepare() const;

private:
    Record m_sheet{emptySheet()};
    static Record emptySheet();
};

class TfrmStampaLav : public WorksheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaLav(QWidget *owner);

protected:
    void produce() override;
};

class TfrmAnteprimaLav : public WorksheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaLav(QWidget *owner);

protected:
    void produce() override;
};

// Writes Scheda_Intervento.pdf; answering No to opening it keeps the dialog
// open, so the file can be made again at once.
class TfrmCrea_PDF_Lav : public WorksheetDialog {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Lav(QWidget *owner);

protected:
    void produce() override;
};
