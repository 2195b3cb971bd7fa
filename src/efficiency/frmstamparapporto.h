#pragma once
// The print, preview and PDF dialogs of a check report: they produce the
// document of the record the card hands them, with the firm's data.
#include "forms/documentdialog.h"
#include "storage/record.h"

class PreparedReport;

class ReportDialog : public DocumentDialog {
    Q_OBJECT
public:
    using DocumentDialog::DocumentDialog;
    void setReport(const Record &report) { m_report = report; }

protected:
    PreparedReport prepare() const;

private:
    Record m_report{emptyReport()};
    static Record emptyReport();
};

class TfrmStampaRapporto : public ReportDialog {
    Q_OBJECT
public:
    explicit TfrmStampaRapporto(QWidget *owner);

protected:
    void produce() override;
};

class TfrmAnteprimaRapporto : public ReportDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaRapporto(QWidget *owner);

protected:
    void produce() override;
};

// Writes Rapporto_Efficienza.pdf; answering No to opening it keeps the
// dialog open, so the file can be made again at once.
class TfrmCrea_PDF_Rapporto : public ReportDialog {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Rapporto(QWidget *owner);

protected:
    void produce() override;
};
