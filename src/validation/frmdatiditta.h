#pragma once
// The maintenance firm's data as its reports and files name it: name, tax
// codes, registered office, REA entry, and for the electronic invoice the tax
// regime, the IBAN and the PEC address. Kept in Contratti.ini [DatiDitta].
#include "forms/screens.h"

class QPushButton;

class TfrmDatiDitta : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmDatiDitta(QWidget *owner);

    static void open(QWidget *owner);

    QPushButton *btnSalva;
    QPushButton *btnAnnulla;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void btnSalvaClick();
};
