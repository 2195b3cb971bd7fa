// Where everything of the customer card sits in its panel.
#include "frmclienti.h"

#include "forms/cardlayout.h"
#include "gui/controls.h"
#include "gui/picturebutton.h"
#include "gui/style.h"
#include "storage/layouts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using CardLayout::FieldKind;

// Five sections down the left; y is a field's top, its caption stands above it.
constexpr int H = CardLayout::FieldHeight;
// Each section holds a name, caption, icon, top and a count that matches the rows its fields use
// in kPlaces (3, 2, 2, 2, 3). The tops go up by 156 after a three-row section and by 114 after a
// two-row one, that is 30 plus 42 per row, so adding a row to a section means moving every top
// below it.
constexpr CardLayout::Section kSections[] = {
    {"shpAnagrafica", "Dati anagrafici", ":/customers/anagrafica.svg", 16, 3},
    {"shpRecapiti", "Recapiti", ":/shell/email.svg", 172, 2},
    {"shpIdentificativi", "Codici e pagamenti", ":/customers/codici.svg", 286, 2},
    {"shpImpianto", "Impianto", ":/menu/interventi.svg", 400, 2},
    {"shpScadenze", "Scadenze e questioni in sospeso", ":/toolbar/oggi.svg", 514, 3},
};
// constexpr so the tables below can call it in their initialisers; the section number is a
// position in kSections, so reordering that array moves fields between sections.
constexpr int row(int section, int r) { return CardLayout::row(kSections[section], r); }

// Each entry gives name, caption, left, top, width and optionally kind and list. Fields stand 8
// pixels apart (txtCliente ends at 72+300=372, txtDataNasc starts at 380) and full rows end at 822
// (756+66, 418+404, 576+246). Each check button of kBeside starts 6 pixels after its field:
// txtEmail ends at 324+464=788 and btnEmail sits at 794.
const CardLayout::Field kPlaces[] = {
    {"txtCliente", "Cognome e nome o ragione sociale:", 72, row(0, 0), 300},
    {"txtDataNasc", "Data di nascita:", 380, row(0, 0), 110, FieldKind::Centred},
    {"txtComuneNasc", "Comune di nascita:", 498, row(0, 0), 250},
    {"txtProvNasc", "Prov.", 756, row(0, 0), 66, FieldKind::List, Style::provinces},
    {"txtSesso", "Sesso:", 72, row(0, 1), 50, FieldKind::Centred},
    {"txtRecapito", "Recapito preferenziale:", 130, row(0, 1), 230},
    {"txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 368, row(0, 1), 380},
    {"txtProvRes", "Prov.", 756, row(0, 1), 66, FieldKind::List, Style::provinces},
    {"txtComuneRes", "Comune di residenza:", 72, row(0, 2), 250},
    {"txtCapRes", "CAP:", 330, row(0, 2), 80},
    {"txtEstremi", "Modalit\u00E0 di pagamento:", 418, row(0, 2), 404},

    {"txtTelCasa", "Tel. casa:", 72, row(1, 0), 244},
    {"txtTelUff", "Tel. ufficio:", 324, row(1, 0), 244},
    {"txtTelCel", "Tel. cellulare:", 576, row(1, 0), 246},
    {"txtFax", "Fax:", 72, row(1, 1), 244},
    {"txtEmail", "E-mail:", 324, row(1, 1), 464},

    {"txtCodFisc", "Codice fiscale:", 72, row(2, 0), 210},
    {"txtCarta", "Carta di credito n.", 324, row(2, 0), 260},
    {"txtScadeCarta", "Scadenza:", 630, row(2, 0), 192},
    {"txtPartitaIva", "Partita IVA:", 72, row(2, 1), 150},
    {"txtIban", "IBAN:", 324, row(2, 1), 420},

    {"txtTipoImpianto", "Tipo impianto:", 72, row(3, 0), 220},
    {"txtMarca", "Marca e modello:", 300, row(3, 0), 250},
    {"txtAnnoCostruz", "Anno costruzione:", 558, row(3, 0), 110},
    {"txtMatricola", "Matricola n.", 676, row(3, 0), 146},
    {"txtAlimentazione", "Alimentazione:", 72, row(3, 1), 170},
    {"txtUbicazione", "Ubicazione:", 250, row(3, 1), 260},
    {"txtCaratteristiche", "Caratteristiche tecniche:", 518, row(3, 1), 304},

    {"txtQuestioni", "Questioni in sospeso:", 72, row(4, 0), 560},
    {"txtDataScade", "Data scadenza:", 72, row(4, 1), 130, FieldKind::Date},
    {"txtPreavviso", "Giorni di preavviso:", 230, row(4, 1), 80, FieldKind::Centred},
    {"txtNote", "Note:", 72, row(4, 2), 560},
};

// Small check buttons beside their fields.
const CardLayout::Beside<TfrmClienti> kBeside[] = {
    {&TfrmClienti::btnEmail, "btnEmail", ":/shell/email.svg", 794, row(1, 1)},
    {&TfrmClienti::btnCodFisc, "btnCodFisc", ":/toolbar/controlla.svg", 288, row(2, 0)},
    {&TfrmClienti::btnCarta, "btnCarta", ":/toolbar/controlla.svg", 590, row(2, 0)},
    {&TfrmClienti::btnPartitaIva, "btnPartitaIva", ":/toolbar/controlla.svg", 228, row(2, 1)},
    {&TfrmClienti::btnIban, "btnIban", ":/toolbar/controlla.svg", 750, row(2, 1)},
};

// The column of picture buttons on the right, two by two; navigation under it.
const CardLayout::Tool<TfrmClienti> kTools[] = {
    {&TfrmClienti::cmdNuovo, {"cmdNuovo", ":/toolbar/nuovo.svg", "Nuovo"}},
    {&TfrmClienti::cmdDuplica, {"cmdDuplica", ":/toolbar/duplica.svg", "Duplica"}},
    {&TfrmClienti::cmdFile, {"cmdFile", ":/toolbar/allega.svg", "Allega"}},
    {&TfrmClienti::cmdSalva, {"cmdSalva", ":/toolbar/salva.svg", "Salva"}},
    {&TfrmClienti::cmdTrova, {"cmdTrova", ":/toolbar/trova.svg", "Trova"}},
    {&TfrmClienti::cmdAnteprima, {"cmdAnteprima", ":/toolbar/anteprima.svg", "Anteprima"}},
    {&TfrmClienti::cmdStampa, {"cmdStampa", ":/toolbar/stampa.svg", "Stampa"}},
    {&TfrmClienti::cmdPDF, {"cmdPDF", ":/shell/pdf.svg", "PDF"}},
    {&TfrmClienti::cmdRicontatta, {"cmdRicontatta", ":/toolbar/ricontatta.svg", "Ricontatta"}},
    {&TfrmClienti::cmdEsporta, {"cmdEsporta", ":/toolbar/esporta.svg", "Esporta"}},
    {&TfrmClienti::cmdImportaFoglio, {"cmdImportaFoglio", ":/toolbar/importafoglio.svg", "Importa"}},
    {&TfrmClienti::cmdGuida, {"cmdGuida", ":/toolbar/guida.svg", "Guida"}},
    {&TfrmClienti::cmdEsci, {"cmdEsci", ":/toolbar/esci.svg", "Esci"}},
};

} // namespace

// The order matters: placeFields creates the named line edits that Controls::require looks up
// below, and placeBeside and placeRightColumn get `this` so the member pointers in their tables
// can be filled.
void TfrmClienti::buildLayout() {
    QWidget *p = panel();
    Style::paintPanel(p);

    CardLayout::placeSections(p, kSections);

    CardLayout::placeFields(p, Layouts::cliente(), kPlaces);
    CardLayout::placeBeside(this, p, kBeside);

    txtCliente = Controls::require<QLineEdit>(this, QStringLiteral("txtCliente"));
    txtDataScade = Controls::require<QLineEdit>(this, QStringLiteral("txtDataScade"));
    txtPreavviso = Controls::require<QLineEdit>(this, QStringLiteral("txtPreavviso"));
    // The same starting value blankCard gives; showEvent sets it again on a new visit.
    txtPreavviso->setText(QStringLiteral("0"));
    txtEmail = Controls::require<QLineEdit>(this, QStringLiteral("txtEmail"));

    // The check box and the two follow-up buttons are not in kPlaces and are placed by hand: the
    // box at x 340 on the due-date row, right of txtPreavviso, which ends at 230+80=310.
    chkRicontatta = new QCheckBox(QStringLiteral("Da ricontattare"), p);
    chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));
    chkRicontatta->setGeometry(340, row(4, 1), 200, H);
    chkRicontatta->setFont(Style::labelFont());

    // Both buttons end at 644+172=816; their tops are shifted by -2 and +4 from the rows of the
    // open questions and of the due date.
    btnScadenzario = Style::button(p, QStringLiteral("btnScadenzario"), QStringLiteral("Visualizza scadenzario"),
                                   QRect(644, row(4, 0) - 2, 172, 30));
    btnInviaAvviso = Style::button(p, QStringLiteral("btnInviaAvviso"), QStringLiteral("Invia avviso scadenza"),
                                   QRect(644, row(4, 1) + 4, 172, 30));

    // 16 is also the top of the first section, so the column starts level with it.
    CardLayout::placeRightColumn(this, p, 16, kTools);

    // Starts empty; showEvent writes the ready message on a new visit.
    panInfo = Style::statusLine(p, QString());

    // The attachment fields are placed last, apart from the tables above.
    CardLayout::placeAttachmentFields(p);
}
