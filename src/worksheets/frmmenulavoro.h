#pragma once
// The year menu: which year's work sheets to open, or to sum up.
#include "forms/screens.h"

class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmMenuLavoro : public WorkingScreen {
    Q_OBJECT
public:
    TfrmMenuLavoro();

    QLineEdit *txtAnnoLavoro;
    QPushButton *btnApriLavoro;
    QLineEdit *txtAnnoRiepLavoro;
    QPushButton *btnApriRiepLavoro;
    QPushButton *cmdFatture; // the invoices issued, which the app opens
    PictureButton *imgGuida;
    PictureButton *imgEsci;
    // Where closing leads: "avvio", "lavoro" or "rieplavoro".
    QLabel *lblMemory;

    // Leaves for the work sheet card over the archive of `year`.
    void openYear(const QString &year);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    // The trimmed year, or empty after telling the user it is not four characters.
    QString yearOf(QLineEdit *field);
    void btnApriLavoroClick();
    void btnApriRiepLavoroClick();
};

extern SingleScreen<TfrmMenuLavoro> frmMenuLavoro;
