#pragma once
// The cost summary criteria: year, customer, installation and period.
#include "forms/screens.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmMenuRiepCosti : public WorkingScreen {
    Q_OBJECT
public:
    TfrmMenuRiepCosti();

    QPushButton *btnEsci;
    // Set by the year menu before it shows this screen.
    QLineEdit *txtAnno;
    QLabel *lblAnnoInizio;
    QLabel *lblAnnoFine;
    QLabel *lblFile;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
};

extern TfrmMenuRiepCosti *frmMenuRiepCosti;
