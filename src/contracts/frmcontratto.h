#pragma once
// The contract card: writes, saves, browses and duplicates maintenance contracts.
#include "shell/screens.h"

class TfrmContratto : public WorkingScreen {
    Q_OBJECT
public:
    TfrmContratto();

protected:
    void closeEvent(QCloseEvent *event) override;
};

extern TfrmContratto *frmContratto;
