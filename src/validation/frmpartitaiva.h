#pragma once
// The VAT number check: says whether a partita IVA is right and which
// provincial office issued it.
#include "shell/screens.h"

class QLineEdit;
class QPushButton;

class TfrmPartitaIva : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner);

    // The whole opening: a fresh dialog owned by `owner` with `text`
    // (trimmed) to check, shown modally.
    static void open(QWidget *owner, const QString &text);
    // What an opener hands over; a longer text than the field takes is kept
    // whole, so that the check sees its true length.
    void setNumber(const QString &text);

    QLineEdit *txtPartitaIva;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void btnControllaClick();
};
