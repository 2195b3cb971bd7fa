/*
 * Implements the password change dialog. OK is enabled only while all three fields hold non-blank
 * text. On OK, the checks run in order: the old password, then the confirmation, then whether the
 * new password can be stored. Each refusal shows a message, empties the fields involved and
 * focuses the first of them. Any exception while checking or storing gives one generic message.
 * Closing the dialog, whether through Chiudi or after a successful change, shows the login screen
 * again with its password field cleared and focused.
 */
#include "frmcambiapassword.h"

#include "forms/formconventions.h"
#include "passwordstore.h"
#include "forms/screens.h"
#include "gui/style.h"

#include "gui/messages.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SingleScreen<TfrmCambiaPassword> frmCambiaPassword{"frmCambiaPassword"};

TfrmCambiaPassword::TfrmCambiaPassword()
    : AccessScreen(QStringLiteral("frmCambiaPassword"), QStringLiteral(" Cambia password"), QSize(470, 330)) {
    buildLayout();

    auto *conventions = new FormConventions(this);
    conventions->highlight({"txtPasswordOld", "txtPasswordNew", "txtConferma"});
    // The chain ends back on the first field, so Enter cycles through the three fields.
    conventions->enterChain({"txtPasswordOld", "txtPasswordNew", "txtConferma", "txtPasswordOld"});

    for (QLineEdit *field : {txtPasswordOld, txtPasswordNew, txtConferma})
        connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmCambiaPassword::buildLayout() {
    imgChiave = picture(QStringLiteral("imgChiave"), QStringLiteral(":/shell/cambiapassword.svg"), {0, 0, 470, 96});

    struct Row {
        const char *caption;
        QLineEdit **field;
        const char *name;
    };
    const Row rows[] = {{"Vecchia password:", &txtPasswordOld, "txtPasswordOld"},
                        {"Nuova password:", &txtPasswordNew, "txtPasswordNew"},
                        {"Conferma nuova password:", &txtConferma, "txtConferma"}};
    // The rows sit 48 px apart at y = 118, 166 and 214. Each caption is 6 px lower than its field
    // so that it lines up with the 34 px field.
    int y = 118;
    for (const Row &r : rows) {
        Style::caption(this, QString::fromUtf8(r.caption), {30, y + 6, 190, 22}, true);
        *r.field = passwordField(QLatin1String(r.name), {222, y, 218, 34});
        y += 48;
    }

    cmdOK = Style::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), {222, 272, 104, 34});
    cmdEsci = Style::button(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), {336, 272, 104, 34});
    // Starts disabled. updateOK enables it only when all three fields are filled.
    cmdOK->setEnabled(false);

    lblMemory = handOverField(this, QStringLiteral("lblMemory"));
}

// Every showing starts from empty fields. Clearing a field emits textChanged, so updateOK disables
// OK again.
void TfrmCambiaPassword::showEvent(QShowEvent *event) {
    AccessScreen::showEvent(event);
    for (QLineEdit *field : {txtPasswordOld, txtPasswordNew, txtConferma})
        field->clear();
    lblMemory->clear();
    activateWindow();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

// Text is trimmed first, so a field holding only spaces still counts as empty.
void TfrmCambiaPassword::updateOK() {
    cmdOK->setEnabled(!Text::trimmed(txtPasswordOld->text()).isEmpty() &&
                      !Text::trimmed(txtPasswordNew->text()).isEmpty() &&
                      !Text::trimmed(txtConferma->text()).isEmpty());
}

// emptied must hold at least one field, because the first one is dereferenced to receive the
// focus. Every call here passes one or two fields.
void TfrmCambiaPassword::refuse(const QString &message, std::initializer_list<QLineEdit *> emptied) {
    Messages::plain(this, message);
    for (QLineEdit *field : emptied)
        field->clear();
    (*emptied.begin())->setFocus(Qt::OtherFocusReason);
}

// The old password is compared in its canonical form with the stored one. The new password and its
// confirmation are compared after trimming, so "abc " matches " abc".
void TfrmCambiaPassword::cmdOKClick() {
    try {
        // The stored password is held here only, never in a control.
        const bool oldMatches = PasswordStore::stored() == PasswordStore::canonical(txtPasswordOld->text());
        if (!oldMatches) {
            refuse(QStringLiteral("Attenzione: vecchia password errata."), {txtPasswordOld});
            return;
        }
        const QString newPassword = Text::trimmed(txtPasswordNew->text());
        if (newPassword != Text::trimmed(txtConferma->text())) {
            refuse(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                  "E' necessario reinserire entrambi i valori."),
                   {txtPasswordNew, txtConferma});
            return;
        }
        // Such a character would lose its high bits in the store and the
        // password could never be typed again.
        if (!PasswordStore::representable(newPassword)) {
            refuse(QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi. Utilizzare "
                                  "soltanto lettere, cifre e simboli dell'alfabeto latino."),
                   {txtPasswordNew, txtConferma});
            return;
        }
        PasswordStore::store(newPassword);
    } catch (const std::exception &) {
        Messages::plain(this, QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                             "modifica della password. Si consiglia di reinstallare il software."));
        return;
    }
    Messages::plain(this, QStringLiteral("Modifica della password completata con successo."));
    close();
}

// The login screen is restored only while this dialog is still visible and frmPassword is set.
void TfrmCambiaPassword::closeEvent(QCloseEvent *event) {
    // Back to the login screen, shown before this one goes.
    if (isVisible() && frmPassword) {
        frmPassword->txtPassword->clear();
        frmPassword->lblMemory->clear();
        frmPassword->show();
        frmPassword->activateWindow();
        frmPassword->txtPassword->setFocus(Qt::OtherFocusReason);
    }
    event->accept();
}
