#pragma once
// The print and preview dialogs of the contract on the card that opens them.
#include "forms/documentdialog.h"

class TfrmStampaCon : public DocumentDialog {
    Q_OBJECT
public:
    explicit TfrmStampaCon(QWidget *card);

protected:
    void produce() override;
};

class TfrmAnteprimaCon : public DocumentDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaCon(QWidget *card);

protected:
    void produce() override;
};

// The contract document of `card` as it stands, ready to print or preview.
class PreparedReport;
PreparedReport prepareContract(QWidget *card, const QImage &logo);
