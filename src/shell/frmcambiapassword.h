/*
 * Declares the password change screen, an AccessScreen whose controls are public fields filled by
 * buildLayout, together with the single global instance frmCambiaPassword.
 */
#pragma once
// Changing the access password, reached from the login screen.
#include "frmpassword.h"

class TfrmCambiaPassword : public AccessScreen {
    Q_OBJECT
public:
    TfrmCambiaPassword();

    QLabel *imgChiave;
    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QLabel *lblMemory;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void updateOK();
    void cmdOKClick();
    void refuse(const QString &message, std::initializer_list<QLineEdit *> emptied);
};

extern SingleScreen<TfrmCambiaPassword> frmCambiaPassword;
