/*
 * Runs the customer and installation card over the Clienti.pro archive. The constructor builds the
 * controls, then attaches typing conventions and hints to them by objectName, then wires the
 * buttons. CardRecords m_records does the loading, saving, browsing and duplicating of records
 * laid out as Layouts::cliente(). Saving and sending a due notice first go through
 * FieldChecks::pass, and only a card that passes reaches m_records or Notice. Preview, print and
 * PDF take the fields as they stand on screen, saved or not. lblPosizione is shared state:
 * blankCard empties it, and an empty position is what makes duplication refuse.
 */
#include "frmclienti.h"

#include "customersheet.h"
#include "customerlists.h"
#include "notice.h"

#include "forms/fieldchecks.h"
#include "forms/formconventions.h"
#include "forms/frmallegacartella.h"
#include "forms/recordbinding.h"
#include "gui/controls.h"
#include "gui/picturebutton.h"
#include "platform/dates.h"
#include "platform/programfolder.h"
#include "gui/desktopopen.h"
#include "platform/text.h"
#include "shell/helptopics.h"
#include "storage/layouts.h"
#include "validation/frmcarta.h"
#include "validation/frmiban.h"
#include "validation/frmpartitaiva.h"
#include "validation/identifiercheck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Declared extern in the header, under the same name the constructor passes to CardScreen.
SingleScreen<TfrmClienti> frmClienti{"frmClienti"};

namespace {

// Joined to the program folder only inside the lambda handed to m_records, not here.
const QString kArchive = QStringLiteral("Clienti.pro");

// The Enter chain, in two halves around the date, which cannot be typed into.
#define FIRST_HALF                                                                                                    \
    "txtCliente", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtSesso", "txtRecapito", "txtIndirizzoRes",        \
        "txtProvRes", "txtComuneRes", "txtCapRes", "txtEstremi", "txtTelCasa", "txtTelUff", "txtTelCel", "txtFax",    \
        "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta", "txtPartitaIva", "txtIban", "txtTipoImpianto",         \
        "txtMarca", "txtAnnoCostruz", "txtMatricola", "txtAlimentazione", "txtUbicazione", "txtCaratteristiche",       \
        "txtQuestioni", "txtDataScade"

} // namespace

// m_records gets a function for the archive path rather than the path itself, so
// ProgramFolder::file is asked each time CardRecords calls it.
TfrmClienti::TfrmClienti()
    : CardScreen(QStringLiteral("frmClienti"), QStringLiteral(" Ordivo - Archivio Clienti e Impianti")),
      m_records(this, Layouts::cliente(), [] { return ProgramFolder::file(kArchive); }) {
    // buildLayout must run first: installConventions and connectActions look controls up by name
    // and use member pointers it sets, such as txtCliente, chkRicontatta and panInfo.
    buildLayout();
    installConventions();
    connectActions();
}

void TfrmClienti::installConventions() {
    using KF = FormConventions::KeyFilter;
    using TF = FormConventions::Transform;
    // Every rule below names its controls by objectName, so a control renamed in the layout tables
    // must be renamed here too.
    m_conventions = new FormConventions(this, panInfo);
    m_conventions->highlight({FIRST_HALF, "txtPreavviso", "txtNote"});
    m_conventions->enterChain({FIRST_HALF});
    // Enter in Note goes back to txtCliente, closing the loop over the card; txtDataScade ends the
    // first chain.
    m_conventions->enterChain({"txtPreavviso", "txtNote", "txtCliente"});
    m_conventions->dateField("txtDataScade", QStringLiteral("clienti_datascade"));
    // Card number, VAT number and notice days take digits only; the notice days must still be
    // non-empty to save.
    m_conventions->filter({"txtCarta", "txtPartitaIva", "txtPreavviso"}, KF::Digits);
    // Sex and postcode are uppercased but not trimmed; fiscal code, IBAN and provinces are trimmed
    // and uppercased; the e-mail is only trimmed and keeps its case.
    m_conventions->transform({"txtSesso", "txtCapRes"}, TF::Upper);
    m_conventions->transform({"txtCodFisc", "txtIban", "txtProvNasc", "txtProvRes"}, TF::TrimUpper);
    m_conventions->transform({"txtEmail"}, TF::Trim);
    m_conventions->onLeave("txtEmail", [this] { setText("txtEmail", text("txtEmail")); });
    // The provinces, List fields in the layout, are uppercased again when focus leaves them; the
    // captured pointer points at a string literal, so it outlives the lambda.
    for (const char *province : {"txtProvNasc", "txtProvRes"})
        m_conventions->onLeave(province, [this, province] { setText(province, text(province).toUpper()); });
    m_conventions->hints({
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdImportaFoglio", "Importa Clienti e impianti da un foglio di calcolo (CSV, OpenDocument, Excel)."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnInviaAvviso", "Invia e-mail con avviso di scadenza."},
        {"btnScadenzario", "Visualizza il riepilogo delle manutenzioni in scadenza."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnIban", "Controlla l'IBAN."},
        {"btnCarta", "Controlla il numero di carta di credito."},
        {"chkRicontatta", "Annota che il Cliente \u00E8 da ricontattare per questioni in sospeso."},
    });

    // Tab follows the Enter chain, then the follow-up's check box and buttons.
    const char *const tabOrder[] = {FIRST_HALF, "txtPreavviso", "txtNote", "chkRicontatta", "btnScadenzario",
                                    "btnInviaAvviso"};
    // Links each name to the next: with the 30 names of FIRST_HALF and 5 more, 35 entries give 34
    // setTabOrder calls, from txtCliente through to btnInviaAvviso.
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(control(tabOrder[i - 1]), control(tabOrder[i]));
}

void TfrmClienti::connectActions() {
    connect(cmdNuovo, &QAbstractButton::clicked, this, &TfrmClienti::cmdNuovoClick);
    connect(cmdDuplica, &QAbstractButton::clicked, this, &TfrmClienti::cmdDuplicaClick);
    connect(cmdSalva, &QAbstractButton::clicked, this, &TfrmClienti::cmdSalvaClick);
    connectNavigation();
    // Esci closes the window rather than hiding it, so the screen's normal close path runs.
    connect(cmdEsci, &QAbstractButton::clicked, this, &QWidget::close);
    connect(cmdFile, &QAbstractButton::clicked, this, [this] { TfrmAllegaCartella::open(this, QStringLiteral("clienti")); });
    connect(cmdGuida, &QAbstractButton::clicked, this, [this] { showHelp(this, HelpTopic::Customers); });
    connect(btnScadenzario, &QAbstractButton::clicked, this, [this] { openDialog<TfrmScadenzario>(this); });
    connect(cmdRicontatta, &QAbstractButton::clicked, this, [this] { openDialog<TfrmRicontatta>(this); });
    // The three sheet buttons differ only in the CustomerSheet function handed on; all three fit
    // the signature void(QWidget *, const Record &).
    connect(cmdAnteprima, &QAbstractButton::clicked, this, [this] { customerSheet(CustomerSheet::preview); });
    connect(cmdStampa, &QAbstractButton::clicked, this, [this] { customerSheet(CustomerSheet::print); });
    connect(cmdPDF, &QAbstractButton::clicked, this, [this] { customerSheet(CustomerSheet::exportPdf); });
    // Each check button passes the field's text as currently typed, without saving the card first.
    connect(btnCodFisc, &QAbstractButton::clicked, this, [this] { checkFiscalCodeOrVat(this, text("txtCodFisc")); });
    connect(btnPartitaIva, &QAbstractButton::clicked, this, [this] { TfrmPartitaIva::open(this, text("txtPartitaIva")); });
    connect(btnIban, &QAbstractButton::clicked, this, [this] { TfrmIban::open(this, text("txtIban")); });
    connect(btnCarta, &QAbstractButton::clicked, this, [this] { TfrmCarta::open(this, text("txtCarta")); });
    // The address goes through Notice::emailLink and is wrapped in double quotes before the
    // desktop opens it, as Notice::send does with the due notice.
    connect(btnEmail, &QAbstractButton::clicked, this,
            [this] { DesktopOpen::open(this, u'"' + Notice::emailLink(text("txtEmail")) + u'"'); });
    connect(btnInviaAvviso, &QAbstractButton::clicked, this, &TfrmClienti::btnInviaAvvisoClick);
}

// Builds the Record from the fields on screen, not from the archive, so unsaved edits show in the
// sheet. CustomerSheet leaves printer and file failures to its caller; here each one goes through
// Messages::guarded.
void TfrmClienti::customerSheet(void (*produce)(QWidget *, const Record &)) {
    const Record customer = RecordBinding::record(this, Layouts::cliente());
    Messages::guarded(this, [&] { produce(this, customer); });
}

// Writes fieldCount empty strings through RecordBinding, so every field of the layout is cleared
// in one step.
void TfrmClienti::blankCard() {
    const RecordLayout &layout = Layouts::cliente();
    RecordBinding::write(this, layout, QStringList(layout.fieldCount()));
    // "0" rather than empty, because saving refuses empty notice days.
    txtPreavviso->setText(QStringLiteral("0"));
    chkRicontatta->setChecked(false);
    // An empty position marks a card not yet in the archive; cmdDuplicaClick refuses on it.
    lblPosizione->clear();
    txtCliente->setFocus();
}

// Reads first and then hands record and position to m_records together; if read throws, load is
// never reached.
void TfrmClienti::loadRecord(qint64 position) { m_records.load(m_records.archive().read(position), position); }

// The base handler runs first; only a new visit blanks the card and sets the ready message, so a
// half-written card survives a restore.
void TfrmClienti::showEvent(QShowEvent *event) {
    WorkingScreen::showEvent(event);
    if (!newVisit(event))
        return; // restored by the window manager, or back from a screen it handed over to
    blankCard();
    panInfo->setText(QStringLiteral("Pronto per archiviare una nuova scheda..."));
}

void TfrmClienti::cmdNuovoClick() { blankCard(); }

void TfrmClienti::cmdSalvaClick() {
    using namespace FieldChecks;
    // The checks are listed in this order: txtDataScade is tested for emptiness before being
    // tested as a date, so an empty date is listed for the "necessary" message ahead of the "does
    // not exist" one. The date message embeds the text as typed, read when this list is built.
    const bool valid = pass(this, {
        {txtCliente, isEmpty,
         QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il nome del Cliente.")},
        {txtDataScade, isEmpty, QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare la data "
                                               "di scadenza della manutenzione.")},
        {txtPreavviso, isEmpty, QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare i giorni "
                                               "di preavviso.")},
        {txtDataScade, isNoDate,
         QStringLiteral("Attenzione: la data di scadenza della manutenzione ") + text("txtDataScade") +
             QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda \u00E8 necessario indicare una data "
                            "valida nel formato gg/mm/aaaa."),
         Messages::Kind::Plain},
    });
    // Only a card that passed the checks reaches m_records.save, whose failures are shown as
    // errors.
    if (valid)
        m_records.save(Messages::Kind::Error);
}

void TfrmClienti::cmdDuplicaClick() {
    // Trimmed, so a position label holding only spaces also counts as not archived.
    if (Text::trimmed(lblPosizione->text()).isEmpty()) {
        Messages::warning(this, QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto "
                                               "dopo che questa \u00E8 stata inserita in archivio."));
        return;
    }
    // If CardRecords does not duplicate, nothing else happens: no focus move and no message.
    if (!m_records.duplicate(CardRecords::Attachments::Dropped))
        return;
    txtCliente->setFocus();
    Messages::information(this, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                               "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda in "
                                               "archivio."));
}

// Navigation failures are shown as errors, like save failures.
void TfrmClienti::browse(NavButton button) { m_records.browse(button, Messages::Kind::Error); }

void TfrmClienti::btnInviaAvvisoClick() {
    using namespace FieldChecks;
    // Only tests that the four fields are non-empty; unlike saving, the due date is not checked as
    // a real date here, and the serial number may be empty.
    const bool complete = pass(this, {
        {txtCliente, isEmpty, QStringLiteral("Attenzione: per inviare l'avviso \u00E8 necessario indicare cognome e "
                                             "nome del Cliente.")},
        {Controls::require<QLineEdit>(this, QStringLiteral("txtMarca")), isEmpty,
         QStringLiteral("Attenzione: per inviare l'avviso \u00E8 necessario indicare la marca e il modello "
                        "dell'impianto.")},
        {txtDataScade, isEmpty, QStringLiteral("Attenzione: per inviare l'avviso \u00E8 necessario indicare la data "
                                               "di scadenza della manutenzione.")},
        {txtEmail, isEmpty, QStringLiteral("Attenzione: per inviare l'avviso \u00E8 necessario indicare l'indirizzo "
                                           "e-mail del Cliente.")},
    });
    if (!complete)
        return;
    // The fields go as typed, date text included, into the notice's text and link.
    Notice::send(this, text("txtEmail"), text("txtCliente"), text("txtMarca"), text("txtMatricola"),
                 text("txtDataScade"));
}
