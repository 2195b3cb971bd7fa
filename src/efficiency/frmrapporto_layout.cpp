// Where everything of the report card sits: four pages of sections, as the
// national model orders them, beside the column of tools.
#include "frmrapporto.h"

#include "choicefields.h"
#include "legalrules.h"
#include "readingsgrid.h"
#include "reportrecord.h"

#include "forms/cardlayout.h"
#include "gui/picturebutton.h"
#include "gui/style.h"
#include "storage/efficiencylayout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {

using CardLayout::FieldKind;
using ChoiceFields::Kind;

// Returns the items of the "In qualità di" list. The static is built on the first call and then
// kept, so the reference stays valid after return. The function is handed by name, not called, to
// the field entry, like the other lists below.
const QStringList &titles() {
    static const QStringList items = {QStringLiteral("Proprietario"), QStringLiteral("Occupante"),
                                      QStringLiteral("Terzo responsabile"), QStringLiteral("Amministratore")};
    return items;
}
// Serves both water-treatment lists of section C, so the two always offer the same items.
const QStringList &treatments() {
    static const QStringList items = {QStringLiteral("Non richiesto"), QStringLiteral("Assente"),
                                      QStringLiteral("Filtrazione"), QStringLiteral("Addolcimento"),
                                      QStringLiteral("Condizionamento chimico")};
    return items;
}
// Items of the txtFluido list of section E.
const QStringList &carriers() {
    static const QStringList items = {QStringLiteral("Acqua"), QStringLiteral("Aria")};
    return items;
}
// Items of the txtEvacuazione list of section E.
const QStringList &draughts() {
    static const QStringList items = {QStringLiteral("Naturale"), QStringLiteral("Forzata")};
    return items;
}
// Unit list for each module's fuel flow on page 3; every module row gets the same two items.
const QStringList &flowUnits() {
    static const QStringList items = {QStringLiteral("m3/h"), QStringLiteral("kg/h")};
    return items;
}

// Page 1: A, B and C.
constexpr CardLayout::Section kPage1[] = {
    {"shpIdentificazione", "A. Dati identificativi", ":/customers/anagrafica.svg", 16, 5},
    {"shpDocumentazione", "B. Documentazione tecnica di corredo", ":/toolbar/anteprima.svg", 256, 2},
    {"shpAcqua", "C. Trattamento dell'acqua", ":/customers/acqua.svg", 376, 1},
};
// Gives the y of row `r` of page 1's section `section`, as CardLayout::row works it out from that
// section's entry. 0 is A, 1 is B and 2 is C, so row1(2, 0) is the first row of the water section.
constexpr int row1(int section, int r) { return CardLayout::row(kPage1[section], r); }

// Each entry gives a record field's name, caption, x, y and width, with an optional kind and item
// list. Entries in the same row are laid out left to right with 8-pixel gaps. For example, catasto
// runs from 72 to 252, bollino from 260 to 440 and power from 448 to 578. The rightmost fields end
// at 822 (758 + 64 for the province, 72 + 750 for the responsible's address).
const CardLayout::Field kFields1[] = {
    {"txtCodiceCatasto", "Codice catasto impianto:", 72, row1(0, 0), 180},
    {"txtCodiceBollino", "Codice bollino (facoltativo):", 260, row1(0, 0), 180},
    {"txtPotenzaImpianto", "Potenza utile impianto (kW):", 448, row1(0, 0), 130, FieldKind::Right},
    {"txtIndirizzo", "Indirizzo dell'impianto (via / piazza e numero civico):", 72, row1(0, 1), 400},
    {"txtComune", "Comune:", 480, row1(0, 1), 270},
    {"txtProvincia", "Prov.", 758, row1(0, 1), 64, FieldKind::List, Style::provinces},
    {"txtResponsabile", "Responsabile dell'impianto (cognome e nome o ragione sociale):", 72, row1(0, 2), 400},
    {"txtTitoloResponsabile", "In qualit\u00E0 di:", 480, row1(0, 2), 240, FieldKind::List, titles},
    {"txtIndirizzoResponsabile", "Indirizzo del responsabile:", 72, row1(0, 3), 750},
    {"txtDurezza", "Durezza totale (\u00B0fr):", 72, row1(2, 0), 130, FieldKind::Right},
    {"txtTrattamentoRiscaldamento", "Trattamento per la climatizzazione invernale:", 214, row1(2, 0), 300,
     FieldKind::List, treatments},
    {"txtTrattamentoSanitaria", "Trattamento per l'acqua calda sanitaria:", 522, row1(2, 0), 300, FieldKind::List,
     treatments},
};

// Section B's four yes/no answers sit two to a row, with the left column at x 72 and the right
// column at 452, the same split used by the choices of pages 2 and 4.
const ChoiceFields::Choice kChoices1[] = {
    {"DichiarazioneConformita", "Dichiarazione di conformit\u00E0 presente", 72, row1(1, 0), Kind::YesNo},
    {"LibrettiUso", "Libretti d'uso e manutenzione del generatore presenti", 452, row1(1, 0), Kind::YesNo},
    {"LibrettoImpianto", "Libretto di impianto presente", 72, row1(1, 1), Kind::YesNo},
    {"LibrettoCompilato", "Libretto di impianto compilato in tutte le sue parti", 452, row1(1, 1), Kind::YesNo},
};

// Page 2: D and E.
constexpr CardLayout::Section kPage2[] = {
    {"shpControllo", "D. Controllo dell'impianto", ":/toolbar/controlla.svg", 16, 4},
    {"shpGeneratore", "E. Controllo e verifica energetica del gruppo termico", ":/menu/interventi.svg", 216, 8},
};
// Same as row1, over page 2: section 0 is D and section 1 is E.
constexpr int row2(int section, int r) { return CardLayout::row(kPage2[section], r); }

// The last entry sits six pixels below row 7 of section E, under the flags and checks that
// kChoices2 puts on rows 3 to 6.
const CardLayout::Field kFields2[] = {
    {"txtNumeroGT", "GT n.", 72, row2(1, 0), 50, FieldKind::Centred},
    {"txtDataInstallazione", "Installato il:", 130, row2(1, 0), 110, FieldKind::Date},
    {"txtMarca", "Fabbricante:", 248, row2(1, 0), 280},
    {"txtModello", "Modello:", 536, row2(1, 0), 286},
    {"txtMatricola", "Matricola:", 72, row2(1, 1), 200},
    {"txtCombustibile", "Combustibile:", 280, row2(1, 1), 200, FieldKind::List, Efficiency::fuelItems},
    {"txtTipoGeneratore", "Tipo di generatore:", 488, row2(1, 1), 220, FieldKind::List, Efficiency::generatorItems},
    {"txtFluido", "Fluido:", 716, row2(1, 1), 106, FieldKind::List, carriers},
    {"txtEvacuazione", "Evacuazione fumi:", 72, row2(1, 2), 130, FieldKind::List, draughts},
    {"txtPotenzaFocolare", "Potenza al focolare (kW):", 210, row2(1, 2), 150, FieldKind::Right},
    {"txtPotenzaUtile", "Potenza utile Pn (kW):", 368, row2(1, 2), 150, FieldKind::Right},
    {"txtTiraggio", "Tiraggio (Pa):", 526, row2(1, 2), 110, FieldKind::Right},
    {"txtAltraNorma", "Altra norma di riferimento, se diversa dalla UNI 10389-1:", 72, row2(1, 7) + 6, 750},
};

// Entries that give no kind take ChoiceFields' default. Only the two destination entries on row 3
// of E are Flags; the others are answers of the default kind.
const ChoiceFields::Choice kChoices2[] = {
    {"LocaleIdoneo", "Installazione interna: in locale idoneo", 72, row2(0, 0)},
    {"EsternoIdoneo", "Installazione esterna: generatori idonei", 452, row2(0, 0)},
    {"CanaliFumo", "Canali da fumo o condotti di scarico idonei (esame visivo)", 72, row2(0, 1)},
    {"Termoregolazione", "Regolazione della temperatura ambiente funzionante", 452, row2(0, 1)},
    {"ApertureLibere", "Aperture di ventilazione libere da ostruzioni", 72, row2(0, 2)},
    {"AssenzaPerdite", "Assenza di perdite di combustibile liquido", 452, row2(0, 2)},
    {"ApertureAdeguate", "Aperture di ventilazione di dimensioni adeguate", 72, row2(0, 3)},
    {"TenutaImpianto", "Impianto interno e raccordi con il generatore a tenuta", 452, row2(0, 3)},
    {"Riscaldamento", "Destinato alla climatizzazione invernale", 72, row2(1, 3), Kind::Flag},
    {"AcquaCalda", "Destinato alla produzione di acqua calda sanitaria", 452, row2(1, 3), Kind::Flag},
    {"DispositiviComando", "Dispositivi di comando e regolazione funzionanti", 72, row2(1, 4)},
    {"DispositiviSicurezza", "Dispositivi di sicurezza non manomessi n\u00E9 cortocircuitati", 452, row2(1, 4)},
    {"ValvolaSicurezza", "Valvola di sicurezza alla sovrapressione a scarico libero", 72, row2(1, 5)},
    {"Scambiatore", "Scambiatore lato fumi controllato e pulito", 452, row2(1, 5)},
    {"Riflusso", "Presenza di riflusso dei prodotti della combustione", 72, row2(1, 6)},
    {"RisultatiConformi", "Risultati conformi alla UNI 10389-1 o all'altra norma indicata", 452, row2(1, 6)},
};

// Page 3: the readings of E and what they give.
constexpr CardLayout::Section kPage3[] = {
    {"shpLetture", "E. Misure dell'analizzatore: tre letture per modulo termico", ":/toolbar/rapporto.svg", 16, 8},
    {"shpRisultati", "Portata, NOx e risultati di ciascun modulo", ":/toolbar/controlla.svg", 376, 5},
};
// Module 1's result row sits at y 420, and each later module sits 36 lower. Module 3, for example,
// is at 420 + 2 × 36 = 492. The column captions go 20 above the first row, at 400.
constexpr int kResultsTop = 420, kResultPitch = 36;

// The computed columns of the results; module 1's labels carry the plain names.
struct ResultColumn {
    // The name as module 1 uses it. Module m from 2 up appends m, so "lblEsito" becomes
    // "lblEsito2".
    const char *label;
    const char *caption;
    int x, width;
};
// Columns are set 6 pixels apart: 440 + 110 = 550 ends before 556, 672 + 44 = 716 ends before 722,
// and the last column ends at 788 + 36 = 824.
const ResultColumn kResults[] = {
    {"lblRendimentoMinimo", "Minimo di legge %", 440, 110},
    {"lblRendimentoConfronto", "Medio + 2 punti %", 556, 110},
    {"lblEsito", "Esito", 672, 44},
    {"lblCOCorretto", "CO corr.", 722, 60},
    {"lblEsitoCO", "Esito", 788, 36},
};

// Page 4: F.
constexpr CardLayout::Section kPage4[] = {
    {"shpChecklist", "F. Check-list: interventi per migliorare il rendimento", ":/toolbar/controlla.svg", 16, 2},
    {"shpOsservazioni", "Osservazioni, raccomandazioni e prescrizioni", ":/toolbar/duplica.svg", 136, 6},
    {"shpConclusioni", "Conclusioni e intervento", ":/toolbar/oggi.svg", 416, 2},
};
// Same as row1, over page 4: 0 is the check-list, 1 is the notes and 2 is the conclusions.
constexpr int row4(int section, int r) { return CardLayout::row(kPage4[section], r); }

// On row 1 of the conclusions, each date or time field ends 4 pixels before its picture button in
// kBeside4. The control date ends at 182 (its button is at 186), arrival ends at 286 (button at
// 290), and departure ends at 390 (button at 394).
const CardLayout::Field kFields4[] = {
    {"txtProssimaManutenzione", "Prossima manutenzione entro il:", 452, row4(2, 0), 130, FieldKind::Date},
    {"txtDataControllo", "Data del controllo:", 72, row4(2, 1), 110, FieldKind::Date},
    {"txtOraArrivo", "Arrivo:", 226, row4(2, 1), 60, FieldKind::Centred},
    {"txtOraPartenza", "Partenza:", 330, row4(2, 1), 60, FieldKind::Centred},
    {"txtNomeTecnico", "Nome del tecnico:", 452, row4(2, 1), 180},
    {"txtCognomeTecnico", "Cognome del tecnico:", 640, row4(2, 1), 182},
};

// The four improvements are flags in the check-list section, while "can work" is a yes/no answer
// placed in the conclusions beside the next-maintenance date.
const ChoiceFields::Choice kChoices4[] = {
    {"Valvole", "Valvole termostatiche sui radiatori", 72, row4(0, 0), Kind::Flag},
    {"Isolamento", "Isolamento della rete nei locali non riscaldati", 452, row4(0, 0), Kind::Flag},
    {"TrattamentoAcqua", "Trattamento dell'acqua, dove assente", 72, row4(0, 1), Kind::Flag},
    {"RegolazioneMultilivello", "Regolazione multilivello al posto della on/off", 452, row4(0, 1), Kind::Flag},
    {"PuoFunzionare", "L'impianto pu\u00F2 funzionare", 72, row4(2, 0), Kind::YesNo},
};

// One visible note editor. `edit` is a pointer to the card member, so the loop in buildLayout can
// store each new editor into its own member without naming it.
struct Note {
    QPlainTextEdit *TfrmRapporto::*edit;
    const char *name;
    const char *caption;
    // Top of the editor; its caption goes 17 pixels higher.
    int y;
};
// The tops step by 78, that is the 56-pixel editor height plus 22 for the next caption (166, 244,
// 322).
const Note kNotes[] = {
    {&TfrmRapporto::txtOsservazioni, "txtOsservazioni", "Osservazioni:", 166},
    {&TfrmRapporto::txtRaccomandazioni, "txtRaccomandazioni", "Raccomandazioni:", 244},
    {&TfrmRapporto::txtPrescrizioni, "txtPrescrizioni", "Prescrizioni:", 322},
};

// Each entry pairs the card member meant to hold a picture button with its object name, icon and
// place, so the buttons line up with the conclusion fields of kFields4.
const CardLayout::Beside<TfrmRapporto> kBeside4[] = {
    {&TfrmRapporto::impDataControllo, "impDataControllo", ":/toolbar/oggi.svg", 186, row4(2, 1)},
    {&TfrmRapporto::impOraArrivo, "impOraArrivo", ":/toolbar/orologio.svg", 290, row4(2, 1)},
    {&TfrmRapporto::impOraPartenza, "impOraPartenza", ":/toolbar/orologio.svg", 394, row4(2, 1)},
};

// Each entry pairs the card member meant to hold a tool button with its object name, icon and
// caption.
const CardLayout::Tool<TfrmRapporto> kTools[] = {
    {&TfrmRapporto::cmdNuovo, {"cmdNuovo", ":/toolbar/nuovo.svg", "Nuovo"}},
    {&TfrmRapporto::cmdDuplica, {"cmdDuplica", ":/toolbar/duplica.svg", "Duplica"}},
    {&TfrmRapporto::cmdSalva, {"cmdSalva", ":/toolbar/salva.svg", "Salva"}},
    {&TfrmRapporto::cmdTrova, {"cmdTrova", ":/toolbar/trova.svg", "Trova"}},
    {&TfrmRapporto::cmdAnteprima, {"cmdAnteprima", ":/toolbar/anteprima.svg", "Anteprima"}},
    {&TfrmRapporto::cmdStampa, {"cmdStampa", ":/toolbar/stampa.svg", "Stampa"}},
    {&TfrmRapporto::cmdPDF, {"cmdPDF", ":/shell/pdf.svg", "PDF"}},
    {&TfrmRapporto::cmdEsporta, {"cmdEsporta", ":/toolbar/esporta.svg", "Esporta"}},
    {&TfrmRapporto::cmdAllega, {"cmdAllega", ":/toolbar/allega.svg", "Allega"}},
    {&TfrmRapporto::cmdCatasto, {"cmdCatasto", ":/toolbar/catasto.svg", "Catasto"}},
    {&TfrmRapporto::cmdScadenze, {"cmdScadenze", ":/toolbar/ricontatta.svg", "Scadenze"}},
    {&TfrmRapporto::cmdGuida, {"cmdGuida", ":/toolbar/guida.svg", "Guida"}},
    {&TfrmRapporto::cmdEsci, {"cmdEsci", ":/toolbar/esci.svg", "Esci"}},
};

// Creates a page with no parent; addTab reparents it into the tab widget, which owns it from then
// on. The page is returned so the caller can place things on it.
QWidget *page(QTabWidget *tabs, const char *title) {
    auto *p = new QWidget;
    Style::paintPanel(p);
    tabs->addTab(p, QString::fromUtf8(title));
    return p;
}

// Makes one computed-value label, centred and shaded apart from the fields, owned by `p`. Callers
// find these labels again by object name, so the name passed here matters.
QLabel *result(QWidget *p, const QString &name, const QRect &geometry) {
    auto *label = new QLabel(p);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(Style::fieldFont());
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { background: #e8eef6; border: 1px solid #c9d3e0; color: #1f3a5f; }"));
    return label;
}

} // namespace

// Builds the four pages on panel(), then the tool column, status line and attachment fields. The
// result labels must exist before the findChild lookups, so the page-3 loop has to come first.
void TfrmRapporto::buildLayout() {
    QWidget *p = panel();
    Style::paintPanel(p);
    // The archive layout that placeFields receives on every page.
    const RecordLayout &layout = Layouts::rapporto();

    tabSezioni = new QTabWidget(p);
    tabSezioni->setObjectName(QStringLiteral("tabSezioni"));
    tabSezioni->setGeometry(0, 4, 840, 656);
    tabSezioni->tabBar()->setFont(Style::labelFont());
    // Without scroll buttons the four tabs always show together; their titles must fit within the
    // 840-pixel width.
    tabSezioni->setUsesScrollButtons(false);
    // The tab text colour comes from Style::navy, filled into %1.
    tabSezioni->setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border: 0; } QTabBar::tab { padding: 5px 16px; margin-left: 8px; color: %1;"
        " background: #e8eef6; border: 1px solid #c9d3e0; border-bottom: 0; border-top-left-radius: 6px;"
        " border-top-right-radius: 6px; } QTabBar::tab:selected { background: white; font-weight: bold; }")
                                  .arg(Style::navy.name()));

    QWidget *p1 = page(tabSezioni, "A - C  Identificazione");
    CardLayout::placeSections(p1, kPage1);
    CardLayout::placeFields(p1, layout, kFields1);
    ChoiceFields::place(p1, kChoices1);
    // Import button and its two-line caption, placed to the right of the responsible's name at x
    // 730 and 768, raised 6 pixels to sit level with the field.
    cmdImporta = Style::picture(p1, QStringLiteral("cmdImporta"), QStringLiteral(":/toolbar/importa.svg"),
                                QRect(730, row1(0, 2) - 6, 36, 36));
    Style::caption(p1, QStringLiteral("Importa\nCliente"), QRect(768, row1(0, 2) - 6, 58, 36));
    // Caption 17 pixels above the firm label, the same offset the note captions use.
    Style::caption(p1, QStringLiteral("Impresa di manutenzione:"), QRect(72, row1(0, 4) - 17, 300, 16));
    // The firm label starts empty; its object name is set below so it can be found like the other
    // named controls.
    lblDitta = Style::caption(p1, QString(), QRect(72, row1(0, 4), 600, CardLayout::FieldHeight), true);
    lblDitta->setObjectName(QStringLiteral("lblDitta"));
    btnDatiDitta = Style::button(p1, QStringLiteral("btnDatiDitta"), QStringLiteral("Dati della ditta"),
                                 QRect(682, row1(0, 4) - 3, 140, 30));

    QWidget *p2 = page(tabSezioni, "D - E  Impianto e generatore");
    CardLayout::placeSections(p2, kPage2);
    CardLayout::placeFields(p2, layout, kFields2);
    ChoiceFields::place(p2, kChoices2);

    QWidget *p3 = page(tabSezioni, "E  Misure");
    CardLayout::placeSections(p3, kPage3);
    grdLetture = ReadingsGrid::place(p3, QRect(72, 42, 750, 296));
    // 20 above kResultsTop, so y 400.
    const int captionTop = kResultsTop - 20;
    Style::caption(p3, QStringLiteral("Portata comb."), QRect(150, captionTop, 100, 16));
    Style::caption(p3, QStringLiteral("NOx mg/kWh"), QRect(336, captionTop, 100, 16));
    for (const ResultColumn &c : kResults)
        Style::caption(p3, QString::fromUtf8(c.caption), QRect(c.x, captionTop, c.width + 4, 16));
    // One row per module: flow, flow unit and NOx fields, then one label for each computed column.
    for (int m = 1; m <= Efficiency::modules; ++m) {
        const int y = kResultsTop + (m - 1) * kResultPitch;
        Style::caption(p3, QStringLiteral("Modulo %1").arg(m), QRect(72, y + 4, 76, 16), true);
        // A template whose names are left null because they depend on m; they are filled into
        // copies below.
        const CardLayout::Field module[] = {
            {nullptr, "", 150, y, 90, FieldKind::Right},
            {nullptr, "", 246, y, 82, FieldKind::List, flowUnits},
            {nullptr, "", 336, y, 90, FieldKind::Right},
        };
        // The names are built from Efficiency::moduleField with a "txt" prefix. The byte arrays
        // must stay alive until placeFields returns, because placed[i].name points into their
        // data; they last until the end of this iteration.
        const QByteArray names[] = {"txt" + Efficiency::moduleField(m, "Portata").toLatin1(),
                                    "txt" + Efficiency::moduleField(m, "UnitaPortata").toLatin1(),
                                    "txt" + Efficiency::moduleField(m, "NOx").toLatin1()};
        // Copies of the template, so the shared template keeps its null names for the next module.
        CardLayout::Field placed[3];
        for (int i = 0; i < 3; ++i) {
            placed[i] = module[i];
            placed[i].name = names[i].constData();
        }
        CardLayout::placeFields(p3, layout, placed);
        for (const ResultColumn &c : kResults) {
            // Module 1 keeps the plain label name and module 2 gets "lblRendimentoMinimo2", and so
            // on.
            const QString name = QLatin1String(c.label) + (m == 1 ? QString() : QString::number(m));
            result(p3, name, QRect(c.x, y, c.width, CardLayout::FieldHeight));
        }
    }
    // findChild searches the card's children at any depth and needs an exact name. Only module 1's
    // labels match, because every later module's name ends in a number.
    lblRendimentoMinimo = findChild<QLabel *>(QStringLiteral("lblRendimentoMinimo"));
    lblRendimentoConfronto = findChild<QLabel *>(QStringLiteral("lblRendimentoConfronto"));
    lblCOCorretto = findChild<QLabel *>(QStringLiteral("lblCOCorretto"));
    lblEsito = findChild<QLabel *>(QStringLiteral("lblEsito"));

    QWidget *p4 = page(tabSezioni, "F  Conclusioni");
    CardLayout::placeSections(p4, kPage4);
    ChoiceFields::place(p4, kChoices4);
    CardLayout::placeFields(p4, layout, kFields4);
    // The card is passed as well as the page, since the entries name card members to hold the
    // buttons.
    CardLayout::placeBeside(this, p4, kBeside4);
    // Each note gets a caption and a 750 × 56 editor, which is then stored into the member its
    // entry points to.
    for (const Note &n : kNotes) {
        Style::caption(p4, QString::fromUtf8(n.caption), QRect(72, n.y - 17, 300, 16));
        auto *edit = new QPlainTextEdit(p4);
        edit->setObjectName(QLatin1String(n.name));
        edit->setGeometry(72, n.y, 750, 56);
        edit->setFont(Style::fieldFont());
        // A note wraps at the edge, a word longer than the line too, so
        // there is never anything to scroll to sideways.
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        this->*n.edit = edit;
    }
    // Each note is stored in four fields, kept in hidden editors of their own.
    for (const char *base : {"Osservazioni", "Raccomandazioni", "Prescrizioni"})
        for (const QString &name : Efficiency::noteFields(base)) {
            auto *part = new QPlainTextEdit(p4);
            part->setObjectName(QStringLiteral("txt") + name);
            part->hide();
        }

    CardLayout::placeRightColumn(this, p, 16, kTools);

    // Status line on the panel, starting empty.
    panInfo = Style::statusLine(p, QString());

    // Placed last, after every page and the tool column.
    CardLayout::placeAttachmentFields(p);
}
