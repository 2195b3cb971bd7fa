#pragma once
// The fiscal code check: says whether the control character of a codice
// fiscale is right.
#include "forms/checkdialog.h"

class TfrmCodFisc : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner);

    // The whole opening: a fresh dialog owned by `owner` with `text`
    // (trimmed) to check, shown modally.
    static void open(QWidget *owner, const QString &text);
    void setCode(const QString &text) { setInput(text); }

    QLineEdit *txtCodFisc;

protected:
    void check(const QString &text) override;
};
