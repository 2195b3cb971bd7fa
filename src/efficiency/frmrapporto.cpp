/*
 * The working screen for energy-efficiency check reports. It builds the card, installs the field
 * conventions and wires the buttons, then keeps the computed module figures and the stored note
 * parts in step with what is typed. The card turns into a Record, and back, through RecordBinding
 * with the rapporto layout; m_records loads, saves, duplicates and browses the archive. Save and
 * the cadastre export each take the card as a Record, check it, and on the first problem warn and
 * move the focus to the field named through showField.
 */
#include "frmrapporto.h"

#include "decimals.h"
#include "cadastrefile.h"
#include "frmscadenzerapporti.h"
#include "frmstamparapporto.h"
#include "modulefigures.h"
#include "readingsgrid.h"
#include "reportrecord.h"
#include "savechecks.h"

#include "forms/formconventions.h"
#include "forms/frmallegacartella.h"
#include "forms/recordbinding.h"
#include "gui/controls.h"
#include "gui/picturebutton.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/programfolder.h"
#include "platform/text.h"
#include "shell/helptopics.h"
#include "storage/efficiencylayout.h"
#include "storage/firmdata.h"
#include "validation/frmdatiditta.h"

#include <QCloseEvent>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

SingleScreen<TfrmRapporto> frmRapporto{"frmRapporto"};

namespace {

// The Enter chain, through the pages in the order of the national model; it
// ends at the date of the check, whose Enter opens the picker.
#define IDENTIFICATION_CHAIN                                                                                        \
    "txtCodiceCatasto", "txtCodiceBollino", "txtPotenzaImpianto", "txtIndirizzo", "txtComune", "txtProvincia",       \
        "txtResponsabile", "txtTitoloResponsabile", "txtIndirizzoResponsabile", "txtDurezza",                        \
        "txtTrattamentoRiscaldamento", "txtTrattamentoSanitaria"
// The chains are macros so the same name lists feed both highlight and enterChain. The Enter chain
// also passes through the readings grid between the generator and the modules.
#define GENERATOR_CHAIN                                                                                             \
    "txtNumeroGT", "txtDataInstallazione", "txtMarca", "txtModello", "txtMatricola", "txtCombustibile",              \
        "txtTipoGeneratore", "txtFluido", "txtEvacuazione", "txtPotenzaFocolare", "txtPotenzaUtile", "txtTiraggio",  \
        "txtAltraNorma"
#define MODULE_CHAIN                                                                                                \
    "txtM1Portata", "txtM1UnitaPortata", "txtM1NOx", "txtM2Portata", "txtM2UnitaPortata", "txtM2NOx",                \
        "txtM3Portata", "txtM3UnitaPortata", "txtM3NOx", "txtM4Portata", "txtM4UnitaPortata", "txtM4NOx"
#define CONCLUSION_CHAIN                                                                                            \
    "txtProssimaManutenzione", "txtOraArrivo", "txtOraPartenza", "txtNomeTecnico", "txtCognomeTecnico",             \
        "txtDataControllo"

// The base names of the three notes: the widget a note is typed in is txt<base>, and its stored
// parts come from Efficiency::noteFields(base).
const char *const kNotes[] = {"Osservazioni", "Raccomandazioni", "Prescrizioni"};

// What the computed labels of a module are named: module 1's carry the plain names.
QString resultName(const char *label, int module) {
    // For example, ("lblEsito", 1) gives "lblEsito" and ("lblEsito", 3) gives "lblEsito3".
    return QLatin1String(label) + (module == 1 ? QString() : QString::number(module));
}

QString clockTime() { return Clock::now().time().toString(QStringLiteral("HH:mm")); }

// A work sheet's free text for the fuel, as the report's list words it.
QString fuelOf(const QString &supply) {
    // Matching is a substring test on the lower-cased text, taken in list order. "gasolio" is
    // tried before "olio", which it contains; "Metano di rete" gives "Gas naturale". A text
    // matching nothing is returned unchanged.
    const QString s = supply.toLower();
    const std::pair<const char *, const char *> words[] = {
        {"metano", "Gas naturale"}, {"gas nat", "Gas naturale"}, {"gpl", "GPL"}, {"propano", "GPL"},
        {"gasolio", "Gasolio"},     {"olio", "Olio combustibile"}, {"pellet", "Biomassa"}, {"legna", "Biomassa"}};
    for (const auto &[word, fuel] : words)
        if (s.contains(QLatin1String(word)))
            return QString::fromUtf8(fuel);
    return supply;
}

} // namespace

TfrmRapporto::TfrmRapporto()
    : CardScreen(QStringLiteral("frmRapporto"), QStringLiteral(" Ordivo - Rapporti di Controllo di Efficienza Energetica")),
      m_records(this, Layouts::rapporto(), [] { return ProgramFolder::file(Efficiency::archiveName); }) {
    // The layout is built first because the conventions and the connections look up, and use, the
    // widgets it creates.
    buildLayout();
    installConventions();
    connectActions();
}

void TfrmRapporto::installConventions() {
    m_conventions = new FormConventions(this, panInfo);
    m_conventions->highlight({IDENTIFICATION_CHAIN, GENERATOR_CHAIN, MODULE_CHAIN, CONCLUSION_CHAIN});
    m_conventions->enterChain({IDENTIFICATION_CHAIN, GENERATOR_CHAIN, "grdLetture", MODULE_CHAIN, CONCLUSION_CHAIN});
    // Tab runs through the notes too: a note takes its line breaks from Enter.
    for (QPlainTextEdit *note : {txtOsservazioni, txtRaccomandazioni, txtPrescrizioni})
        note->setTabChangesFocus(true);
    m_conventions->tabByRows("tabSezioni");
    m_conventions->dateField("txtDataInstallazione", QStringLiteral("rapporto_datainstallazione"));
    m_conventions->dateField("txtDataControllo", QStringLiteral("rapporto_datacontrollo"));
    m_conventions->dateField("txtProssimaManutenzione", QStringLiteral("rapporto_prossimamanutenzione"));
    m_conventions->amountFields({"txtPotenzaImpianto", "txtPotenzaFocolare", "txtPotenzaUtile", "txtDurezza",
                                 "txtTiraggio", "txtM1Portata", "txtM2Portata", "txtM3Portata", "txtM4Portata",
                                 "txtM1NOx", "txtM2NOx", "txtM3NOx", "txtM4NOx"});
    m_conventions->timeFields({"txtOraArrivo", "txtOraPartenza"});
    m_conventions->filter({"txtNumeroGT"}, FormConventions::KeyFilter::Digits);
    // The codes and the province are trimmed and upper-cased.
    m_conventions->transform({"txtCodiceCatasto", "txtCodiceBollino", "txtProvincia"},
                             FormConventions::Transform::TrimUpper);
    m_conventions->hints({
        {"cmdNuovo", "Prepara la schermata per la compilazione di un nuovo Rapporto di controllo."},
        {"cmdDuplica", "Prepara un nuovo Rapporto per lo stesso impianto, duplicando i dati correnti."},
        {"cmdSalva", "Salva o aggiorna il Rapporto corrente."},
        {"cmdTrova", "Trova un Rapporto di controllo in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del Rapporto corrente."},
        {"cmdStampa", "Stampa il Rapporto corrente."},
        {"cmdPDF", "Esporta il Rapporto corrente in formato PDF."},
        {"cmdEsporta", "Esporta i Rapporti in archivio in un file di Microsoft Excel."},
        {"cmdAllega", "Allega file al Rapporto corrente."},
        {"cmdCatasto", "Crea il file del Rapporto corrente per il catasto regionale degli impianti termici."},
        {"cmdScadenze", "Visualizza i controlli di efficienza energetica in scadenza."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza il primo Rapporto in archivio."},
        {"cmdIndietro", "Visualizza il Rapporto precedente in archivio."},
        {"cmdAvanti", "Visualizza il Rapporto successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo Rapporto in archivio."},
        {"cmdImporta", "Importa i dati del responsabile e dell'impianto dall'archivio Clienti."},
        {"btnDatiDitta", "Visualizza e modifica i dati della ditta di manutenzione."},
        {"impDataControllo", "Inserisci la data corrente."},
        {"impOraArrivo", "Indica l'ora corrente."},
        {"impOraPartenza", "Indica l'ora corrente."},
        {"grdLetture", "Tre letture dell'analizzatore per ciascun modulo termico, con la virgola per i decimali."},
    });
}

void TfrmRapporto::connectActions() {
    connect(cmdNuovo, &QAbstractButton::clicked, this, &TfrmRapporto::cmdNuovoClick);
    connect(cmdDuplica, &QAbstractButton::clicked, this, &TfrmRapporto::cmdDuplicaClick);
    connect(cmdSalva, &QAbstractButton::clicked, this, &TfrmRapporto::cmdSalvaClick);
    connectNavigation();
    connect(cmdEsci, &QAbstractButton::clicked, this, &QWidget::close);
    connect(cmdAllega, &QAbstractButton::clicked, this,
            [this] { TfrmAllegaCartella::open(this, QStringLiteral("rapporto")); });
    // The card's record at the moment of the click is handed to the print, preview or PDF dialog.
    connect(cmdStampa, &QAbstractButton::clicked, this, [this] { document<TfrmStampaRapporto>(); });
    connect(cmdAnteprima, &QAbstractButton::clicked, this, [this] { document<TfrmAnteprimaRapporto>(); });
    connect(cmdPDF, &QAbstractButton::clicked, this, [this] { document<TfrmCrea_PDF_Rapporto>(); });
    connect(cmdCatasto, &QAbstractButton::clicked, this, &TfrmRapporto::cmdCatastoClick);
    connect(cmdScadenze, &QAbstractButton::clicked, this, [this] { openDialog<TfrmScadenzeRapporti>(this); });
    connect(cmdGuida, &QAbstractButton::clicked, this, [this] { showHelp(this, HelpTopic::EfficiencyReports); });
    connect(btnDatiDitta, &QAbstractButton::clicked, this, [this] {
        TfrmDatiDitta::open(this);
        // The firm line is rebuilt once the firm's screen returns, so edits made there show on the
        // card.
        showFirm();
    });
    connect(impDataControllo, &QAbstractButton::clicked, this, [this] { setText("txtDataControllo", Dates::today()); });
    connect(impOraArrivo, &QAbstractButton::clicked, this, [this] { setText("txtOraArrivo", clockTime()); });
    connect(impOraPartenza, &QAbstractButton::clicked, this, [this] { setText("txtOraPartenza", clockTime()); });

    // The figures follow every field they depend on, the readings included.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e->objectName().startsWith(QLatin1String("txt")))
            connect(e, &QLineEdit::textChanged, this, &TfrmRapporto::updateFigures);
    for (QComboBox *c : findChildren<QComboBox *>())
        connect(c, &QComboBox::currentTextChanged, this, &TfrmRapporto::updateFigures);

    // A note is typed whole and kept in four parts; a part loaded by name
    // shows in the note.
    for (const char *base : kNotes) {
        auto *note = findChild<QPlainTextEdit *>(QStringLiteral("txt") + QLatin1String(base));
        QList<QPlainTextEdit *> parts;
        for (const QString &name : Efficiency::noteFields(base))
            parts << findChild<QPlainTextEdit *>(QStringLiteral("txt") + name);
        // The note's text is split again on every change, and each part is rewritten with its
        // signals blocked, so the part handlers below do not rebuild the note while it is being
        // typed.
        connect(note, &QPlainTextEdit::textChanged, this, [note, parts] {
            const auto split = Efficiency::splitNote(note->toPlainText());
            if (!split)
                return; // too long: the save says so
            for (int i = 0; i < parts.size(); ++i) {
                const QSignalBlocker quiet(parts[i]);
                parts[i]->setPlainText(split->value(i));
            }
        });
        for (QPlainTextEdit *part : parts)
            connect(part, &QPlainTextEdit::textChanged, this, [note, parts] {
                QString whole;
                for (const QPlainTextEdit *p : parts)
                    whole += p->toPlainText();
                const QSignalBlocker quiet(note);
                note->setPlainText(whole);
            });
    }
}

template <class Dialog>
void TfrmRapporto::document() {
    // The record is taken before the dialog opens, so the dialog prints the card as it stood at
    // the click.
    const Record report = record();
    openDialog<Dialog>(this, [&](Dialog &d) { d.setReport(report); });
}

Record TfrmRapporto::record() const { return RecordBinding::record(this, Layouts::rapporto()); }

void TfrmRapporto::updateFigures() {
    using namespace Efficiency;
    const Record report = record();
    // The minimum efficiency depends on the report as a whole, so it is computed once for all
    // modules.
    const std::optional<qint64> minimum = minimumEfficiency(report);
    for (int m = 1; m <= modules; ++m) {
        const std::optional<ModuleFigures> figures = moduleFigures(report, m);
        const auto show = [&](const char *label, const QString &text) {
            if (auto *l = findChild<QLabel *>(resultName(label, m)))
                l->setText(text);
        };
        // The minimum shows on module 1 whenever it can be computed, but on the other modules only
        // when they have figures of their own.
        show("lblRendimentoMinimo", minimum && (m == 1 || figures) ? Decimals::cents(*minimum) : QString());
        show("lblRendimentoConfronto", figures ? Decimals::cents(figures->compared) : QString());
        show("lblEsito", figures ? outcomeText(figures->efficiencyMet) : QString());
        // The corrected CO stays blank when a module has figures but no corrected value.
        show("lblCOCorretto", figures && figures->correctedCO ? Decimals::cents(*figures->correctedCO) : QString());
        show("lblEsitoCO", figures ? outcomeText(figures->coWithinLimit) : QString());
    }
}

void TfrmRapporto::showFirm() {
    FirmData::Firm firm;
    // If reading fails, firm stays default-constructed, so the line below falls back to its
    // placeholder.
    try {
        firm = FirmData::read();
    } catch (const Failure &) {
        // told when the firm's screen opens; here the line stays blank
    }
    QStringList parts;
    if (!firm.denominazione.isEmpty())
        parts << firm.denominazione;
    if (!firm.codiceFiscale.isEmpty())
        parts << QStringLiteral("C.F. ") + firm.codiceFiscale;
    // The REA part appears only with a number; the office is shown before it even when blank.
    if (!firm.reaNumero.isEmpty())
        parts << QStringLiteral("REA ") + firm.reaUfficio + u' ' + firm.reaNumero;
    lblDitta->setText(parts.isEmpty() ? QStringLiteral("(dati della ditta non ancora indicati)")
                                      : parts.join(QStringLiteral(" - ")));
}

void TfrmRapporto::reveal(QWidget *w) {
    FormConventions::showPagesOf(w);
    w->setFocus();
}

void TfrmRapporto::showField(const QString &name) {
    // A reading's field name maps to a row and column of the grid, which is revealed and given the
    // focus in place of a line edit.
    if (const auto cell = Efficiency::readingCell(name)) {
        reveal(grdLetture);
        ReadingsGrid::focusCell(grdLetture, cell->first, cell->second);
        return;
    }
    QWidget *field = findChild<QWidget *>(QStringLiteral("txt") + name);
    if (!field) // the firm's data, kept on their own screen
        field = btnDatiDitta;
    // An answer's field is hidden: its first box takes the focus.
    if (field->isHidden())
        if (QWidget *box = findChild<QWidget *>(QStringLiteral("opt") + name + QStringLiteral("Si")))
            field = box;
    reveal(field);
}

void TfrmRapporto::cmdCatastoClick() {
    const Record report = record();
    FirmData::Firm firm;
    // When the firm's data cannot be read, nothing is checked or written.
    if (!Messages::guarded(this, [&] { firm = FirmData::read(); }))
        return;
    const Efficiency::Cadastre::Firm maintainer{firm.reaUfficio, firm.reaNumero, firm.codiceFiscale};
    // A problem may name a firm field, such as ReaUfficio. Finding no txt control for it,
    // showField falls back to the firm's data button.
    if (const auto problem = Efficiency::Cadastre::missing(report, maintainer)) {
        Messages::warning(this, problem->message);
        showField(problem->field);
        return;
    }
    // The file goes into the program folder; any failure comes back as text in outcome.error
    // rather than as an exception.
    const auto outcome = Efficiency::Cadastre::save(ProgramFolder::path(), report, maintainer);
    if (!outcome.error.isEmpty()) {
        Messages::error(this, outcome.error);
        return;
    }
    Messages::information(this, QStringLiteral("Il file per il catasto degli impianti termici \u00E8 stato creato:"
                                               "\r\n\r\n%1\r\n\r\nCaricarlo nel portale del catasto regionale "
                                               "con la funzione di importazione dei rapporti di controllo.")
                                    .arg(QDir::toNativeSeparators(outcome.path)));
}

void TfrmRapporto::blankCard() {
    const RecordLayout &layout = Layouts::rapporto();
    // One empty string per layout field blanks every bound control, the hidden answer fields
    // included, so their boxes clear as well.
    RecordBinding::write(this, layout, QStringList(layout.fieldCount()));
    // The whole notes are not layout fields, so they are cleared here; clearing them also empties
    // their parts through the split handler.
    for (const char *base : kNotes)
        findChild<QPlainTextEdit *>(QStringLiteral("txt") + QLatin1String(base))->clear();
    // A blank position marks the card as not yet in the archive; cmdDuplicaClick relies on it.
    lblPosizione->clear();
    tabSezioni->setCurrentIndex(0);
    control("txtCodiceCatasto")->setFocus();
}

void TfrmRapporto::loadRecord(qint64 position) { m_records.load(m_records.archive().read(position), position); }

void TfrmRapporto::newFromWorkSheet(const Record &sheet) {
    // The card is blanked first, so nothing from the previous report survives into the one built
    // from the work sheet.
    blankCard();
    const QString address = sheet["IndirizzoCli"];
    const std::pair<const char *, QString> values[] = {
        {"txtResponsabile", sheet["Cliente"]},     {"txtIndirizzoResponsabile", address},
        {"txtIndirizzo", address},                 {"txtMarca", sheet["Marca"]},
        {"txtMatricola", sheet["Matricola"]},      {"txtCombustibile", fuelOf(sheet["Alimentazione"])},
        {"txtDataControllo", sheet["Data"]},
    };
    for (const auto &[control, value] : values)
        setText(control, value);
    panInfo->setText(QStringLiteral("Nuovo Rapporto con i dati della Scheda di Lavoro n. ") + sheet["NumScheda"]);
}

void TfrmRapporto::showEvent(QShowEvent *event) {
    WorkingScreen::showEvent(event);
    // Only a new visit resets the card; returning to the screen otherwise keeps what is on it.
    if (!newVisit(event))
        return;
    showFirm();
    blankCard();
    panInfo->setText(QStringLiteral("Pronto per compilare un nuovo Rapporto di controllo..."));
}

void TfrmRapporto::cmdNuovoClick() { blankCard(); }

void TfrmRapporto::cmdDuplicaClick() {
    // A card that has never been saved or loaded has no position, and so there is nothing to
    // duplicate.
    if (Text::trimmed(lblPosizione->text()).isEmpty()) {
        Messages::warning(this, QStringLiteral("Attenzione: la duplicazione di un Rapporto pu\u00F2 avvenire soltanto "
                                               "dopo che questo \u00E8 stato inserito in archivio."));
        return;
    }
    // The installation and its generator stay; what the next check measures goes.
    QStringList cleared = {QStringLiteral("DataControllo"), QStringLiteral("OraArrivo"),
                           QStringLiteral("OraPartenza"), QStringLiteral("ProssimaManutenzione")};
    // Every reading cell of every grid row is added by its field name, so the new report starts
    // with an empty grid.
    for (int r = 0; r < grdLetture->rowCount(); ++r)
        for (int c = 0; c < ReadingsGrid::columns; ++c)
            cleared << ReadingsGrid::field(r, c);
    for (const QString &field : cleared)
        RecordBinding::setText(this, QStringLiteral("txt") + field, QString());
    // The attachments of the report being copied are not carried over. If the duplicate does not
    // go ahead, the focus stays where it was.
    if (!m_records.duplicate(CardRecords::Attachments::Dropped))
        return;
    reveal(control("txtDataControllo"));
    Messages::information(this, QStringLiteral("E' ora possibile indicare le misure e la data del nuovo controllo."
                                               "\n\r\n\rAl termine premere Salva per inserire il Rapporto in "
                                               "archivio."));
}

// A note too long for its four fields is told before anything else.
bool TfrmRapporto::notesStored() {
    for (const char *base : kNotes) {
        auto *note = findChild<QPlainTextEdit *>(QStringLiteral("txt") + QLatin1String(base));
        // The first note with a problem stops the check; its message is shown and the note is
        // brought into view.
        if (const auto problem = Efficiency::noteProblem(base, note->toPlainText())) {
            Messages::warning(this, problem->message);
            reveal(note);
            return false;
        }
    }
    return true;
}

void TfrmRapporto::cmdSalvaClick() {
    if (!notesStored())
        return;
    const Record report = record();
    // Blocking problems stop the save first. Then each warning must be confirmed in turn, and
    // declining any one of them cancels the save.
    if (const auto problem = Efficiency::firstSaveProblem(report)) {
        Messages::warning(this, problem->message);
        showField(problem->field);
        return;
    }
    for (const QString &warning : Efficiency::saveWarnings(report))
        if (!Messages::confirm(this, warning))
            return;
    m_records.save(Messages::Kind::Error);
}

void TfrmRapporto::browse(NavButton button) {
    // Going to the first report reports its messages as warnings; every other button reports them
    // as errors.
    m_records.browse(button, button == NavButton::First ? Messages::Kind::Warning : Messages::Kind::Error);
}
