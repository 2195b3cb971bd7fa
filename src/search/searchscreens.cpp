/*
 * Search screens for the five archives. A shared SearchScreen shows ten criteria over its result
 * list, runs SearchMatch::search on "Cerca" and fills the list; each subclass decides how a chosen
 * result reaches the window that opened the screen. Each Config gives the dialog texts, the record
 * layout, the line formatter, the count prefix, and the ten criteria with the field each one
 * searches. Opening a result passes lblMemory's text as a mode to the subclass's load(), which
 * fills a card, copies chosen customer fields into another card, or selects a row of an invoice
 * list.
 */
#include "searchscreens.h"

#include "forms/cardrecords.h"
#include "forms/formconventions.h"
#include "forms/recordbinding.h"
#include "forms/screens.h"
#include "gui/messages.h"
#include "gui/style.h"
#include "platform/programfolder.h"
#include "storage/efficiencylayout.h"
#include "storage/invoicelayout.h"
#include "storage/layouts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Config order is dialog design, layout getter, line formatter, count prefix, then exactly ten
// criteria, each as control name, caption and record field. The constructor and btnCercaClick
// index all ten.
const SearchScreen::Config contractsConfig{
    {"frmTrovaContratti", " Trova contratti in archivio", "Riepilogo contratti di manutenzione"},
    Layouts::contratto,
    SearchLines::contract,
    "Il presente riepilogo contiene ",
    {{{"txtCliente", "Cognome e nome Utente:", "Cliente"},
      {"txtComuneCli", "Comune di residenza:", "ComuneCli"},
      {"txtPartitaIvaCli", "Partita IVA:", "PartitaIvaCli"},
      {"txtCodFiscCli", "Codice fiscale:", "CodFiscCli"},
      {"txtData", "Data stipula contratto:", "Data"},
      {"txtMarca", "Marca e modello impianto:", "Marca"},
      {"txtMatricola", "Matricola n.", "Matricola"},
      {"txtCaratteristiche", "Caratteristiche tecniche:", "Caratteristiche"},
      {"txtOpInc01", "Operazione 1 compresa in contratto:", "OpInc01"},
      {"txtOpInc02", "Operazione 2 compresa in contratto:", "OpInc02"}}}};

// Every field named here must exist in Layouts::cliente(), because btnCercaClick looks each one up
// by name on every search.
const SearchScreen::Config customersConfig{
    {"frmTrovaClienti", " Trova Clienti in archivio", "Riepilogo Clienti e impianti"},
    Layouts::cliente,
    SearchLines::customer,
    "Il presente riepilogo contiene ",
    {{{"txtCliente", "Cognome e nome Cliente:", "Cliente"},
      {"txtComuneRes", "Comune di residenza:", "ComuneRes"},
      {"txtPartitaIva", "Partita IVA:", "PartitaIva"},
      {"txtCodFisc", "Codice fiscale:", "CodFisc"},
      {"txtTipoImpianto", "Tipo impianto:", "TipoImpianto"},
      {"txtMarca", "Marca e modello:", "Marca"},
      {"txtMatricola", "Matricola n.", "Matricola"},
      {"txtUbicazione", "Ubicazione:", "Ubicazione"},
      {"txtQuestioni", "Questioni in sospeso:", "Questioni"},
      {"txtNote", "Note:", "Note"}}}};

// Criteria match as substrings of the stored text, so typing only part of a date, such as the
// month between slashes, still finds records.
const SearchScreen::Config workSheetsConfig{
    {"frmTrovaLavoro", " Trova Schede di Lavoro in archivio", "Riepilogo Schede di Lavoro emesse"},
    Layouts::lavoro,
    SearchLines::sheet,
    "Il presente elenco contiene ",
    {{{"txtNumScheda", "Scheda di Lavoro n.", "NumScheda"},
      {"txtData", "Data emissione (gg/mm/aaaa):", "Data"},
      {"txtCliente", "Cognome e nome Cliente:", "Cliente"},
      {"txtIndirizzoCli", "Indirizzo e città di residenza:", "IndirizzoCli"},
      {"txtMarca", "Marca e modello impianto:", "Marca"},
      {"txtMatricola", "Matricola n.", "Matricola"},
      {"txtTecnico", "Tecnico esecutore:", "Tecnico"},
      {"txtStato", "Stato dei lavori:", "Stato"},
      {"txtLavori", "Lavori eseguiti:", "Lavori"},
      {"txtAnnotazioni", "Annotazioni:", "Annotazioni"}}}};

// The tenth criterion searches the technician's last name only.
const SearchScreen::Config reportsConfig{
    {"frmTrovaRapporti", " Trova Rapporti di Controllo in archivio", "Riepilogo Rapporti di Controllo di Efficienza "
                                                                     "Energetica"},
    Layouts::rapporto,
    SearchLines::report,
    "Il presente riepilogo contiene ",
    {{{"txtResponsabile", "Responsabile dell'impianto:", "Responsabile"},
      {"txtComune", "Comune dell'impianto:", "Comune"},
      {"txtIndirizzo", "Indirizzo dell'impianto:", "Indirizzo"},
      {"txtCodiceCatasto", "Codice catasto:", "CodiceCatasto"},
      {"txtDataControllo", "Data del controllo (gg/mm/aaaa):", "DataControllo"},
      {"txtMarca", "Marca del generatore:", "Marca"},
      {"txtModello", "Modello del generatore:", "Modello"},
      {"txtMatricola", "Matricola n.", "Matricola"},
      {"txtCombustibile", "Combustibile:", "Combustibile"},
      {"txtCognomeTecnico", "Cognome del tecnico:", "CognomeTecnico"}}}};

// Both the invoice year and the work-sheet year get a criterion of their own, searched as separate
// fields.
const SearchScreen::Config invoicesConfig{
    {"frmTrovaFatture", " Trova Fatture emesse in archivio", "Riepilogo Fatture emesse"},
    Layouts::fattura,
    SearchLines::invoice,
    "Il presente riepilogo contiene ",
    {{{"txtCliente", "Cliente:", "Cliente"},
      {"txtCodFiscPartitaIva", "Codice fiscale o partita IVA:", "CodFiscPartitaIva"},
      {"txtNumero", "Fattura n.", "Numero"},
      {"txtData", "Data della fattura (gg/mm/aaaa):", "Data"},
      {"txtAnno", "Anno della fattura:", "Anno"},
      {"txtNumScheda", "Scheda di Lavoro n.", "NumScheda"},
      {"txtAnnoScheda", "Anno della Scheda di Lavoro:", "AnnoScheda"},
      {"txtImponibile", "Imponibile:", "Imponibile"},
      {"txtTotale", "Totale documento:", "Totale"},
      {"txtNomeFile", "Nome del file della fattura:", "NomeFile"}}}};

// The whole record into the card, with its position, as the card's own
// browsing loads it.
void loadCard(QWidget *card, const ArchiveFile &archive, qint64 position) {
    CardRecords(card, archive.layout(), [path = archive.path()] { return path; })
        .load(archive.read(position), position);
}

}

// lblMemory and lblConta come from handOverField. lblMemory's text later chooses the load mode in
// open(), and lblConta receives the number of criteria given. lblTrovate sits at the same place as
// lblAttendere, but on the result side.
SearchScreen::SearchScreen(QWidget *owner, const Config &config, QString archivePath)
    : ListScreen(owner, config.design), m_config(config), m_archivePath(std::move(archivePath)) {
    lblMemory = handOverField(this, QStringLiteral("lblMemory"));
    lblConta = handOverField(this, QStringLiteral("lblConta"), QStringLiteral("0"));
    lblTrovate = Style::caption(this, QString(), QRect(232, 596, 456, 20), true);
    lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    lblTrovate->setAlignment(Qt::AlignCenter);
    if (QLabel *hint = findChild<QLabel *>(QStringLiteral("lblDoppioClic")))
        hint->setStyleSheet(
            QStringLiteral("QLabel { color: %1; background: transparent; }").arg(Style::crimson.name()));

    // The criteria panel covers the result panel until "Cerca".
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    // The panel spans the whole dialog, so while it is visible the result list cannot be reached.
    panAvvio->setGeometry(rect());
    panAvvio->setAutoFillBackground(true);
    Style::paintPanel(panAvvio);
    Style::staticPicture(panAvvio, QStringLiteral("imgBannerAvvio"), QStringLiteral(":/dialogs/elenco.svg"),
                         QRect(0, 0, 920, 64));
    QLabel *title =
        Style::caption(panAvvio, QString::fromUtf8(config.design.caption).trimmed(), QRect(88, 14, 800, 36), true);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(Style::navy.name()));
    Style::caption(
        panAvvio,
        QStringLiteral("Immettere nei campi prescelti una o pi\u00F9 parole consecutive presenti nelle schede "
                       "da trovare e premere il pulsante Cerca."),
        QRect(16, 76, 888, 18));
    Style::caption(panAvvio, QStringLiteral("Lasciare in bianco tutti gli altri campi."), QRect(16, 94, 888, 18));
    Style::caption(
        panAvvio,
        QStringLiteral("Per ogni ricerca \u00E8 possibile utilizzare uno o pi\u00F9 campi contemporaneamente."),
        QRect(16, 112, 888, 18));
    // Each row sits 40 pixels below the previous, starting at 142. The tenth row starts at 502 and
    // its edit ends at 532, above the buttons at 588.
    for (int i = 0; i < 10; ++i) {
        const Criterion &c = config.criteria[size_t(i)];
        const int top = 142 + i * 40;
        Style::caption(panAvvio, QString::fromUtf8(c.caption), QRect(16, top + 6, 330, 20), true);
        criteria[size_t(i)] = Style::edit(panAvvio, QLatin1String(c.control), 250, QRect(350, top, 554, 30));
    }
    // Starts hidden; pressing "Cerca" shows it.
    lblAttendere = Style::caption(panAvvio, QStringLiteral("Ricerca schede in corso. Attendere..."),
                                  QRect(232, 596, 456, 20), true);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->setAlignment(Qt::AlignCenter);
    lblAttendere->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: transparent; }").arg(Style::crimson.name()));
    lblAttendere->hide();
    btnAnnulla =
        Style::button(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), QRect(16, 588, 200, 36));
    btnCerca = Style::button(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"), QRect(704, 588, 200, 36));
    // Raised after every child is built, so the panel covers the list widgets made by ListScreen.
    panAvvio->raise();

    const auto &c = config.criteria;
    auto *conventions = new FormConventions(this);
    conventions->highlight({c[0].control, c[1].control, c[2].control, c[3].control, c[4].control, c[5].control,
                            c[6].control, c[7].control, c[8].control, c[9].control});
    // Enter walks the column and from the last field back to the first.
    conventions->enterChain({c[0].control, c[1].control, c[2].control, c[3].control, c[4].control, c[5].control,
                             c[6].control, c[7].control, c[8].control, c[9].control, c[0].control});

    // "Chiudi" rejects the dialog; done() below still runs.
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // pressed arrives before clicked, and repaint paints the label at once, so it is on screen
    // before btnCercaClick blocks the event loop for the whole scan.
    connect(btnCerca, &QPushButton::pressed, this, [this] {
        lblAttendere->show();
        lblAttendere->repaint();
    });
    connect(btnCerca, &QPushButton::clicked, this, &SearchScreen::btnCercaClick);
}

// Builds a new ArchiveFile from the stored path and the config's layout on every call.
ArchiveFile SearchScreen::archive() const { return ArchiveFile(m_archivePath, m_config.layout()); }

void SearchScreen::btnCercaClick() {
    QStringList typed;
    for (QLineEdit *c : criteria)
        typed << c->text();
    // lblConta shows the count of criteria given before the search runs, even when the search then
    // fails.
    lblConta->setText(QString::number(SearchMatch::required(typed)));
    // Criterion field names are resolved on each search against the config's layout.
    SearchMatch::Query query{&m_config.layout(), {}, m_config.line};
    for (size_t i = 0; i < 10; ++i)
        query.fields[i] = m_config.layout().indexOf(QLatin1String(m_config.criteria[i].field));
    ListLines found;
    // The wait cursor is restored on both paths. On an ArchiveError the criteria panel stays up
    // with the typed text, so the search can be tried again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        found = SearchMatch::search(archive(), query, typed);
    } catch (const ArchiveError &e) {
        QApplication::restoreOverrideCursor();
        lblAttendere->hide();
        Messages::plain(this, e.text());
        return;
    }
    QApplication::restoreOverrideCursor();
    // For example, "Il presente riepilogo contiene 3 schede."
    lblTrovate->setText(QString::fromUtf8(m_config.countPrefix) + QString::number(found.size()) +
                        QStringLiteral(" schede."));
    setLines(std::move(found));
    // Hiding panAvvio uncovers the list; lblAttendere, still shown, disappears with its panel.
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}

void SearchScreen::showEvent(QShowEvent *event) {
    ListScreen::showEvent(event);
    // Moves focus only for a show the program asks for, and only while the criteria are still up;
    // a spontaneous show from the window system leaves focus where it was.
    if (!event->spontaneous() && panAvvio->isVisible())
        criteria[0]->setFocus();
}

void SearchScreen::done(int result) {
    // After a successful search lblAttendere is left shown on the hidden panel; hiding it here
    // keeps it from appearing if the panel is seen again.
    lblAttendere->hide();
    ListScreen::done(result);
}

// Any failure closes the screen without a message; what was written stays.
void SearchScreen::open(const ListLine &line) {
    // Results go to the widget that owns this screen; without an owner nothing is loaded.
    QWidget *target = parentWidget();
    if (!target)
        return;
    try {
        // lblMemory's text is the mode passed to load(); only Failure is caught here.
        load(lblMemory->text(), target, line.position);
    } catch (const Failure &) {
    }
}

// The archive is a fixed file in the program folder.
TfrmTrovaContratti::TfrmTrovaContratti(QWidget *owner)
    : SearchScreen(owner, contractsConfig, ProgramFolder::file(QStringLiteral("Contratti.pro"))) {}

// Only the "contratti" mode loads the card; any other mode does nothing.
void TfrmTrovaContratti::load(const QString &mode, QWidget *target, qint64 position) {
    if (mode == QLatin1String("contratti"))
        loadCard(target, archive(), position);
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : SearchScreen(owner, customersConfig, ProgramFolder::file(QStringLiteral("Clienti.pro"))) {}

// "clienti" loads the whole customer card. The other modes copy chosen customer fields into the
// controls of another kind of card, and an unknown mode reads the record but sets nothing.
void TfrmTrovaClienti::load(const QString &mode, QWidget *target, qint64 position) {
    if (mode == QLatin1String("clienti")) {
        loadCard(target, archive(), position);
        return;
    }
    const RecordLayout &layout = Layouts::cliente();
    const QStringList values = archive().read(position);
    // An index outside values yields an empty string through QStringList::value.
    const auto field = [&](const char *name) { return values.value(layout.indexOf(QLatin1String(name))); };
    // Card control <- customer field; the card's other fields keep their values.
    using Mapping = std::initializer_list<std::pair<const char *, const char *>>;
    const auto hand = [&](Mapping mapping) {
        for (const auto &[control, name] : mapping)
            RecordBinding::setText(target, QLatin1String(control), field(name));
    };
    if (mode == QLatin1String("contratto")) {
        hand({{"txtCliente", "Cliente"}, {"txtComuneCli", "ComuneRes"}, {"txtProvCli", "ProvRes"},
              {"txtCapCli", "CapRes"}, {"txtPartitaIvaCli", "PartitaIva"}, {"txtCodFiscCli", "CodFisc"},
              {"txtViaCli", "IndirizzoRes"}, {"txtTelCli", "Recapito"}, {"txtPagamento", "Estremi"},
              {"txtTipoImpianto", "TipoImpianto"}, {"txtMarca", "Marca"}, {"txtAnnoCostruz", "AnnoCostruz"},
              {"txtMatricola", "Matricola"}, {"txtAlimentazione", "Alimentazione"},
              {"txtUbicazione", "Ubicazione"}, {"txtCaratteristiche", "Caratteristiche"}});
    } else if (mode == QLatin1String("lavoro")) {
        // Address and town are joined with one space, so an empty town leaves a trailing blank.
        RecordBinding::setText(target, QStringLiteral("txtIndirizzoCli"),
                               field("IndirizzoRes") + QLatin1Char(' ') + field("ComuneRes"));
        hand({{"txtCliente", "Cliente"}, {"txtTelCli", "Recapito"}, {"txtCodFiscCli", "CodFisc"},
              {"txtPagamento", "Estremi"}, {"txtTipoImpianto", "TipoImpianto"}, {"txtMarca", "Marca"},
              {"txtAnnoCostruz", "AnnoCostruz"}, {"txtMatricola", "Matricola"},
              {"txtAlimentazione", "Alimentazione"}, {"txtUbicazione", "Ubicazione"},
              {"txtCaratteristiche", "Caratteristiche"}});
    } else if (mode == QLatin1String("rapporto")) {
        // The customer becomes the plant's responsible person; the joined address is set after the
        // mapped fields.
        hand({{"txtResponsabile", "Cliente"}, {"txtIndirizzo", "IndirizzoRes"}, {"txtComune", "ComuneRes"},
              {"txtProvincia", "ProvRes"}, {"txtMarca", "Marca"}, {"txtMatricola", "Matricola"}});
        RecordBinding::setText(target, QStringLiteral("txtIndirizzoResponsabile"),
                               field("IndirizzoRes") + QLatin1Char(' ') + field("ComuneRes"));
    } else if (mode == QLatin1String("riepilogo")) {
        // The summary mode receives only the customer's name and serial number.
        hand({{"txtCliente", "Cliente"}, {"txtMatricola", "Matricola"}});
    } else if (mode == QLatin1String("fattura")) {
        hand({{"txtCliente", "Cliente"}, {"txtCodFiscCli", "CodFisc"}, {"txtPartitaIvaCli", "PartitaIva"},
              {"txtIndirizzoCli", "IndirizzoRes"}, {"txtCapCli", "CapRes"}, {"txtComuneCli", "ComuneRes"},
              {"txtProvinciaCli", "ProvRes"}});
    }
}

// Takes the archive path from the caller, unlike the other screens, which use a fixed file in the
// program folder.
TfrmTrovaLavoro::TfrmTrovaLavoro(QWidget *owner, const QString &archivePath)
    : SearchScreen(owner, workSheetsConfig, archivePath) {}

void TfrmTrovaLavoro::load(const QString &mode, QWidget *target, qint64 position) {
    if (mode == QLatin1String("lavoro"))
        loadCard(target, archive(), position);
}

TfrmTrovaRapporti::TfrmTrovaRapporti(QWidget *owner)
    : SearchScreen(owner, reportsConfig, ProgramFolder::file(QStringLiteral("Rapporti.pro"))) {}

void TfrmTrovaRapporti::load(const QString &mode, QWidget *target, qint64 position) {
    if (mode == QLatin1String("rapporti"))
        loadCard(target, archive(), position);
}

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *owner)
    : SearchScreen(owner, invoicesConfig, ProgramFolder::file(QStringLiteral("Fatture.pro"))) {}

void TfrmTrovaFatture::load(const QString &mode, QWidget *target, qint64 position) {
    // An invoice result opens no card. The target must be a list screen, and the row whose line
    // has the same record position is selected.
    auto *list = qobject_cast<ListScreen *>(target);
    if (mode != QLatin1String("fatture") || !list)
        return;
    const ListLines &lines = list->lines();
    // The first matching row wins; with no match the list's selection is left as it was.
    for (size_t row = 0; row < lines.size(); ++row)
        if (lines[row].position == position) {
            list->selectRow(int(row));
            return;
        }
}
