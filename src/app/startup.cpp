#include "startup.h"

#include "platform/formats.h"

#include "contracts/frmcontratto.h"
#include "customers/frmclienti.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmpassword.h"
#include "worksheets/frmlavoro.h"
#include "worksheets/frmmenulavoro.h"
#include "worksheets/frmmenuriepcosti.h"

#include <QLineEdit>

namespace Startup {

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
