// Where everything of the work sheet card sits in its panel.
#include "frmlavoro.h"

#include "forms/cardlayout.h"
#include "gui/controls.h"
#include "gui/picturebutton.h"
#include "gui/style.h"
#include "storage/layouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using CardLayout::FieldKind;

// Items of the txtLuogo list. The function-local static is built on the first call and shared, and
// a reference is returned.
const QStringList &places() {
    static const QStringList items = {QStringLiteral("Laboratorio tecnico"), QStringLiteral("Domicilio Cliente")};
    return items;
}
// Items of the txtStato list, kept the same way as places().
const QStringList &states() {
    static const QStringList items = {QStringLiteral("Non pronto"), QStringLiteral("Non riparabile"),
                                      QStringLiteral("Riparato"), QStringLiteral("Revisionato")};
    return items;
}

// Five blocks down the left; y is a field's top, its caption stands above it.
constexpr int H = CardLayout::FieldHeight;
// The last number matches the rows each block's fields use below: Impianto uses rows 0 to 2 (3),
// Cliente 0 to 1 (2), Lavori 0 to 4 (5).
constexpr CardLayout::Section kSections[] = {
    {"shpScheda", "Scheda di Lavoro", ":/toolbar/nuovo.svg", 16, 1},
    {"shpImpianto", "Dati impianto", ":/menu/interventi.svg", 88, 3},
    {"shpCliente", "Dati Cliente", ":/customers/anagrafica.svg", 240, 2},
    {"shpLavori", "Lavori", ":/toolbar/controlla.svg", 352, 5},
    {"shpRiconsegna", "Ricevuta e riconsegna", ":/dialogs/euro.svg", 584, 1},
};
// constexpr, so field positions can sit in these constant tables; it resolves row r of block
// `section` through CardLayout::row.
constexpr int row(int section, int r) { return CardLayout::row(kSections[section], r); }

// Name, caption, x, top, width, then an optional kind and list items. Most rows end at x 822
// (72+750, 390+432, 658+164). Where one does not, a button fills the gap: txtData spans 236 to 346
// with impData at 350, txtUbicazione ends at 708 with chkGaranzia at 716, and txtCaratteristiche
// ends at 650 with cmdImporta at 662.
const CardLayout::Field kPlaces[] = {
    {"txtNumScheda", "Scheda di Lavoro n.", 72, row(0, 0), 150, FieldKind::Centred},
    {"txtData", "Data emissione:", 236, row(0, 0), 110, FieldKind::Date},
    {"txtPagamento", "Modalit\u00E0 di pagamento:", 390, row(0, 0), 432},

    {"txtTipoImpianto", "Tipo impianto:", 72, row(1, 0), 240},
    {"txtMarca", "Marca e modello:", 320, row(1, 0), 330},
    {"txtAnnoCostruz", "Anno costruzione:", 658, row(1, 0), 164},
    {"txtMatricola", "Matricola n.", 72, row(1, 1), 180},
    {"txtAlimentazione", "Alimentazione:", 260, row(1, 1), 170},
    {"txtUbicazione", "Ubicazione:", 438, row(1, 1), 270},
    {"txtCaratteristiche", "Caratteristiche tecniche:", 72, row(1, 2), 578},

    {"txtCliente", "Cognome e nome Cliente:", 72, row(2, 0), 330},
    {"txtCodFiscCli", "Codice fiscale:", 410, row(2, 0), 190},
    {"txtTelCli", "Tel.", 640, row(2, 0), 182},
    {"txtIndirizzoCli", "Indirizzo e citt\u00E0 di residenza:", 72, row(2, 1), 750},

    {"txtDataAccetta", "Data inizio lavori:", 72, row(3, 0), 110, FieldKind::Date},
    {"txtOraAccetta", "Ora:", 220, row(3, 0), 60, FieldKind::Centred},
    {"txtLuogo", "Luogo intervento:", 322, row(3, 0), 226, FieldKind::List, places},
    {"txtTecnico", "Tecnico esecutore:", 556, row(3, 0), 266},
    {"txtAnomalie", "Anomalie segnalate dal Cliente:", 72, row(3, 1), 371},
    {"txtControlli", "Controlli effettuati:", 451, row(3, 1), 371},
    {"txtLavori", "Lavori eseguiti:", 72, row(3, 2), 371},
    {"txtRicambi", "Ricambi e materiali utilizzati:", 451, row(3, 2), 371},
    {"txtRaccomandazioni", "Raccomandazioni per il Cliente:", 72, row(3, 3), 371},
    {"txtStato", "Stato dei lavori:", 451, row(3, 3), 371, FieldKind::List, states},
    {"txtAnnotazioni", "Annotazioni:", 72, row(3, 4), 750},

    {"txtFattura", "Estremi ricevuta o fattura:", 72, row(4, 0), 200},
    {"txtTotFattura", "Importo totale:", 280, row(4, 0), 100, FieldKind::Right},
    {"txtDataRiconsegna", "Data riconsegna:", 388, row(4, 0), 110, FieldKind::Date},
    {"txtOraRiconsegna", "Ora:", 536, row(4, 0), 60, FieldKind::Centred},
};

// Small buttons beside their fields.
const CardLayout::Beside<TfrmLavoro> kBeside[] = {
    {&TfrmLavoro::impData, "impData", ":/toolbar/oggi.svg", 350, row(0, 0)},
    {&TfrmLavoro::btnCodFiscCli, "btnCodFiscCli", ":/toolbar/controlla.svg", 604, row(2, 0)},
    {&TfrmLavoro::impDataAccetta, "impDataAccetta", ":/toolbar/oggi.svg", 186, row(3, 0)},
    {&TfrmLavoro::impOraAccetta, "impOraAccetta", ":/toolbar/orologio.svg", 284, row(3, 0)},
    {&TfrmLavoro::impDataRiconsegna, "impDataRiconsegna", ":/toolbar/oggi.svg", 502, row(4, 0)},
    {&TfrmLavoro::impOraRiconsegna, "impOraRiconsegna", ":/toolbar/orologio.svg", 600, row(4, 0)},
};

// The column of picture buttons on the right, two by two; navigation under it.
const CardLayout::Tool<TfrmLavoro> kTools[] = {
    {&TfrmLavoro::cmdNuovo, {"cmdNuovo", ":/toolbar/nuovo.svg", "Nuovo"}},
    {&TfrmLavoro::cmdSalva, {"cmdSalva", ":/toolbar/salva.svg", "Salva"}},
    {&TfrmLavoro::cmdTrova, {"cmdTrova", ":/toolbar/trova.svg", "Trova"}},
    {&TfrmLavoro::cmdAllega, {"cmdAllega", ":/toolbar/allega.svg", "Allega"}},
    {&TfrmLavoro::cmdAnteprima, {"cmdAnteprima", ":/toolbar/anteprima.svg", "Anteprima"}},
    {&TfrmLavoro::cmdStampa, {"cmdStampa", ":/toolbar/stampa.svg", "Stampa"}},
    {&TfrmLavoro::cmdPDF, {"cmdPDF", ":/shell/pdf.svg", "PDF"}},
    {&TfrmLavoro::cmdEsporta, {"cmdEsporta", ":/toolbar/esporta.svg", "Esporta"}},
    {&TfrmLavoro::cmdNumerazione, {"cmdNumerazione", ":/toolbar/numerazione.svg", "Numeraz."}},
    {&TfrmLavoro::cmdRiconsegnati, {"cmdRiconsegnati", ":/toolbar/ricontatta.svg", "Non ricons."}},
    {&TfrmLavoro::btnRapporto, {"btnRapporto", ":/toolbar/rapporto.svg", "Rapporto"}},
    {&TfrmLavoro::btnFattura, {"btnFattura", ":/toolbar/fattura.svg", "Fattura"}},
    {&TfrmLavoro::cmdGuida, {"cmdGuida", ":/toolbar/guida.svg", "Guida"}},
    {&TfrmLavoro::cmdEsci, {"cmdEsci", ":/toolbar/esci.svg", "Esci"}},
};

// The object name lets control() and Enter or tab lookups find the box by name like the placed
// fields.
QCheckBox *checkBox(QWidget *p, const char *name, const char *caption, const QRect &geometry) {
    auto *box = new QCheckBox(QString::fromUtf8(caption), p);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFont(Style::labelFont());
    return box;
}

} // namespace

void TfrmLavoro::buildLayout() {
    QWidget *p = panel();
    Style::paintPanel(p);

    CardLayout::placeSections(p, kSections);

    // placeFields creates the controls by name from the layout; the typed pointers are fetched by
    // name just below.
    CardLayout::placeFields(p, Layouts::lavoro(), kPlaces);
    CardLayout::placeBeside(this, p, kBeside);

    // Controls::require resolves each name the code uses directly; the other fields are reached
    // only through control() and the record binding.
    txtNumScheda = Controls::require<QLineEdit>(this, QStringLiteral("txtNumScheda"));
    txtData = Controls::require<QLineEdit>(this, QStringLiteral("txtData"));
    txtMarca = Controls::require<QLineEdit>(this, QStringLiteral("txtMarca"));
    txtCliente = Controls::require<QLineEdit>(this, QStringLiteral("txtCliente"));
    txtTotFattura = Controls::require<QLineEdit>(this, QStringLiteral("txtTotFattura"));
    txtTotFattura->setText(QStringLiteral("0,00"));
    txtOraAccetta = Controls::require<QLineEdit>(this, QStringLiteral("txtOraAccetta"));
    txtOraRiconsegna = Controls::require<QLineEdit>(this, QStringLiteral("txtOraRiconsegna"));

    // Set at x 716, to the right of txtUbicazione, which ends at 708.
    chkGaranzia = checkBox(p, "chkGaranzia", "Garanzia", QRect(716, row(1, 1), 110, H));
    chkRiconsegnato = checkBox(p, "chkRiconsegnato", "Riconsegnato", QRect(634, row(4, 0), 120, H));

    // Set 6 px above the third Impianto row, with its caption 4 px below that row's top, next to
    // txtCaratteristiche.
    cmdImporta = Style::picture(p, QStringLiteral("cmdImporta"), QStringLiteral(":/toolbar/importa.svg"),
                                QRect(662, row(1, 2) - 6, 36, 36));
    Style::caption(p, QStringLiteral("Importa dati Cliente"), QRect(702, row(1, 2) + 4, 124, 16));

    // The right column starts at y 16, level with the top of the first block.
    CardLayout::placeRightColumn(this, p, 16, kTools);

    // Same ready text showEvent restores on a new visit.
    panInfo = Style::statusLine(p, QStringLiteral("Pronto per archiviare una nuova scheda..."));

    // Starts empty; TfrmMenuLavoro::openYear writes the archive path into it.
    lblFile = handOverField(p, QStringLiteral("lblFile"));
    // Numbering start, "1" until something changes it; cmdNuovoClick hands it to newNumbered.
    lblInizio = handOverField(p, QStringLiteral("lblInizio"), QStringLiteral("1"));
    CardLayout::placeAttachmentFields(p);
}
