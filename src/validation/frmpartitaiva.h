#pragma once
// The VAT number check: says whether a partita IVA is right and which
// provincial office issued it.
#include "forms/checkdialog.h"

class TfrmPartitaIva : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner);

    // The whole opening: a fresh dialog owned by `owner` with `text`
    // (trimmed) to check, shown modally.
    static void open(QWidget *owner, const QString &text);
    void setNumber(const QString &text) { setInput(text); }

    QLineEdit *txtPartitaIva;

protected:
    void check(const QString &text) override;
};
