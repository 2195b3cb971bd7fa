#include "startup.h"

#include "platform/formats.h"

#include "contracts/frmcontratto.h"
#include "customerimport/frmimportaclienti.h"
#include "customers/frmclienti.h"
#include "efficiency/frmrapporto.h"
#include "forms/recordbinding.h"
#include "storage/layouts.h"
#include "search/exportscreens.h"
#include "search/searchscreens.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmpassword.h"
#include "validation/frmdatiditta.h"
#include "worksheets/frmlavoro.h"
#include "worksheets/frmmenulavoro.h"
#include "worksheets/frmmenuriepcosti.h"

#include "gui/picturebutton.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>

namespace Startup {

void wireSearchAndExport();
void wireEfficiencyReports();

// Dialogs are created by their openers each time, so only the single
// instances come into being here.
void createScreens() {
    Formats::apply();
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    frmContratto = new TfrmContratto;
    frmMenuLavoro = new TfrmMenuLavoro;
    frmMenuRiepCosti = new TfrmMenuRiepCosti;
    frmLavoro = new TfrmLavoro;
    frmClienti = new TfrmClienti;
    frmRapporto = new TfrmRapporto;
    wireSearchAndExport();
    wireEfficiencyReports();
}

// The cards lie beside the search screens in the layers, so the buttons that
// open them are wired here, where every screen is known. Each click opens a
// fresh dialog owned by the card, modally, and frees it when it closes.
void opens(QAbstractButton *button, QWidget *owner, std::function<QDialog *()> make) {
    QObject::connect(button, &QAbstractButton::clicked, owner, [make] {
        std::unique_ptr<QDialog> dialog(make());
        dialog->exec();
    });
}

QDialog *withMode(SearchScreen *screen, const char *mode) {
    screen->lblMemory->setText(QLatin1String(mode));
    return screen;
}

void wireSearchAndExport() {
    const auto sheets = [] { return frmLavoro->lblFile->text(); };
    opens(frmContratto->cmdTrova, frmContratto,
          [] { return withMode(new TfrmTrovaContratti(frmContratto), "contratti"); });
    opens(frmContratto->cmdImporta, frmContratto,
          [] { return withMode(new TfrmTrovaClienti(frmContratto), "contratto"); });
    opens(frmClienti->cmdTrova, frmClienti, [] { return withMode(new TfrmTrovaClienti(frmClienti), "clienti"); });
    opens(frmLavoro->cmdImporta, frmLavoro, [] { return withMode(new TfrmTrovaClienti(frmLavoro), "lavoro"); });
    opens(frmLavoro->cmdTrova, frmLavoro,
          [=] { return withMode(new TfrmTrovaLavoro(frmLavoro, sheets()), "lavoro"); });
    opens(frmMenuRiepCosti->impCodTariffa, frmMenuRiepCosti,
          [] { return withMode(new TfrmTrovaClienti(frmMenuRiepCosti), "riepilogo"); });
    opens(frmContratto->cmdEsporta, frmContratto, [] { return new TfrmExpContratti(frmContratto); });
    opens(frmClienti->cmdEsporta, frmClienti, [] { return new TfrmExpClienti(frmClienti); });
    opens(frmClienti->cmdImportaFoglio, frmClienti, [] { return new TfrmImportaClienti(frmClienti); });
    opens(frmLavoro->cmdEsporta, frmLavoro, [=] { return new TfrmExpLavoro(frmLavoro, sheets()); });
}

// The firm's data screen and the report card lie beside the menu and the
// other cards in the layers: their openers are wired here.
void wireEfficiencyReports() {
    QObject::connect(frmAvvio->imgDitta, &QAbstractButton::clicked, frmAvvio, [] { TfrmDatiDitta::open(frmAvvio); });
    opens(frmRapporto->cmdImporta, frmRapporto,
          [] { return withMode(new TfrmTrovaClienti(frmRapporto), "rapporto"); });
    opens(frmRapporto->cmdTrova, frmRapporto,
          [] { return withMode(new TfrmTrovaRapporti(frmRapporto), "rapporti"); });
    opens(frmRapporto->cmdEsporta, frmRapporto, [] { return new TfrmExpRapporti(frmRapporto); });
    // The card shows itself blank first, then takes the sheet's data.
    QObject::connect(frmLavoro->btnRapporto, &QAbstractButton::clicked, frmLavoro, [] {
        const Record sheet = RecordBinding::record(frmLavoro, Layouts::lavoro());
        frmLavoro->switchTo(frmRapporto);
        frmRapporto->newFromWorkSheet(sheet);
    });
}

void showFirstScreen() {
    frmPassword->show();
    frmPassword->raise();
    frmPassword->activateWindow();
    frmPassword->txtPassword->setFocus(Qt::OtherFocusReason);
}

template <class Screen>
void destroy(Screen *&screen) {
    delete screen;
    screen = nullptr;
}

void destroyScreens() {
    destroy(frmRapporto);
    destroy(frmClienti);
    destroy(frmLavoro);
    destroy(frmMenuRiepCosti);
    destroy(frmMenuLavoro);
    destroy(frmContratto);
    destroy(frmCambiaPassword);
    destroy(frmAvvio);
    destroy(frmPassword);
}

}
