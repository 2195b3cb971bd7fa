#include "frmcontratto.h"

#include <QCloseEvent>

TfrmContratto *frmContratto = nullptr;

TfrmContratto::TfrmContratto()
    : WorkingScreen(QStringLiteral("frmContratto"),
                    QStringLiteral(" Ordivo - Gestione contratti di manutenzione programmata")) {}

void TfrmContratto::closeEvent(QCloseEvent *event) {
    event->ignore();
    switchTo(ScreenRegistry::find(QStringLiteral("frmAvvio")));
}
