#pragma once
// The work sheet card: writes, saves and browses the sheets of the yearly
// archive chosen in the year menu, and reaches the not-returned list, the
// checks, the attachments, the numbering and the work sheet document.
#include "forms/cardrecords.h"
#include "forms/cardscreen.h"

class FormConventions;
class PictureButton;
class QCheckBox;
class QLabel;
class QLineEdit;

class TfrmLavoro : public CardScreen {
    Q_OBJECT
public:
    TfrmLavoro();


    // Loads record `position` of the year's archive as browsing does;
    // throws ArchiveError when it cannot be read.
    void loadRecord(qint64 position);

    QLineEdit *txtNumScheda, *txtData, *txtMarca, *txtCliente, *txtTotFattura;
    QLineEdit *txtOraAccetta, *txtOraRiconsegna;
    QCheckBox *chkGaranzia, *chkRiconsegnato;
    QLabel *lblFile;      // full path of the yearly archive, set by the year menu
    QLabel *lblPosizione;
    QLabel *lblInizio;    // numbering start read by "Nuovo"
    QLabel *panInfo;

    PictureButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdStampa, *cmdAnteprima, *cmdPDF, *cmdEsporta;
    PictureButton *cmdNumerazione, *cmdAllega, *cmdRiconsegnati, *cmdImporta, *cmdGuida, *cmdEsci;
    PictureButton *btnRapporto; // a new efficiency report of this sheet's installation, as the app wires it
    PictureButton *btnFattura;  // the electronic invoice of this sheet, as the app wires it
    PictureButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    PictureButton *btnCodFiscCli, *impData, *impDataAccetta, *impDataRiconsegna, *impOraAccetta, *impOraRiconsegna;

    void cmdNuovoClick();
    void cmdSalvaClick();
    void browse(NavButton button) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void installConventions();
    void connectActions();
    void blankCard();
    template <class Dialog> void document();

    FormConventions *m_conventions = nullptr;
    CardRecords m_records;
};

extern SingleScreen<TfrmLavoro> frmLavoro;
