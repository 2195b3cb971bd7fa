// Where everything of the contract card sits in its panel.
#include "frmcontratto.h"

#include "forms/cardlayout.h"
#include "gui/controls.h"
#include "gui/picturebutton.h"
#include "gui/style.h"
#include "storage/layouts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// Chooses the widget for a place: a plain edit or one of three fixed lists.
enum class Kind { Edit, Provinces, Quality, Periodicity };

// One captioned field: x, y and w in pixels with height H; kind defaults to Edit.
struct Place {
    const char *name;
    const char *caption;
    int x, y, w;
    Kind kind = Kind::Edit;
};

// Captions stand above their fields; y is the field's top.
constexpr int R1 = 122, R2 = 164, R3 = 206, R4 = 248;               // firm section rows
// Rows are 42 pixels apart in each section; the user rows start below the top of the user section
// frame at 290.
constexpr int U1 = 316, U2 = 358, U3 = 400, U4 = 442, U5 = 484;     // user section rows
constexpr int H = 24;                                               // field height

// Each entry's name is the record field name with txt in front, and maxLength relies on that.
const Place kPlaces[] = {
    // Maintenance firm
    {"txtDitta", "Ditta manutentrice:", 96, R1, 380},
    {"txtTelUff", "Tel. ufficio:", 484, R1, 136},
    {"txtPartitaIva", "Partita IVA:", 96, R2, 124},
    {"txtCodFisc", "Codice fiscale:", 258, R2, 186},
    {"txtTelCel", "Tel. cellulare:", 484, R2, 136},
    {"txtSede", "Sede legale:", 20, R3, 300},
    {"txtProvRes", "Prov.", 328, R3, 66, Kind::Provinces},
    {"txtCapRes", "CAP:", 402, R3, 74},
    {"txtFax", "Fax:", 484, R3, 136},
    {"txtVia", "Via e numero civico:", 20, R4, 600},
    // Contract heading
    {"txtNumContratto", "CONTRATTO N.", 664, R1, 300},
    {"txtData", "Data stipula:", 664, R2 + 12, 160},
    {"txtLuogo", "Luogo stipula:", 664, R4, 300},
    // User, installation and terms
    {"txtCliente", "Cognome e nome o ragione sociale Utente:", 20, U1, 330},
    {"txtComuneCli", "Comune di residenza:", 358, U1, 220},
    {"txtProvCli", "Prov.", 586, U1, 66, Kind::Provinces},
    {"txtCapCli", "CAP:", 660, U1, 74},
    {"txtTelCli", "Tel.", 742, U1, 232},
    {"txtPartitaIvaCli", "Partita IVA:", 20, U2, 124},
    {"txtCodFiscCli", "Codice fiscale:", 182, U2, 186},
    {"txtViaCli", "Via e numero civico:", 406, U2, 344},
    {"txtQualitaCli", "Qualità:", 758, U2, 216, Kind::Quality},
    {"txtTipoImpianto", "Tipo impianto:", 20, U3, 230},
    {"txtMarca", "Marca e modello:", 258, U3, 250},
    {"txtMatricola", "Matricola n.", 516, U3, 170},
    {"txtAlimentazione", "Alimentazione:", 694, U3, 160},
    {"txtAnnoCostruz", "Anno costruzione:", 862, U3, 112},
    {"txtCaratteristiche", "Caratteristiche tecniche:", 20, U4, 600},
    {"txtUbicazione", "Ubicazione:", 628, U4, 346},
    {"txtDurata", "Durata contratto:", 20, U5, 150},
    {"txtTotale", "Totale corrispettivo:", 178, U5, 150},
    {"txtPeriodicita", "Periodicità canone:", 336, U5, 160, Kind::Periodicity},
    {"txtImpCanone", "Importo canone:", 504, U5, 140},
    {"txtPagamento", "Modalità di pagamento:", 652, U5, 322},
};

// The control name without its txt prefix is looked up in the contract layout, so txtMarca takes
// the maximum length of the Marca field.
int maxLength(const char *control) {
    const RecordLayout &l = Layouts::contratto();
    return l.field(l.indexOf(QLatin1String(control + 3))).maxLength;
}

} // namespace

void TfrmContratto::buildLayout() {
    QWidget *p = panel();
    Style::paintPanel(p);

    // Toolbar: six framed groups of picture buttons.
    struct Tool {
        // Where to store the created button; null marks the slot for the position label instead of
        // a button.
        PictureButton **button;
        const char *name;
        const char *picture;
        const char *caption;
        // Width in pixels of this slot in the toolbar.
        int width;
    };
    const QList<QList<Tool>> groups = {
        {{&cmdNuovo, "cmdNuovo", "nuovo", "Nuovo", 48},
         {&cmdDuplica, "cmdDuplica", "duplica", "Duplica", 48},
         {&cmdSalva, "cmdSalva", "salva", "Salva", 48},
         {&cmdTrova, "cmdTrova", "trova", "Trova", 48},
         {&cmdImporta, "cmdImporta", "importa", "Importa", 48}},
        {{&cmdAnteprima, "cmdAnteprima", "anteprima", "Anteprima", 56},
         {&cmdStampa, "cmdStampa", "stampa", "Stampa", 60},
         {&cmdPDF, "cmdPDF", "clausole", "Clausole", 52}},
        {{&cmdAllega, "cmdAllega", "allega", "Allega", 48}},
        {{&cmdPrimo, "cmdPrimo", "primo", "Primo", 42},
         {&cmdIndietro, "cmdIndietro", "indietro", "Indietro", 48},
         {nullptr, "lblPosizione", nullptr, nullptr, 46},
         {&cmdAvanti, "cmdAvanti", "avanti", "Avanti", 46},
         {&cmdUltimo, "cmdUltimo", "ultimo", "Ultimo", 42}},
        {{&cmdNumerazione, "cmdNumerazione", "numerazione", "Numeraz.", 54},
         {&cmdEsporta, "cmdEsporta", "esporta", "Esporta", 50}},
        {{&cmdGuida, "cmdGuida", "guida", "Guida", 46}, {&cmdEsci, "cmdEsci", "esci", "Esci", 46}},
    };
    QFont toolFont = Style::labelFont();
    toolFont.setPixelSize(10);
    int x = 8;
    int group = 1;
    // Each group frame is 8 pixels wider than its slots, its buttons start 4 pixels in, and groups
    // are 6 apart. The first group is 8 + 5 × 48 = 248 wide at x 8, so the second starts at 262;
    // it is 8 + 56 + 60 + 52 = 176 wide, so the third starts at 444.
    for (const QList<Tool> &tools : groups) {
        int width = 8;
        for (const Tool &t : tools)
            width += t.width;
        // Frames are named shpGruppo1 to shpGruppo6 in group order.
        Style::section(p, QStringLiteral("shpGruppo%1").arg(group++), QString(), QRect(x, 8, width, 64));
        int bx = x + 4;
        for (const Tool &t : tools) {
            // The null entry in the navigation group creates lblPosizione between Indietro and
            // Avanti, inset 2 pixels on each side; cmdDuplicaClick reads this label to tell
            // whether an archived contract is shown.
            if (!t.button) {
                lblPosizione = new QLabel(p);
                lblPosizione->setObjectName(QLatin1String(t.name));
                lblPosizione->setGeometry(bx + 2, 24, t.width - 4, 30);
                lblPosizione->setAlignment(Qt::AlignCenter);
                lblPosizione->setFont(Style::fieldFont());
                lblPosizione->setStyleSheet(QStringLiteral(
                    "QLabel { background: #e8eef6; border: 1px solid #c9d3e0; border-radius: 4px; color: #1f3a5f; }"));
            } else {
                *t.button = Style::picture(p, QLatin1String(t.name),
                                           QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(t.picture)),
                                           QRect(bx, 12, t.width, 56), QString::fromUtf8(t.caption));
                (*t.button)->setFont(toolFont);
            }
            bx += t.width;
        }
        x += width + 6;
    }

    // Sections.
    Style::section(p, QStringLiteral("shpDitta"), QStringLiteral("Ditta manutentrice"), QRect(8, 88, 622, 192));
    Style::section(p, QStringLiteral("shpContratto"), QStringLiteral("Contratto"), QRect(638, 88, 349, 192));
    Style::section(p, QStringLiteral("shpUtente"), QStringLiteral("Utente, impianto e condizioni"),
                   QRect(8, 290, 979, 358));

    cmdLogo = Style::picture(p, QStringLiteral("cmdLogo"), QStringLiteral(":/toolbar/logo.svg"),
                             QRect(22, 108, 62, 62), QStringLiteral("Logo"));
    cmdLogo->setFont(toolFont);

    // Captions sit 17 pixels above their field and are 40 pixels wider than it, so a caption can
    // reach past a narrow field.
    for (const Place &f : kPlaces) {
        Style::caption(p, QString::fromUtf8(f.caption), QRect(f.x, f.y - 17, f.w + 40, 16));
        const QRect geometry(f.x, f.y, f.w, H);
        switch (f.kind) {
        case Kind::Edit:
            // The edit's maximum length comes from the record layout.
            Style::edit(p, QLatin1String(f.name), maxLength(f.name), geometry);
            break;
        case Kind::Provinces:
            Style::list(p, QLatin1String(f.name), Style::provinces(), 2, geometry);
            break;
        case Kind::Quality:
            Style::list(p, QLatin1String(f.name),
                        {QStringLiteral("Proprietario"), QStringLiteral("Utente non proprietario"),
                         QStringLiteral("Legale rappresentante")},
                        30, geometry);
            break;
        case Kind::Periodicity:
            Style::list(p, QLatin1String(f.name),
                        {QStringLiteral("Mensile"), QStringLiteral("Bimestrale"), QStringLiteral("Trimestrale"),
                         QStringLiteral("Semestrale"), QStringLiteral("Annuale"), QStringLiteral("Biennale")},
                        30, geometry);
            break;
        }
    }

    // Operations included and excluded, four numbered lines each.
    const int opTop = 532;
    Style::caption(p, QStringLiteral("OPERAZIONI PREVISTE E COMPRESE NELLA QUOTA DI CONTRATTO:"),
                   QRect(20, opTop - 20, 470, 16), true);
    Style::caption(p, QStringLiteral("OPERAZIONI ESCLUSE DALLA QUOTA DI CONTRATTO:"), QRect(506, opTop - 20, 468, 16),
                   true);
    // Rows are 27 pixels apart from 532: 532, 559, 586 and 613. Names are padded to two digits,
    // from txtOpInc01 to txtOpEsc04, and each edit is limited to 120 characters.
    for (int i = 1; i <= 4; ++i) {
        const int y = opTop + (i - 1) * 27;
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        Style::caption(p, QStringLiteral("%1.").arg(i), QRect(20, y + 4, 16, 16));
        Style::edit(p, QStringLiteral("txtOpInc") + n, 120, QRect(38, y, 452, H));
        Style::caption(p, QStringLiteral("%1.").arg(i), QRect(506, y + 4, 16, 16));
        Style::edit(p, QStringLiteral("txtOpEsc") + n, 120, QRect(524, y, 450, H));
    }

    // The six edits that the card uses directly are fetched by object name once all the fields
    // exist.
    txtDitta = Controls::require<QLineEdit>(this, QStringLiteral("txtDitta"));
    txtNumContratto = Controls::require<QLineEdit>(this, QStringLiteral("txtNumContratto"));
    txtData = Controls::require<QLineEdit>(this, QStringLiteral("txtData"));
    txtCliente = Controls::require<QLineEdit>(this, QStringLiteral("txtCliente"));
    txtTotale = Controls::require<QLineEdit>(this, QStringLiteral("txtTotale"));
    txtImpCanone = Controls::require<QLineEdit>(this, QStringLiteral("txtImpCanone"));
    txtNumContratto->setAlignment(Qt::AlignCenter);
    QFont big = Style::fieldFont();
    big.setPixelSize(16);
    txtNumContratto->setFont(big);
    txtData->setAlignment(Qt::AlignCenter);
    // The date cannot be typed; btnData and the card's actions set it.
    txtData->setReadOnly(true);

    // Small buttons beside their fields.
    const QString check = QStringLiteral(":/toolbar/controlla.svg");
    // Check buttons sit 2 pixels right of their fields: 96 + 124 + 2 = 222 for the firm's Partita
    // IVA and 258 + 186 + 2 = 446 for its fiscal code. btnData sits at 664 + 160 + 4 = 828.
    btnPartitaIva = Style::picture(p, QStringLiteral("btnPartitaIva"), check, QRect(222, R2, H, H));
    btnCodFisc = Style::picture(p, QStringLiteral("btnCodFisc"), check, QRect(446, R2, H, H));
    btnPartitaIvaCli = Style::picture(p, QStringLiteral("btnPartitaIvaCli"), check, QRect(146, U2, H, H));
    btnCodFiscCli = Style::picture(p, QStringLiteral("btnCodFiscCli"), check, QRect(370, U2, H, H));
    btnData = Style::picture(p, QStringLiteral("btnData"), QStringLiteral(":/toolbar/oggi.svg"),
                             QRect(828, R2 + 12, H, H));

    panInfo = Style::statusLine(p, QString());

    // Hidden hand-over fields.
    CardLayout::placeAttachmentFields(p);
    // lblInizio holds the starting number, 1 by default, and cmdNuovoClick passes it to
    // newNumbered.
    lblInizio = handOverField(p, QStringLiteral("lblInizio"), QStringLiteral("1"));
}
