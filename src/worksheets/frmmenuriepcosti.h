#pragma once
// The cost summary criteria: year, customer, installation and period.
#include "forms/screens.h"

class PictureButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmMenuRiepCosti : public WorkingScreen {
    Q_OBJECT
public:
    TfrmMenuRiepCosti();

    // Set by the year menu before it shows this screen.
    QLineEdit *txtAnno;
    QLabel *lblAnnoInizio;
    QLabel *lblAnnoFine;
    QLabel *lblFile;

    QLineEdit *txtCliente, *txtMatricola;
    PictureButton *impCodTariffa;
    QComboBox *txtGiornoInizio, *txtMeseInizio, *txtGiornoFine, *txtMeseFine;
    QLabel *lblDataInizio, *lblDataFine; // built by "Visualizza riepilogo"
    QLabel *lblAttendere;
    QPushButton *btnVisualizza;
    QPushButton *btnEsci;

    void btnVisualizzaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void installConventions();
    // The period's date of the two lists into `target`; false after telling the user.
    bool periodDate(QComboBox *day, QComboBox *month, QLabel *year, QLabel *target, const char *which);
    void stopWaiting();
};

extern SingleScreen<TfrmMenuRiepCosti> frmMenuRiepCosti;
