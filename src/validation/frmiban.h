#pragma once
// The IBAN check: says whether an Italian IBAN has right check digits.
#include "forms/checkdialog.h"

class TfrmIban : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *owner);
    static void open(QWidget *owner, const QString &text);

    QLineEdit *txtIban;

protected:
    void check(const QString &text) override;
};
