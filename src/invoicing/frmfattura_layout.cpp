// Where everything of the invoice dialog sits.
#include "frmfattura.h"

#include "frmfattura_choices.h"
#include "frmfattura_lines.h"

#include "forms/cardlayout.h"
#include "gui/controls.h"
#include "gui/picturebutton.h"
#include "gui/style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Height of every text field, also used for the kind options and as both sides of the square
// numbering button.
constexpr int H = CardLayout::FieldHeight;

using CardLayout::FieldKind;

// y is a field's top; its caption stands above it. The lengths are what
// the invoice file takes.
const CardLayout::SizedField kPlaces[] = {
    {{"txtCliente", "Cognome e nome o ragione sociale:", 30, 92, 400}, 80},
    {{"txtCodFiscCli", "Codice fiscale:", 30, 144, 200, FieldKind::Centred}, 16},
    {{"txtPartitaIvaCli", "Partita IVA:", 246, 144, 150, FieldKind::Centred}, 11},
    {{"txtCodiceDestinatario", "Codice destinatario:", 412, 144, 130, FieldKind::Centred}, 7},
    {{"txtPecCli", "PEC del destinatario:", 558, 144, 314}, 256},
    {{"txtIndirizzoCli", "Indirizzo (via / piazza e numero civico):", 30, 196, 400}, 60},
    {{"txtCapCli", "CAP:", 446, 196, 80, FieldKind::Centred}, 5},
    {{"txtComuneCli", "Comune:", 542, 196, 250}, 60},
    {{"txtProvinciaCli", "Prov.", 808, 196, 64, FieldKind::List, Style::provinces}, 2},
    {{"txtNumero", "Fattura numero:", 30, 282, 150, FieldKind::Centred}, 20},
    {{"txtData", "Data:", 232, 282, 120, FieldKind::Centred}, 10},
};

// A titled frame grouping fields; its place is x, y, width and height in the dialog's pixels.
struct Section {
    const char *name, *title;
    QRect place;
};
const Section kSections[] = {
    {"shpCliente", "Cliente", {16, 58, 868, 172}},
    {"shpDocumento", "Documento", {16, 248, 868, 68}},
    {"shpRighe", "Righe della fattura", {16, 334, 868, 266}},
};

// Label member to fill, with its object name and caption: the loop in buildLayout writes each
// created value label through the member pointer, so adding a total needs only a row here.
struct Total {
    QLabel *TfrmFattura::*label;
    const char *name, *caption;
    int x, width;
};
const Total kTotals[] = {
    {&TfrmFattura::lblImponibile, "lblImponibile", "Imponibile", 392, 112},
    {&TfrmFattura::lblIva, "lblIva", "IVA", 512, 104},
    {&TfrmFattura::lblBollo, "lblBollo", "Bollo", 624, 80},
    {&TfrmFattura::lblTotale, "lblTotale", "Totale documento", 712, 160},
};
// Captions sit at this top, the values 18 pixels under them and the VAT checkbox 10 under it, just
// below the line grid that ends at 538.
constexpr int kTotalsTop = 548;

// Same idea as Total for the push buttons: the row's member pointer receives the button built from
// its name, text and place.
struct Button {
    QPushButton *TfrmFattura::*button;
    const char *name, *text;
    QRect place;
};
const Button kButtons[] = {
    {&TfrmFattura::btnAggiungiRiga, "btnAggiungiRiga", "Aggiungi riga", {744, 352, 128, 30}},
    {&TfrmFattura::btnEliminaRiga, "btnEliminaRiga", "Elimina riga", {744, 390, 128, 30}},
    {&TfrmFattura::btnAnnulla, "btnAnnulla", "Annulla", {16, 616, 120, 34}},
    {&TfrmFattura::btnGuida, "btnGuida", "Guida (F1)", {144, 616, 110, 34}},
    {&TfrmFattura::btnAnteprima, "btnAnteprima", "Anteprima", {364, 616, 112, 34}},
    {&TfrmFattura::btnStampa, "btnStampa", "Stampa", {484, 616, 100, 34}},
    {&TfrmFattura::btnPDF, "btnPDF", "PDF", {592, 616, 90, 34}},
    {&TfrmFattura::btnCrea, "btnCrea", "Crea fattura elettronica", {690, 616, 194, 34}},
};

// Fetches by object name a control created by placeFields or by this file, so every name used must
// match one given to a control.
template <class T>
T *named(QWidget *screen, const char *name) {
    return Controls::require<T>(screen, QLatin1String(name));
}

QRadioButton *option(QWidget *parent, const char *name, const char *caption, const QRect &place) {
    auto *b = new QRadioButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    b->setFont(Style::labelFont());
    return b;
}

}

// The steps run in this order because later ones fetch or restyle controls made by earlier ones;
// moving the font changes of btnCrea or lblTotale above the loops that create them, or the tab
// order above any control it names, would use controls not yet made.
void TfrmFattura::buildLayout() {
    Style::paintPanel(this);
    Style::caption(this,
                   QStringLiteral("La fattura elettronica \u00E8 scritta nella cartella Fatture del programma, nel "
                                  "formato FatturaPA, pronta da inviare al Sistema di Interscambio dell'Agenzia delle "
                                  "Entrate. Controllare i dati proposti dalla Scheda di Lavoro prima di crearla."),
                   QRect(20, 8, 860, 36))
        ->setWordWrap(true);
    for (const Section &s : kSections)
        Style::section(this, QLatin1String(s.name), QString::fromUtf8(s.title), s.place);

    // Creates the fields of kPlaces, which the lookups below take back by name into the members.
    CardLayout::placeFields(this, kPlaces);
    txtCliente = named<QLineEdit>(this, "txtCliente");
    txtCodFiscCli = named<QLineEdit>(this, "txtCodFiscCli");
    txtPartitaIvaCli = named<QLineEdit>(this, "txtPartitaIvaCli");
    txtCodiceDestinatario = named<QLineEdit>(this, "txtCodiceDestinatario");
    txtPecCli = named<QLineEdit>(this, "txtPecCli");
    txtIndirizzoCli = named<QLineEdit>(this, "txtIndirizzoCli");
    txtCapCli = named<QLineEdit>(this, "txtCapCli");
    txtComuneCli = named<QLineEdit>(this, "txtComuneCli");
    txtProvinciaCli = named<QComboBox>(this, "txtProvinciaCli");
    txtNumero = named<QLineEdit>(this, "txtNumero");
    txtData = named<QLineEdit>(this, "txtData");

    // The kind options share the customer name's row, to its right.
    optPrivato = option(this, "optPrivato", "Privato", QRect(452, 92, 90, H));
    optAzienda = option(this, "optAzienda", "Azienda o professionista", QRect(546, 92, 210, H));
    cmdImporta = Style::picture(this, QStringLiteral("cmdImporta"), QStringLiteral(":/toolbar/importa.svg"),
                                QRect(806, 66, 66, 62), QStringLiteral("Importa"));
    QFont toolFont = Style::labelFont();
    toolFont.setPixelSize(10);
    cmdImporta->setFont(toolFont);

    // Square button just right of the number field, which ends at x 180.
    btnNumerazione = Style::picture(this, QStringLiteral("btnNumerazione"),
                                    QStringLiteral(":/toolbar/numerazione.svg"), QRect(184, 282, H, H));
    Style::caption(this, QStringLiteral("Modalit\u00E0 di pagamento:"), QRect(372, 265, 240, 16));
    // Its items come from paymentItems, so each starts with its payment code.
    txtPagamento = new QComboBox(this);
    txtPagamento->setObjectName(QStringLiteral("txtPagamento"));
    txtPagamento->addItems(InvoiceChoices::paymentItems());
    txtPagamento->setGeometry(372, 282, 260, H);
    txtPagamento->setFont(Style::fieldFont());
    // Left empty here; two lines tall with word wrap.
    lblIban = Style::caption(this, QString(), QRect(648, 276, 224, 36));
    lblIban->setObjectName(QStringLiteral("lblIban"));
    lblIban->setWordWrap(true);

    // The line grid spans x 30 to 730, leaving room for the add and delete buttons at x 744.
    grdRighe = new InvoiceLines(this, QRect(30, 352, 700, 186));
    for (const Button &b : kButtons)
        this->*b.button = Style::button(this, QLatin1String(b.name), QString::fromUtf8(b.text), b.place);
    // btnCrea exists only after the buttons loop, so it is made bold here.
    QFont strong = btnCrea->font();
    strong.setBold(true);
    btnCrea->setFont(strong);

    chkIvaInclusa = new QCheckBox(QStringLiteral("I prezzi indicati includono l'IVA"), this);
    chkIvaInclusa->setObjectName(QStringLiteral("chkIvaInclusa"));
    chkIvaInclusa->setGeometry(30, kTotalsTop + 10, 300, H);
    chkIvaInclusa->setFont(Style::labelFont());
    // Each total gets a right-aligned caption and, beneath it, a value label whose object name and
    // member come from its row.
    for (const Total &t : kTotals) {
        Style::caption(this, QString::fromUtf8(t.caption), QRect(t.x, kTotalsTop, t.width, 16))
            ->setAlignment(Qt::AlignRight);
        QLabel *value = Style::caption(this, QString(), QRect(t.x, kTotalsTop + 18, t.width, 24), true);
        value->setObjectName(QLatin1String(t.name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        this->*t.label = value;
    }
    // The document total is drawn larger than the other three values.
    QFont big = lblTotale->font();
    big.setPixelSize(16);
    lblTotale->setFont(big);

    panInfo = Style::statusLine(this, QStringLiteral("Controllare i dati proposti, poi premere Crea fattura elettronica."));

    // Every name here is looked up, so each must name a control of this dialog; the order runs
    // customer, document, lines, totals, then the buttons left to right.
    const char *const tabOrder[] = {"txtCliente", "optPrivato", "optAzienda", "txtCodFiscCli", "txtPartitaIvaCli",
                                    "txtCodiceDestinatario", "txtPecCli", "txtIndirizzoCli", "txtCapCli",
                                    "txtComuneCli", "txtProvinciaCli", "txtNumero", "txtData", "txtPagamento",
                                    "grdRighe", "btnAggiungiRiga", "btnEliminaRiga", "chkIvaInclusa", "btnAnnulla",
                                    "btnGuida", "btnAnteprima", "btnStampa", "btnPDF", "btnCrea"};
    // Each pass links a name to the one before it, so 24 names give 23 links.
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(named<QWidget>(this, tabOrder[i - 1]), named<QWidget>(this, tabOrder[i]));
}
