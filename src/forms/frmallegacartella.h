#pragma once
// The attachment screen: edits the three attached files of the record shown
// on a card. Files are copied into Documenti_Allegati at once; the names and
// descriptions go back to the card's hidden labels, which "Salva" stores.
#include "screens.h"

class QLabel;
class QLineEdit;
class QPushButton;
class PictureButton;

class TfrmAllegaCartella : public DialogScreen {
    Q_OBJECT
public:
    static constexpr int Slots = 3;

    explicit TfrmAllegaCartella(QWidget *owner);

    // The whole opening from a card: `mode` ("contratti", "clienti" or
    // "lavoro") goes into lblMemory, the card's lblFile01..lblDesc03 into the
    // fields, and the screen is shown modally.
    static void open(QWidget *card, const QString &mode);

    // The folder of the attached files, with its trailing '/'.
    static QString folder();

    // Slot n (0..2) is txtFile0<n+1>, btnSfoglia0<n+1>...
    QLineEdit *txtFile[Slots];
    QPushButton *btnSfoglia[Slots];
    QPushButton *btnApri[Slots];
    PictureButton *imgCancella[Slots];
    QLineEdit *txtDesc[Slots];
    QPushButton *btnAnnulla;
    QPushButton *btnApplica;
    QLabel *lblMemory;

private:
    void buildLayout();
    void btnSfogliaClick(int slot);
    void btnApriClick(int slot);
    void btnApplicaClick();
};
