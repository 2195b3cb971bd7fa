#include "frmmenuriepcosti.h"

#include "gui/style.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmMenuRiepCosti *frmMenuRiepCosti = nullptr;

TfrmMenuRiepCosti::TfrmMenuRiepCosti()
    : WorkingScreen(QStringLiteral("frmMenuRiepCosti"), QStringLiteral(" Ordivo - Riepilogo Schede di Lavoro")) {
    buildLayout();
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmMenuRiepCosti::buildLayout() {
    QWidget *p = panel();
    Style::paintPanel(p);
    // Title band; the criteria take the rest of the panel.
    Style::titleBand(p, QStringLiteral("Riepilogo Schede di Lavoro"));
    btnEsci = Style::button(p, QStringLiteral("btnEsci"), QStringLiteral("Esci"), {p->width() - 134, 15, 110, 34});

    txtAnno = Style::edit(p, QStringLiteral("txtAnno"), 4, {24, 90, 80, 28});
    txtAnno->hide();
    lblAnnoInizio = handOverField(p, QStringLiteral("lblAnnoInizio"), QStringLiteral("ANNO"));
    lblAnnoFine = handOverField(p, QStringLiteral("lblAnnoFine"), QStringLiteral("ANNO"));
    lblFile = handOverField(p, QStringLiteral("lblFile"), QStringLiteral("FilePath"));
}

void TfrmMenuRiepCosti::closeEvent(QCloseEvent *event) {
    event->ignore();
    if (isVisible())
        returnToMenu();
}
