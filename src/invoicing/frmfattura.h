#pragma once
// The electronic invoice of a work sheet: the customer, the number and date,
// the lines with their VAT, the payment; "Crea" writes the FatturaPA file
// and records the invoice, and the courtesy copy is previewed, printed or
// written as PDF.
#include "invoice.h"

#include "forms/screens.h"
#include "storage/firmdata.h"
#include "storage/record.h"

#include <functional>
#include <optional>

class FormConventions;
class InvoiceLines;
class PictureButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmFattura : public DialogScreen {
    Q_OBJECT
public:
    explicit TfrmFattura(QWidget *owner);

    // The work sheet as its card shows it, and the year of the archive that
    // holds it (0: the year of its date); the dialog is filled from it, and
    // from the customer archive, when it is first shown.
    void setSheet(const Record &sheet, int archiveYear = 0) {
        m_sheet = sheet;
        m_sheetYear = archiveYear;
    }

    // The invoice as the dialog shows it.
    Invoicing::Invoice invoice() const;

    // Set by the opener: what becomes of the work sheet once the file is
    // written ("Fattura n. ... del ..." goes into its "Fattura" and it is saved).
    std::function<void(const QString &sheetNote)> onCreated;
    // Set by the app: the customer search, which writes the customer chosen
    // into this dialog by the names of its controls.
    static inline std::function<void(QWidget *dialog)> importCustomer;

    QLineEdit *txtCliente, *txtCodFiscCli, *txtPartitaIvaCli, *txtIndirizzoCli, *txtCapCli, *txtComuneCli;
    QComboBox *txtProvinciaCli;
    QLineEdit *txtCodiceDestinatario, *txtPecCli, *txtNumero, *txtData;
    QComboBox *txtPagamento;
    QRadioButton *optPrivato, *optAzienda;
    InvoiceLines *grdRighe;
    QCheckBox *chkIvaInclusa;
    QLabel *lblIban, *lblImponibile, *lblIva, *lblBollo, *lblTotale, *panInfo;
    PictureButton *cmdImporta, *btnNumerazione;
    QPushButton *btnAggiungiRiga, *btnEliminaRiga;
    QPushButton *btnCrea, *btnAnteprima, *btnStampa, *btnPDF, *btnAnnulla, *btnGuida;

    void btnCreaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void installConventions();
    void connectActions();

    void fill();
    void fillCustomer(const QStringList &customer);
    void setCompany(bool company);
    // A private person gets the recipient code "0000000" and no PEC.
    void applyKind(bool company);
    void proposeNumber();
    void refreshFirm();
    void refreshTotals();
    void cmdImportaClick();
    void btnNumerazioneClick();
    // Tells the first problem of the invoice and puts the focus where it
    // lies; true when there is none.
    bool passes(const Invoicing::Invoice &invoice);
    void showProblemOfFirm(const QString &control, const QString &message);
    template <class Dialog> void document();
    // Once the file is written the dialog shows that invoice and no other.
    void lockAsCreated();

    std::optional<Record> m_sheet;
    int m_sheetYear = 0;
    FirmData::Firm m_firm;
    bool m_filled = false;
    QString m_proposedNumber; // the number last proposed, while the user leaves it
    int m_proposedYear = 0;
    bool m_created = false;
};
