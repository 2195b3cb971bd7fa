#pragma once
// The energy-efficiency check report card: writes, saves and browses the
// reports of Rapporti.pro, shows the legal minimum and the outcomes as the
// readings are typed, and reaches the printed report, the cadastre file
// and the checks falling due.
#include "forms/cardrecords.h"
#include "forms/cardscreen.h"

class FormConventions;
class PictureButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class Record;

class TfrmRapporto : public CardScreen {
    Q_OBJECT
public:
    TfrmRapporto();

    // Loads record `position` of the archive as browsing does; throws
    // ArchiveError when it cannot be read.
    void loadRecord(qint64 position);
    // A new report with what a work sheet tells of the installation.
    void newFromWorkSheet(const Record &sheet);

    QTabWidget *tabSezioni;
    QTableWidget *grdLetture;
    QPlainTextEdit *txtOsservazioni, *txtRaccomandazioni, *txtPrescrizioni;
    QLabel *lblRendimentoMinimo, *lblRendimentoConfronto, *lblCOCorretto, *lblEsito;
    QLabel *lblDitta;
    QLabel *lblPosizione;
    QLabel *panInfo;

    PictureButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa, *cmdPDF, *cmdEsporta;
    PictureButton *cmdAllega, *cmdCatasto, *cmdScadenze, *cmdGuida, *cmdEsci;
    PictureButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    PictureButton *cmdImporta, *impDataControllo, *impOraArrivo, *impOraPartenza;
    QPushButton *btnDatiDitta;

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdCatastoClick();
    void browse(NavButton button) override;

    // The report as the card shows it, saved or not.
    Record record() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void installConventions();
    void connectActions();
    void blankCard();
    void showFirm();
    void updateFigures();
    // Shows the page that holds `w` and gives it the focus.
    void reveal(QWidget *w);
    // The control of a record field (or the firm's data button), shown.
    void showField(const QString &name);
    bool notesStored();
    template <class Dialog> void document();

    FormConventions *m_conventions = nullptr;
    CardRecords m_records;
};

extern SingleScreen<TfrmRapporto> frmRapporto;
