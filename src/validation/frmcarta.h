#pragma once
// The payment card check: says whether a card number has a right check
// digit and which kind of card it is.
#include "forms/checkdialog.h"

class TfrmCarta : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *owner);
    static void open(QWidget *owner, const QString &text);

    QLineEdit *txtNumero;

protected:
    void check(const QString &text) override;
};
