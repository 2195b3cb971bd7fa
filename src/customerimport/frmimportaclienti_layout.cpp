// Where everything of the import screen sits.
#include "frmimportaclienti.h"

#include "gui/picturebutton.h"
#include "gui/style.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTableWidget>

namespace {

constexpr int W = 920, H = 690;

QTableWidget *grid(QWidget *parent, const char *name, const QRect &geometry) {
    auto *g = new QTableWidget(parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(geometry);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setAlternatingRowColors(true);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setDefaultSectionSize(24);
    g->setStyleSheet(
        QStringLiteral("QTableWidget { background: white; alternate-background-color: #eef2f8; color: black; }"));
    return g;
}

struct ButtonPlace {
    QPushButton *TfrmImportaClienti::*member;
    const char *name;
    const char *text;
    int x, width;
};
const ButtonPlace kButtons[] = {
    {&TfrmImportaClienti::btnVerifica, "btnVerifica", "Verifica", 8, 150},
    {&TfrmImportaClienti::btnImporta, "btnImporta", "Importa", 166, 150},
    {&TfrmImportaClienti::btnStampa, "btnStampa", "Stampa rapporto", 360, 170},
    {&TfrmImportaClienti::btnSalva, "btnSalva", "Salva rapporto", 538, 170},
    {&TfrmImportaClienti::btnAnnulla, "btnAnnulla", "Annulla", 762, 150},
};

}

void TfrmImportaClienti::buildLayout() {
    setFixedSize(W, H);
    Style::paintPanel(this);
    Style::staticPicture(this, QStringLiteral("imgBanner"), QStringLiteral(":/dialogs/elenco.svg"),
                         QRect(0, 0, W, 64));
    QLabel *title = Style::caption(this, QStringLiteral("Importa Clienti e impianti da foglio di calcolo"),
                                   QRect(88, 14, 700, 36), true);
    QFont titleFont = title->font();
    titleFont.setPixelSize(18);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(Style::navy.name()));
    cmdGuida = Style::picture(this, QStringLiteral("cmdGuida"), QStringLiteral(":/toolbar/guida.svg"),
                              QRect(W - 80, 6, 72, 52), QStringLiteral("Guida"));

    Style::caption(this, QStringLiteral("Foglio di calcolo da importare (.csv, .ods, .xlsx):"), QRect(8, 72, 600, 16));
    txtFile = Style::edit(this, QStringLiteral("txtFile"), 32767, QRect(8, 90, 740, 28));
    txtFile->setReadOnly(true);
    btnSfoglia = Style::button(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."),
                               QRect(756, 89, 156, 30));
    lblOrigine = Style::caption(this, QString(), QRect(8, 122, 904, 16));
    lblOrigine->setObjectName(QStringLiteral("lblOrigine"));

    Style::caption(this, QStringLiteral("Colonne del foglio e campi della scheda in cui vanno:"),
                   QRect(8, 144, 440, 16), true);
    grdColonne = grid(this, "grdColonne", QRect(8, 162, 444, 250));
    grdColonne->setColumnCount(3);
    grdColonne->setHorizontalHeaderLabels(
        {QStringLiteral("Colonna"), QStringLiteral("Prima riga"), QStringLiteral("Campo della scheda")});
    grdColonne->verticalHeader()->hide();
    grdColonne->setColumnWidth(0, 110);
    grdColonne->setColumnWidth(1, 90);
    grdColonne->horizontalHeader()->setStretchLastSection(true);

    Style::caption(this, QStringLiteral("Prime righe del foglio:"), QRect(460, 144, 452, 16), true);
    grdAnteprima = grid(this, "grdAnteprima", QRect(460, 162, 452, 250));
    grdAnteprima->horizontalHeader()->setDefaultSectionSize(120);

    chkDuplicati = new QCheckBox(
        QStringLiteral("Importa anche le righe dei Clienti che risultano gi\u00E0 presenti in archivio"), this);
    chkDuplicati->setObjectName(QStringLiteral("chkDuplicati"));
    chkDuplicati->setGeometry(8, 418, 700, 22);
    chkDuplicati->setFont(Style::labelFont());

    Style::caption(this, QStringLiteral("Rapporto delle righe:"), QRect(8, 446, 180, 16), true);
    lblEsito = Style::caption(this, QString(), QRect(190, 446, 722, 16));
    lblEsito->setObjectName(QStringLiteral("lblEsito"));
    lstRighe = new QListView(this);
    lstRighe->setObjectName(QStringLiteral("lstRighe"));
    lstRighe->setGeometry(8, 464, 904, 150);
    lstRighe->setModel(m_report);
    lstRighe->setUniformItemSizes(true);
    lstRighe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRighe->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstRighe->setStyleSheet(QStringLiteral("QListView { background: white; color: black; }"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(13);
    lstRighe->setFont(mono);

    for (const ButtonPlace &b : kButtons)
        this->*b.member = Style::button(this, QLatin1String(b.name), QString::fromUtf8(b.text),
                                        QRect(b.x, 622, b.width, 34));

    panInfo = Style::statusLine(this, QString());
    panInfo->setGeometry(0, H - 28, W, 28);
}
