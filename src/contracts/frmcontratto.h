#pragma once
// The contract card: writes, saves, browses and duplicates maintenance
// contracts, and keeps the maintenance firm's data from one use to the next.
#include "forms/cardrecords.h"
#include "forms/cardscreen.h"

class FormConventions;
class PictureButton;
class QComboBox;
class QLabel;
class QLineEdit;

class TfrmContratto : public CardScreen {
    Q_OBJECT
public:
    TfrmContratto();


    QLineEdit *txtDitta;
    QLineEdit *txtNumContratto;
    QLineEdit *txtData;
    QLineEdit *txtCliente;
    QLineEdit *txtTotale;
    QLineEdit *txtImpCanone;
    QLabel *lblPosizione;
    QLabel *lblInizio;
    QLabel *panInfo;

    PictureButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdImporta;
    PictureButton *cmdAnteprima, *cmdStampa, *cmdPDF, *cmdAllega;
    PictureButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    PictureButton *cmdNumerazione, *cmdEsporta, *cmdGuida, *cmdEsci, *cmdLogo;
    PictureButton *btnData, *btnPartitaIva, *btnPartitaIvaCli, *btnCodFisc, *btnCodFiscCli;

    // The actions of the toolbar, callable as the buttons call them.
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void browse(NavButton button) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void installConventions();
    void connectActions();
    void blankContract();
    void readFirmData();
    void writeFirmData();

    FormConventions *m_conventions = nullptr;
    CardRecords m_records;
};

extern SingleScreen<TfrmContratto> frmContratto;
