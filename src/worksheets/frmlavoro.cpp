#include "frmlavoro.h"

#include "gui/picturebutton.h"
#include "gui/style.h"

#include <QCloseEvent>
#include <QLabel>

TfrmLavoro *frmLavoro = nullptr;

TfrmLavoro::TfrmLavoro()
    : WorkingScreen(QStringLiteral("frmLavoro"), QStringLiteral(" Ordivo - Archivio Schede di Lavoro")) {
    buildLayout();
    connect(cmdEsci, &PictureButton::clicked, this, &QWidget::close);
}

void TfrmLavoro::buildLayout() {
    QWidget *p = panel();
    Style::paintPanel(p);
    // Title band; the card's blocks and toolbar take the rest of the panel.
    Style::titleBand(p, QStringLiteral("Archivio Schede di Lavoro"));
    cmdEsci = Style::picture(p, QStringLiteral("cmdEsci"), QStringLiteral(":/shell/esci.svg"), {p->width() - 58, 8, 48, 48});

    lblFile = handOverField(p, QStringLiteral("lblFile"));
    lblAnno = handOverField(p, QStringLiteral("lblAnno"));
}

void TfrmLavoro::closeEvent(QCloseEvent *event) {
    event->ignore();
    if (isVisible())
        returnToMenu();
}
