#pragma once
// The print and preview dialogs of a contract: they print the record their
// opener hands them, whatever the screen it came from.
#include "forms/documentdialog.h"
#include "storage/record.h"

class PreparedReport;

class ContractDialog : public DocumentDialog {
    Q_OBJECT
public:
    using DocumentDialog::DocumentDialog;
    void setContract(const Record &contract) { m_contract = contract; }

protected:
    // The contract document of the record, ready to print or preview.
    PreparedReport prepare() const;

private:
    Record m_contract{emptyContract()};
    static Record emptyContract();
};

class TfrmStampaCon : public ContractDialog {
    Q_OBJECT
public:
    explicit TfrmStampaCon(QWidget *owner);

protected:
    void produce() override;
};

class TfrmAnteprimaCon : public ContractDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaCon(QWidget *owner);

protected:
    void produce() override;
};
