/*
 * The work sheet card screen: the constructor builds the panel, installs the input conventions and
 * wires every button, and m_records (a CardRecords bound to Layouts::lavoro()) moves sheets
 * between the controls and the yearly archive. That archive's path comes from a lambda returning
 * lblFile's text, which the year menu fills before switching here. A new visit blanks the card.
 * "Nuovo" takes the next number, "Salva" checks five conditions before saving, and the navigation
 * buttons go through browse(). Print, preview and PDF each receive a Record built from the
 * controls as they stand.
 */
#include "frmlavoro.h"

#include "frmdariconsegnare.h"
#include "frmstampalav.h"

#include "forms/fieldchecks.h"
#include "forms/formconventions.h"
#include "forms/frmallegacartella.h"
#include "forms/frmnumerazione.h"
#include "forms/recordbinding.h"
#include "gui/controls.h"
#include "gui/picturebutton.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/text.h"
#include "shell/helptopics.h"
#include "storage/layouts.h"
#include "storage/settings.h"
#include "validation/identifiercheck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

// The single card instance. The year menu checks it for null before writing lblFile and the title.
SingleScreen<TfrmLavoro> frmLavoro{"frmLavoro"};

namespace {

// The Enter chains; each ends at a date field, whose Enter opens the picker.
#define INSTALLATION_CHAIN                                                                                          \
    "txtTipoImpianto", "txtMarca", "txtAnnoCostruz", "txtMatricola", "txtAlimentazione", "txtUbicazione",             \
        "txtCaratteristiche", "txtNumScheda", "txtData"
// Starts at the payment field in the first block and ends on txtDataAccetta, the first field of
// the Lavori block. WORK_CHAIN then picks up at the time field beside it.
#define CUSTOMER_CHAIN "txtPagamento", "txtCliente", "txtCodFiscCli", "txtTelCli", "txtIndirizzoCli", "txtDataAccetta"
// Spliced whole into the tab order below as well, so its order serves both Enter and Tab.
#define WORK_CHAIN                                                                                                  \
    "txtOraAccetta", "txtLuogo", "txtTecnico", "txtAnomalie", "txtControlli", "txtLavori", "txtRicambi",             \
        "txtRaccomandazioni", "txtStato", "txtAnnotazioni", "txtFattura", "txtTotFattura", "txtDataRiconsegna"

// Current time as 24-hour hours and minutes with leading zeros, e.g. five past two in the
// afternoon gives "14:05".
QString clockTime() { return Clock::now().time().toString(QStringLiteral("HH:mm")); }

} // namespace

TfrmLavoro::TfrmLavoro()
    : CardScreen(QStringLiteral("frmLavoro"), QStringLiteral(" Ordivo - Archivio Schede di Lavoro")),
      m_records(this, Layouts::lavoro(), [this] { return lblFile->text(); }) {
    // buildLayout must run first: it creates the named controls and fills the member pointers that
    // installConventions looks up by name and connectActions connects.
    buildLayout();
    installConventions();
    connectActions();
}

void TfrmLavoro::installConventions() {
    m_conventions = new FormConventions(this, panInfo);
    // txtOraRiconsegna belongs to no chain macro, so it is added to the highlight list by itself.
    m_conventions->highlight({INSTALLATION_CHAIN, CUSTOMER_CHAIN, WORK_CHAIN, "txtOraRiconsegna"});
    m_conventions->enterChain({INSTALLATION_CHAIN});
    m_conventions->enterChain({CUSTOMER_CHAIN});
    m_conventions->enterChain({WORK_CHAIN});
    // From the delivery time, Enter goes back to the installation type, the start of
    // INSTALLATION_CHAIN.
    m_conventions->enterChain({"txtOraRiconsegna", "txtTipoImpianto"});
    m_conventions->dateField("txtData", QStringLiteral("lavoro_data"));
    m_conventions->dateField("txtDataAccetta", QStringLiteral("lavoro_dataaccetta"));
    m_conventions->dateField("txtDataRiconsegna", QStringLiteral("lavoro_datariconsegna"));
    // The fiscal code is trimmed and upper-cased, so the check button and the saved record see the
    // normalised text.
    m_conventions->transform({"txtCodFiscCli"}, FormConventions::Transform::TrimUpper);
    m_conventions->amountFields({"txtTotFattura"});
    m_conventions->timeFields({"txtOraAccetta", "txtOraRiconsegna"});
    m_conventions->hints({
        {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro."},
        {"cmdSalva", "Salva o aggiorna la Scheda di Lavoro corrente."},
        {"cmdTrova", "Trova una Scheda di Lavoro in archivio."},
        {"cmdPrimo", "Visualizza la prima Scheda di Lavoro in archivio."},
        {"cmdIndietro", "Visualizza la Scheda di Lavoro precedente in archivio."},
        {"cmdAvanti", "Visualizza la Scheda di Lavoro successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima Scheda di Lavoro in archivio."},
        {"cmdStampa", "Stampa la Scheda di Lavoro corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della Scheda di Lavoro corrente."},
        {"cmdPDF", "Esporta la Scheda di Lavoro corrente in formato PDF."},
        {"cmdEsporta", "Esporta le Schede di Lavoro in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle Schede di Lavoro."},
        {"cmdAllega", "Allega file alla Scheda di Lavoro corrente."},
        {"cmdRiconsegnati", "Visualizza il riepilogo degli impianti non riconsegnati ai Clienti."},
        {"cmdImporta", "Importa i dati del Cliente e dell'impianto dall'archivio anagrafico."},
        {"btnRapporto", "Compila un nuovo Rapporto di controllo di efficienza energetica per questo impianto."},
        {"btnFattura", "Prepara la fattura elettronica di questa Scheda di Lavoro e la sua copia di cortesia."},
        {"btnCodFiscCli", "Controlla il codice fiscale."},
        {"impData", "Inserisci la data corrente."},
        {"impDataAccetta", "Inserisci la data corrente."},
        {"impDataRiconsegna", "Inserisci la data corrente."},
        {"impOraAccetta", "Indica l'ora corrente."},
        {"impOraRiconsegna", "Indica l'ora corrente."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"chkGaranzia", "Indica che l'impianto \u00E8 in garanzia."},
        {"chkRiconsegnato", "Indica che l'impianto \u00E8 stato riconsegnato al Cliente."},
    });

    // Tab follows the screen's blocks from the top.
    const char *const tabOrder[] = {"txtNumScheda", "txtData", "txtPagamento", "txtTipoImpianto", "txtMarca",
                                    "txtAnnoCostruz", "txtMatricola", "txtAlimentazione", "txtUbicazione",
                                    "chkGaranzia", "txtCaratteristiche", "txtCliente", "txtCodFiscCli", "txtTelCli",
                                    "txtIndirizzoCli", WORK_CHAIN, "txtOraRiconsegna", "chkRiconsegnato"};
    // Links each name to the next, so 33 names give 32 setTabOrder calls, starting with
    // txtNumScheda to txtData. The two check boxes are in this list but in no Enter chain.
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(control(tabOrder[i - 1]), control(tabOrder[i]));
}

template <class Dialog>
void TfrmLavoro::document() {
    // The Record is built from the controls, not read from the archive, so the dialog shows
    // unsaved edits. It uses the same layout as saving.
    const Record sheet = RecordBinding::record(this, Layouts::lavoro());
    openDialog<Dialog>(this, [&](Dialog &d) { d.setSheet(sheet); });
}

void TfrmLavoro::connectActions() {
    connect(cmdNuovo, &QAbstractButton::clicked, this, &TfrmLavoro::cmdNuovoClick);
    connect(cmdSalva, &QAbstractButton::clicked, this, &TfrmLavoro::cmdSalvaClick);
    connectNavigation();
    connect(cmdEsci, &QAbstractButton::clicked, this, &QWidget::close);
    connect(cmdStampa, &QAbstractButton::clicked, this, [this] { document<TfrmStampaLav>(); });
    connect(cmdAnteprima, &QAbstractButton::clicked, this, [this] { document<TfrmAnteprimaLav>(); });
    connect(cmdPDF, &QAbstractButton::clicked, this, [this] { document<TfrmCrea_PDF_Lav>(); });
    // The not-returned list opens over this card.
    connect(cmdRiconsegnati, &QAbstractButton::clicked, this, [this] { openDialog<TfrmDaRiconsegnare>(this); });
    // Attachments and numbering are both keyed by "lavoro".
    connect(cmdAllega, &QAbstractButton::clicked, this, [this] { TfrmAllegaCartella::open(this, QStringLiteral("lavoro")); });
    connect(cmdNumerazione, &QAbstractButton::clicked, this,
            [this] { TfrmNumerazione::open(this, QStringLiteral("lavoro")); });
    connect(cmdGuida, &QAbstractButton::clicked, this, [this] { showHelp(this, HelpTopic::WorkSheets); });
    // Passes the field's current text, so an edited code is checked before saving.
    connect(btnCodFiscCli, &QAbstractButton::clicked, this,
            [this] { checkFiscalCodeOrVat(this, text("txtCodFiscCli")); });
    const std::pair<PictureButton *, const char *> todays[] = {
        {impData, "txtData"}, {impDataAccetta, "txtDataAccetta"}, {impDataRiconsegna, "txtDataRiconsegna"}};
    // The init-capture `field = field` copies the string pointer into each lambda, because a
    // structured binding cannot be captured by name before C++20.
    for (const auto &[button, field] : todays)
        connect(button, &QAbstractButton::clicked, this, [this, field = field] { setText(field, Dates::today()); });
    // Both time buttons overwrite their field with clockTime().
    connect(impOraAccetta, &QAbstractButton::clicked, this, [this] { txtOraAccetta->setText(clockTime()); });
    connect(impOraRiconsegna, &QAbstractButton::clicked, this, [this] { txtOraRiconsegna->setText(clockTime()); });
}

void TfrmLavoro::blankCard() {
    const RecordLayout &layout = Layouts::lavoro();
    // QStringList(n) holds n empty strings, one per layout field, so every bound control is
    // cleared in one write.
    RecordBinding::write(this, layout, QStringList(layout.fieldCount()));
    // Must come after the write, which would otherwise blank the amount; "0,00" is the same start
    // value buildLayout sets.
    txtTotFattura->setText(QStringLiteral("0,00"));
    chkGaranzia->setChecked(false);
    chkRiconsegnato->setChecked(false);
    // Clearing the position label means no archive position is shown for the blank card.
    lblPosizione->clear();
    control("txtTipoImpianto")->setFocus();
}

// The read is evaluated as the argument, so if it throws, load() is never entered and the controls
// keep their contents.
void TfrmLavoro::loadRecord(qint64 position) { m_records.load(m_records.archive().read(position), position); }

void TfrmLavoro::showEvent(QShowEvent *event) {
    WorkingScreen::showEvent(event);
    if (!newVisit(event))
        return; // the sheet stays as it was left
    // Only a new visit blanks the card and resets the status line to its ready text.
    blankCard();
    panInfo->setText(QStringLiteral("Pronto per archiviare una nuova scheda..."));
}

void TfrmLavoro::cmdNuovoClick() {
    // When newNumbered fails, nothing else happens: no date is filled and focus does not move.
    if (!m_records.newNumbered(Settings::worksheetNumbering, lblInizio, txtNumScheda, [this] { blankCard(); }))
        return;
    // Written only after newNumbered returns, so a blankCard run through its callback cannot wipe
    // the date.
    txtData->setText(Dates::today());
    control("txtTipoImpianto")->setFocus();
}

void TfrmLavoro::cmdSalvaClick() {
    using namespace FieldChecks;
    // Each entry pairs a control with the predicate that flags it and the message to show. txtData
    // is listed twice: once for being empty, once for a day that does not exist.
    const bool valid = pass(this, {
        {txtMarca, isEmpty, QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare la marca e "
                                           "il modello di impianto.")},
        {txtCliente, isEmpty, QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il nome o "
                                             "la ragione sociale del Cliente.")},
        {txtNumScheda, isEmpty, QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il numero "
                                               "della Scheda di Lavoro.")},
        {txtData, isEmpty, QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare la data della "
                                          "Scheda di Lavoro.")},
        {txtData, isNoDate, QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda "
                                           "\u00E8 necessario indicare una data valida nel formato gg/mm/anno.")},
    });
    // Save is reached only when every check passes.
    if (valid)
        m_records.save(Messages::Kind::Warning);
}

void TfrmLavoro::browse(NavButton button) {
    // "first" reports an unusable archive as a warning, the others as an error.
    m_records.browse(button, button == NavButton::First ? Messages::Kind::Warning : Messages::Kind::Error);
}
