#pragma once
// The customer and installation card: writes, saves, browses and duplicates
// the records of Clienti.pro, and reaches the lists, checks, notices and the
// customer sheet of the customer shown.
#include "forms/cardrecords.h"
#include "forms/cardscreen.h"

class FormConventions;
class PictureButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmClienti : public CardScreen {
    Q_OBJECT
public:
    TfrmClienti();


    // Loads record `position` of the archive as navigation does; throws
    // ArchiveError when it cannot be read.
    void loadRecord(qint64 position);

    QLineEdit *txtCliente, *txtDataScade, *txtPreavviso, *txtEmail;
    QCheckBox *chkRicontatta;
    QLabel *lblPosizione;
    QLabel *panInfo;

    PictureButton *cmdNuovo, *cmdDuplica, *cmdFile, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa, *cmdPDF;
    PictureButton *cmdRicontatta, *cmdEsporta, *cmdImportaFoglio, *cmdGuida, *cmdEsci;
    PictureButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    PictureButton *btnEmail, *btnCodFisc, *btnCarta, *btnPartitaIva, *btnIban;
    QPushButton *btnScadenzario, *btnInviaAvviso;

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void browse(NavButton button) override;
    void btnInviaAvvisoClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void installConventions();
    void connectActions();
    void blankCard();
    void customerSheet(void (*produce)(QWidget *owner, const class Record &customer));

    FormConventions *m_conventions = nullptr;
    CardRecords m_records;
};

extern SingleScreen<TfrmClienti> frmClienti;
