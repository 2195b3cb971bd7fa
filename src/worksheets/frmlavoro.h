#pragma once
// The work sheet card of one year's archive.
#include "forms/screens.h"

class PictureButton;
class QLabel;

class TfrmLavoro : public WorkingScreen {
    Q_OBJECT
public:
    TfrmLavoro();

    PictureButton *cmdEsci;
    QLabel *lblFile; // full path of the yearly archive, set by the year menu
    QLabel *lblAnno; // its year

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
};

extern TfrmLavoro *frmLavoro;
