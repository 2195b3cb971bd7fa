#include "frmclienti.h"

#include "gui/picturebutton.h"
#include "gui/style.h"

#include <QCloseEvent>
#include <QLabel>

TfrmClienti *frmClienti = nullptr;

TfrmClienti::TfrmClienti()
    : WorkingScreen(QStringLiteral("frmClienti"), QStringLiteral(" Ordivo - Archivio Clienti e Impianti")) {
    buildLayout();
    connect(cmdEsci, &PictureButton::clicked, this, &QWidget::close);
}

void TfrmClienti::buildLayout() {
    QWidget *p = panel();
    Style::paintPanel(p);
    // Title band; the card's sections and toolbar take the rest of the panel.
    Style::titleBand(p, QStringLiteral("Archivio Clienti e Impianti"));
    cmdEsci = Style::picture(p, QStringLiteral("cmdEsci"), QStringLiteral(":/shell/esci.svg"), {p->width() - 58, 8, 48, 48});
}

void TfrmClienti::closeEvent(QCloseEvent *event) {
    // Whatever closes the card, the main menu comes back.
    event->ignore();
    if (isVisible())
        returnToMenu();
}
