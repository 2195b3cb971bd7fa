/*
 * Runs the contract card, the screen where maintenance contracts are written, numbered, saved,
 * browsed, duplicated and sent to print. The constructor builds the widgets, then attaches input
 * conventions and button handlers. It also gives a CardRecords the record layout and the archive
 * file, and CardRecords does the saving, browsing, numbering and duplicating on the card's fields.
 * Each new visit reloads the maintenance firm's data from the settings file and blanks the
 * contract part; closing writes the firm data back and returns to the menu. The print and preview
 * dialogs receive the record as read from the fields when their button is clicked.
 */
#include "frmcontratto.h"

#include "forms/frmlogo.h"
#include "frmstampacon.h"
#include "forms/amount.h"
#include "forms/fieldchecks.h"
#include "forms/formconventions.h"
#include "shell/helptopics.h"
#include "gui/controls.h"
#include "gui/picturebutton.h"
#include "gui/shippeddocument.h"
#include "forms/recordbinding.h"
#include "gui/style.h"
#include "forms/frmallegacartella.h"
#include "forms/frmnumerazione.h"
#include "storage/layouts.h"
#include "storage/settings.h"

#include "validation/identifiercheck.h"
#include "validation/frmpartitaiva.h"

#include "platform/dates.h"
#include "platform/programfolder.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

SingleScreen<TfrmContratto> frmContratto{"frmContratto"};

namespace {

// Archive file name. It is resolved inside the program folder by the lambda given to CardRecords,
// not once at start-up.
const QString kArchive = QStringLiteral("Contratti.pro");

// Record fields 14-30, 32 and 34-42: what a blank contract empties.
const char *const kBlanked[] = {
    "txtCliente", "txtComuneCli", "txtProvCli", "txtCapCli", "txtPartitaIvaCli", "txtCodFiscCli",
    "txtViaCli", "txtTelCli", "txtQualitaCli", "txtTipoImpianto", "txtMarca", "txtMatricola",
    "txtAlimentazione", "txtAnnoCostruz", "txtCaratteristiche", "txtUbicazione", "txtDurata",
    "txtPeriodicita", "txtPagamento", "txtOpInc01", "txtOpInc02", "txtOpInc03", "txtOpInc04",
    "txtOpEsc01", "txtOpEsc02", "txtOpEsc03", "txtOpEsc04", "lblFile01", "lblFile02", "lblFile03",
    "lblDesc01", "lblDesc02", "lblDesc03", "lblPosizione"};

} // namespace

// buildLayout must run first, because installConventions and connectActions work on the controls
// it creates; connecting a button pointer that is still null would fail.
TfrmContratto::TfrmContratto()
    : CardScreen(QStringLiteral("frmContratto"),
                    QStringLiteral(" Ordivo - Gestione contratti di manutenzione programmata")),
      m_records(this, Layouts::contratto(), [] { return ProgramFolder::file(kArchive); }) {
    buildLayout();
    installConventions();
    connectActions();
}

void TfrmContratto::installConventions() {
    using KF = FormConventions::KeyFilter;
    using TF = FormConventions::Transform;
    // The conventions are given panInfo together with the card.
    m_conventions = new FormConventions(this, panInfo);
    // Every editable field of the card is listed; the attachment labels, lblPosizione and
    // lblInizio are left out.
    m_conventions->highlight({"txtDitta", "txtPartitaIva", "txtCodFisc", "txtSede", "txtProvRes", "txtCapRes",
                              "txtVia", "txtTelUff", "txtTelCel", "txtFax", "txtNumContratto", "txtData",
                              "txtLuogo", "txtCliente", "txtComuneCli", "txtProvCli", "txtCapCli",
                              "txtPartitaIvaCli", "txtCodFiscCli", "txtViaCli", "txtTelCli", "txtQualitaCli",
                              "txtTipoImpianto", "txtMarca", "txtMatricola", "txtAlimentazione",
                              "txtAnnoCostruz", "txtCaratteristiche", "txtUbicazione", "txtDurata", "txtTotale",
                              "txtPeriodicita", "txtImpCanone", "txtPagamento", "txtOpInc01", "txtOpInc02",
                              "txtOpInc03", "txtOpInc04", "txtOpEsc01", "txtOpEsc02", "txtOpEsc03",
                              "txtOpEsc04"});
    // The chain has a gap at the date, which cannot be typed into.
    m_conventions->enterChain({"txtDitta", "txtPartitaIva", "txtCodFisc", "txtSede", "txtProvRes", "txtCapRes",
                               "txtVia", "txtTelUff", "txtTelCel", "txtFax", "txtNumContratto", "txtData"});
    // The second chain ends with txtDitta, so Enter on the last excluded operation goes back to
    // the top of the firm section.
    m_conventions->enterChain({"txtLuogo", "txtCliente", "txtComuneCli", "txtProvCli", "txtCapCli",
                               "txtPartitaIvaCli", "txtCodFiscCli", "txtViaCli", "txtTelCli", "txtQualitaCli",
                               "txtTipoImpianto", "txtMarca", "txtMatricola", "txtAlimentazione",
                               "txtAnnoCostruz", "txtCaratteristiche", "txtUbicazione", "txtDurata",
                               "txtTotale", "txtPeriodicita", "txtImpCanone", "txtPagamento", "txtOpInc01",
                               "txtOpInc02", "txtOpInc03", "txtOpInc04", "txtOpEsc01", "txtOpEsc02",
                               "txtOpEsc03", "txtOpEsc04", "txtDitta"});
    // txtData is read-only. btnData, blankContract and the Nuovo and Duplica actions put today's
    // date in it.
    m_conventions->dateField("txtData", QStringLiteral("contratto_data"));
    // Partita IVA fields accept digits only; fiscal codes and province abbreviations are trimmed
    // and upper-cased.
    m_conventions->filter({"txtPartitaIva", "txtPartitaIvaCli"}, KF::Digits);
    // blankContract resets these two amount fields to 0,00.
    m_conventions->amountFields({"txtTotale", "txtImpCanone"});
    m_conventions->transform({"txtCodFisc", "txtCodFiscCli", "txtProvRes", "txtProvCli"}, TF::TrimUpper);
    // Hints are keyed by control object name, so they must match the names given in buildLayout.
    m_conventions->hints({
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo contratto."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di un nuovo contratto duplicando i dati correnti."},
        {"cmdSalva", "Salva o aggiorna il contratto corrente."},
        {"cmdTrova", "Trova un contratto in archivio."},
        {"cmdImporta", "Importa i dati del Cliente e dell'impianto dall'archivio anagrafico."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del contratto corrente."},
        {"cmdStampa", "Stampa il contratto corrente."},
        {"cmdPDF", "Visualizza le clausole da stampare a tergo del contratto."},
        {"cmdAllega", "Allega file al contratto corrente."},
        {"cmdPrimo", "Visualizza il primo contratto in archivio."},
        {"cmdIndietro", "Visualizza il contratto precedente in archivio."},
        {"cmdAvanti", "Visualizza il contratto successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo contratto in archivio."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei contratti."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida in linea sensibile al contesto."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
        {"cmdLogo", "Carica il logo della Ditta manutentrice."},
        {"btnData", "Inserisci la data corrente."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnPartitaIvaCli", "Controlla il numero di partita IVA."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnCodFiscCli", "Controlla il codice fiscale."},
    });
}

void TfrmContratto::connectActions() {
    connect(cmdNuovo, &QAbstractButton::clicked, this, &TfrmContratto::cmdNuovoClick);
    connect(cmdDuplica, &QAbstractButton::clicked, this, &TfrmContratto::cmdDuplicaClick);
    connect(cmdSalva, &QAbstractButton::clicked, this, &TfrmContratto::cmdSalvaClick);
    connectNavigation();
    // Esci closes the window, which runs closeEvent below: the firm data is written and the card
    // goes back to the menu.
    connect(cmdEsci, &QAbstractButton::clicked, this, &QWidget::close);
    connect(btnData, &QAbstractButton::clicked, this, [this] { txtData->setText(Dates::today()); });
    connect(cmdPDF, &QAbstractButton::clicked, this,
            [this] { ShippedDocument::open(this, QStringLiteral("Clausole.pdf")); });
    // The dialogs get the record read from the card's fields at click time, so what they show is
    // what is on screen.
    const auto withContract = [this](ContractDialog &d) { d.setContract(RecordBinding::record(this, Layouts::contratto())); };
    // [=] copies this and withContract into each handler.
    connect(cmdStampa, &QAbstractButton::clicked, this, [=] { openDialog<TfrmStampaCon>(this, withContract); });
    connect(cmdAnteprima, &QAbstractButton::clicked, this, [=] { openDialog<TfrmAnteprimaCon>(this, withContract); });
    connect(cmdAllega, &QAbstractButton::clicked, this,
            [this] { TfrmAllegaCartella::open(this, QStringLiteral("contratti")); });
    // The attachment folder and the numbering are both keyed by the name contratti.
    connect(cmdNumerazione, &QAbstractButton::clicked, this,
            [this] { TfrmNumerazione::open(this, QStringLiteral("contratti")); });
    connect(cmdLogo, &QAbstractButton::clicked, this, [this] { TfrmLogo::open(this); });
    connect(cmdGuida, &QAbstractButton::clicked, this, [this] { showHelp(this, HelpTopic::Contracts); });
    connect(btnPartitaIva, &QAbstractButton::clicked, this,
            [this] { TfrmPartitaIva::open(this, text("txtPartitaIva")); });
    connect(btnPartitaIvaCli, &QAbstractButton::clicked, this,
            [this] { TfrmPartitaIva::open(this, text("txtPartitaIvaCli")); });
    connect(btnCodFisc, &QAbstractButton::clicked, this, [this] { checkFiscalCodeOrVat(this, text("txtCodFisc")); });
    connect(btnCodFiscCli, &QAbstractButton::clicked, this, [this] { checkFiscalCodeOrVat(this, text("txtCodFiscCli")); });
}

// Empties the user, installation, operation and attachment fields, then resets the date and the
// two amounts. The firm fields, txtNumContratto and txtLuogo are not in kBlanked, so they keep
// their text; callers clear the number themselves.
void TfrmContratto::blankContract() {
    txtData->setText(Dates::today());
    for (const char *name : kBlanked)
        setText(name, QString());
    // Amounts restart at 0,00, with a comma as the decimal separator, rather than empty.
    txtTotale->setText(QStringLiteral("0,00"));
    txtImpCanone->setText(QStringLiteral("0,00"));
}

// Fills the firm controls from the firm section of the settings file, one key per control, as
// Settings::firmKeys pairs them.
void TfrmContratto::readFirmData() {
    const IniFile ini = Settings::file();
    for (const Settings::FirmKey &k : Settings::firmKeys())
        setText(k.control, ini.read(Settings::firmSection, QLatin1String(k.key)));
}

void TfrmContratto::writeFirmData() {
    // One read-change-write for the eleven keys, under the settings lock.
    IniFile::Entries entries;
    // Entries follow firmKeys order, and each holds the control's current text.
    for (const Settings::FirmKey &k : Settings::firmKeys())
        entries.append({QLatin1String(k.key), text(k.control)});
    Settings::file().write(Settings::firmSection, entries);
}

void TfrmContratto::showEvent(QShowEvent *event) {
    WorkingScreen::showEvent(event);
    if (!newVisit(event))
        return; // restored by the window manager, or back from a screen it handed over to
    // Firm data is read first; the read runs through Messages::guarded, the same wrapper
    // closeEvent uses to report settings-file failures, and the lines below are unconditional.
    Messages::guarded(this, [this] { readFirmData(); });
    // The number is cleared here because blankContract leaves it alone, so a fresh visit starts
    // without a number until Nuovo assigns one.
    txtNumContratto->clear();
    blankContract();
    panInfo->setText(QStringLiteral("Pronto per stampare una nuova tessera..."));
}

void TfrmContratto::closeEvent(QCloseEvent *event) {
    event->ignore(); // the card is hidden, never destroyed
    // A settings file that cannot be written is reported; the user still gets
    // back to the menu rather than being held on the card.
    Messages::guarded(this, [this] { writeFirmData(); });
    returnToMenu();
}

void TfrmContratto::cmdNuovoClick() {
    // newNumbered receives the numbering setting, the hidden start label, the number field and
    // blankContract as its blanking step; a false return ends the action here.
    if (!m_records.newNumbered(Settings::contractNumbering, lblInizio, txtNumContratto, [this] { blankContract(); }))
        return;
    // The date and focus are set after numbering, so the user starts typing at the client name.
    txtData->setText(Dates::today());
    txtCliente->setFocus();
}

void TfrmContratto::cmdSalvaClick() {
    using namespace FieldChecks;
    // txtData has two checks, first for being empty and then for not being a real date in
    // gg/mm/anno form.
    const bool valid = pass(this, {
        {txtDitta, isEmpty, QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare la "
                                           "denominazione della Ditta manutentrice.")},
        {txtCliente, isEmpty, QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il nome o "
                                             "la ragione sociale dell'Utente.")},
        {txtNumContratto, isEmpty, QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il "
                                                  "numero progressivo del contratto.")},
        {txtData, isEmpty, QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare la data di "
                                          "stipula del contratto.")},
        {txtData, isNoDate, QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la "
                                           "scheda \u00E8 necessario indicare una data valida nel formato gg/mm/anno.")},
    });
    // Only a true result from pass leads to saving.
    if (valid)
        m_records.save(Messages::Kind::Warning);
}

void TfrmContratto::cmdDuplicaClick() {
    // Duplicating needs an archived contract on screen; an empty position label means none is
    // shown.
    if (Text::trimmed(lblPosizione->text()).isEmpty()) {
        Messages::warning(this, QStringLiteral(
            "Attenzione: questa funzione serve a duplicare un contratto che è già stato salvato in archivio.\n\r\n\r"
            "Visualizzare il contratto da duplicare e fare clic sul pulsante Duplica."));
        return;
    }
    // The copy keeps the attachments. The number is then cleared and the date set to today, so the
    // copy carries no archived number until it is saved.
    if (!m_records.duplicate(CardRecords::Attachments::Kept))
        return;
    txtNumContratto->clear();
    txtData->setText(Dates::today());
    txtCliente->setFocus();
    Messages::information(this, QStringLiteral(
        "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
        "Al termine premere Salva per inserire in archivio il nuovo contratto."));
}

void TfrmContratto::browse(NavButton button) {
    // A move to the first record reports with a warning; every other move reports as an error.
    m_records.browse(button, button == NavButton::First ? Messages::Kind::Warning : Messages::Kind::Error);
}
