#pragma once
// The fiscal code check: says whether the control character of a codice
// fiscale is right.
#include "shell/screens.h"

class QLineEdit;
class QPushButton;

class TfrmCodFisc : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner);

    // The whole opening: a fresh dialog owned by `owner` with `text`
    // (trimmed) to check, shown modally.
    static void open(QWidget *owner, const QString &text);
    // What an opener hands over; a longer text than the field takes is kept
    // whole, so that the check sees its true length.
    void setCode(const QString &text);

    QLineEdit *txtCodFisc;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void btnControllaClick();
};
