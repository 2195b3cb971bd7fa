#pragma once
// The customer and installation card.
#include "forms/screens.h"

class PictureButton;

class TfrmClienti : public WorkingScreen {
    Q_OBJECT
public:
    TfrmClienti();

    PictureButton *cmdEsci;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
};

extern TfrmClienti *frmClienti;
