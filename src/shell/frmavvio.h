#pragma once
// The main menu: the working areas, the firm's data, help, information, the maker's
// page and the way out of the program.
#include "forms/screens.h"

class QLabel;
class PictureButton;

class TfrmAvvio : public WorkingScreen {
    Q_OBJECT
public:
    TfrmAvvio();

    QLabel *imgTitolo;
    QLabel *imgSottotitolo;
    PictureButton *imgClienti;
    PictureButton *btnClienti;
    PictureButton *infClienti;
    PictureButton *imgContratti;
    PictureButton *btnContratti;
    PictureButton *infContratti;
    PictureButton *imgInterventi;
    PictureButton *btnInterventi;
    PictureButton *infInterventi;
    PictureButton *imgRapporti; // the efficiency reports, beside the three areas
    PictureButton *imgDitta;    // the firm's data, opened as the app wires it
    PictureButton *imgInfo;
    PictureButton *imgGuida;
    PictureButton *imgSito;
    PictureButton *imgCopyright;
    PictureButton *imgEsci;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void openArea(const char *screen);
};

extern SingleScreen<TfrmAvvio> frmAvvio;

// Ending the run: the login screen's "Esci", imgEsci and closing the menu.
namespace Program {
void terminate();

// Tests: while a recorder lives, requests to terminate are counted instead.
class TerminationRecorder {
public:
    TerminationRecorder();
    ~TerminationRecorder();
    int requests = 0;
};
}
