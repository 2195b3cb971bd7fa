#include "startup.h"

#include "platform/formats.h"

#include "contracts/frmcontratto.h"
#include "customerimport/frmimportaclienti.h"
#include "customers/frmclienti.h"
#include "efficiency/frmrapporto.h"
#include "efficiency/frmscadenzerapporti.h"
#include "customers/customerlists.h"
#include "forms/recordbinding.h"
#include "invoicing/frmfattura.h"
#include "invoicing/frmfatture.h"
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

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace Startup {

void wireContract();
void wireCustomers();
void wireWorkSheets();
void wireCostCriteria();
void wireMenu();
void wireReportCard();
void wireYearMenu();

namespace {

// Start-up makes only the login screen; every other single instance is made
// the first time it is asked for, by name or through its global, and its
// buttons that only the app can connect are wired then.
template <class Screen>
void declare(SingleScreen<Screen> &screen, void (*wire)() = nullptr) {
    ScreenRegistry::declare(QLatin1String(screen.name()), [wire]() -> QWidget * {
        auto *made = new Screen;
        if (wire)
            wire();
        return made;
    });
}

}

// Dialogs are created by their openers each time; the single instances are
// declared here in their order, the login screen first.
void createScreens() {
    Formats::apply();
    declare(frmPassword);
    declare(frmAvvio, wireMenu);
    declare(frmCambiaPassword);
    declare(frmContratto, wireContract);
    declare(frmMenuLavoro, wireYearMenu);
    declare(frmMenuRiepCosti, wireCostCriteria);
    declare(frmLavoro, wireWorkSheets);
    declare(frmClienti, wireCustomers);
    declare(frmRapporto, wireReportCard);
    frmPassword.get();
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

void wireContract() {
    opens(frmContratto->cmdTrova, frmContratto,
          [] { return withMode(new TfrmTrovaContratti(frmContratto), "contratti"); });
    opens(frmContratto->cmdImporta, frmContratto,
          [] { return withMode(new TfrmTrovaClienti(frmContratto), "contratto"); });
    opens(frmContratto->cmdEsporta, frmContratto, [] { return new TfrmExpContratti(frmContratto); });
}

void wireCustomers() {
    opens(frmClienti->cmdTrova, frmClienti, [] { return withMode(new TfrmTrovaClienti(frmClienti), "clienti"); });
    opens(frmClienti->cmdEsporta, frmClienti, [] { return new TfrmExpClienti(frmClienti); });
    opens(frmClienti->cmdImportaFoglio, frmClienti, [] { return new TfrmImportaClienti(frmClienti); });
    TfrmScadenzario::openEfficiencyChecks = [](QWidget *owner) { openDialog<TfrmScadenzeRapporti>(owner); };
}

void wireWorkSheets() {
    const auto sheets = [] { return frmLavoro->lblFile->text(); };
    opens(frmLavoro->cmdImporta, frmLavoro, [] { return withMode(new TfrmTrovaClienti(frmLavoro), "lavoro"); });
    opens(frmLavoro->cmdTrova, frmLavoro,
          [=] { return withMode(new TfrmTrovaLavoro(frmLavoro, sheets()), "lavoro"); });
    opens(frmLavoro->cmdEsporta, frmLavoro, [=] { return new TfrmExpLavoro(frmLavoro, sheets()); });
    // The report card shows itself blank first, then takes the sheet's data;
    // leaving it brings the sheet back.
    QObject::connect(frmLavoro->btnRapporto, &QAbstractButton::clicked, frmLavoro, [] {
        const Record sheet = RecordBinding::record(frmLavoro, Layouts::lavoro());
        frmLavoro->handOver(frmRapporto);
        frmRapporto->newFromWorkSheet(sheet);
    });
    // The invoice of the sheet on screen; once its file is written, the
    // sheet notes it and is saved as the card's own Salva saves it.
    QObject::connect(frmLavoro->btnFattura, &QAbstractButton::clicked, frmLavoro, [] {
        const Record sheet = RecordBinding::record(frmLavoro, Layouts::lavoro());
        const int year = QFileInfo(frmLavoro->lblFile->text()).completeBaseName().toInt(); // "2026.lav"
        openDialog<TfrmFattura>(frmLavoro, [&](TfrmFattura &dialog) {
            dialog.setSheet(sheet, year);
            dialog.onCreated = [](const QString &note) {
                frmLavoro->setText("txtFattura", note);
                frmLavoro->cmdSalvaClick();
            };
        });
    });
    TfrmFattura::importCustomer = [](QWidget *dialog) {
        std::unique_ptr<QDialog> search(withMode(new TfrmTrovaClienti(dialog), "fattura"));
        search->exec();
    };
}

void wireCostCriteria() {
    opens(frmMenuRiepCosti->impCodTariffa, frmMenuRiepCosti,
          [] { return withMode(new TfrmTrovaClienti(frmMenuRiepCosti), "riepilogo"); });
}

// The firm's data screen lies beside the menu in the layers.
void wireMenu() {
    QObject::connect(frmAvvio->imgDitta, &QAbstractButton::clicked, frmAvvio, [] { TfrmDatiDitta::open(frmAvvio); });
}

void wireReportCard() {
    opens(frmRapporto->cmdImporta, frmRapporto,
          [] { return withMode(new TfrmTrovaClienti(frmRapporto), "rapporto"); });
    opens(frmRapporto->cmdTrova, frmRapporto,
          [] { return withMode(new TfrmTrovaRapporti(frmRapporto), "rapporti"); });
    opens(frmRapporto->cmdEsporta, frmRapporto, [] { return new TfrmExpRapporti(frmRapporto); });
}

// The invoices issued are listed from the year menu; their search and
// export, and the work sheet an invoice came from, lie beside them.
void wireYearMenu() {
    opens(frmMenuLavoro->cmdFatture, frmMenuLavoro, [] { return new TfrmFatture(frmMenuLavoro); });
    TfrmFatture::wire = [](TfrmFatture *list) {
        opens(list->cmdTrova, list, [list] { return withMode(new TfrmTrovaFatture(list), "fatture"); });
        opens(list->cmdEsporta, list, [list] { return new TfrmExpFatture(list); });
    };
    TfrmFatture::openWorkSheet = [](QWidget *, const QString &year, qint64 position) {
        frmMenuLavoro->openYear(year);
        frmLavoro->loadRecord(position);
    };
}

void showFirstScreen() {
    frmPassword->show();
    frmPassword->raise();
    frmPassword->activateWindow();
    frmPassword->txtPassword->setFocus(Qt::OtherFocusReason);
}

// Those made, the last made first; the rest never were.
void destroyScreens() {
    for (const char *name : {"frmRapporto", "frmClienti", "frmLavoro", "frmMenuRiepCosti", "frmMenuLavoro",
                             "frmContratto", "frmCambiaPassword", "frmAvvio", "frmPassword"})
        delete ScreenRegistry::made(QLatin1String(name));
    ScreenRegistry::clear();
}

}
