#pragma once
// The numbering screen: sets where the automatic numbering of contracts, of
// work sheets or of invoices starts.
#include "screens.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmNumerazione : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *owner);

    // The whole opening from a card: `mode` is "contratti", "lavoro" or "fatture"; it
    // goes into lblMemory and chooses the caption.
    static void open(QWidget *owner, const QString &mode);

    QLineEdit *txtInizio;
    QPushButton *btnAnnulla;
    QPushButton *btnApplica;
    QLabel *lblMemory;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    QString section() const; // of the mode, empty for an unknown mode
    void txtInizioExit();
    void btnApplicaClick();
};
