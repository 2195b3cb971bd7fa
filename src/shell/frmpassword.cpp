/*
 * Shows the login window and lets the user in only when the typed password, in canonical form,
 * equals the stored one. On a match it maximises and shows frmAvvio, then hides itself.
 * AccessScreen gives a fixed-size window that re-centres each time it appears, plus the
 * masked-field and picture helpers that buildLayout uses. OK is enabled only while the trimmed
 * text is non-empty, and Enter in the field runs the same check. Esci closes the window and ends
 * the program; Cambia password hands over to frmCambiaPassword.
 */
#include "frmpassword.h"

#include "forms/formconventions.h"
#include "frmavvio.h"
#include "frmcambiapassword.h"
#include "passwordstore.h"
#include "forms/screens.h"
#include "gui/style.h"

#include "gui/messages.h"
#include "platform/text.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

SingleScreen<TfrmPassword> frmPassword{"frmPassword"};

AccessScreen::AccessScreen(const QString &objectName, const QString &caption, QSize size)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(size);
    Style::paintPanel(this);
    ScreenRegistry::add(this);
}

void AccessScreen::setVisible(bool visible) {
    // Centres only on the step from hidden to shown, so showing an already visible window leaves
    // it where the user moved it. For example, a 440x290 window on an available area centred at
    // (960, 520) gets its top-left corner at (740, 375). Without a primary screen the position is
    // left as it is.
    if (visible && !isVisible())
        if (QScreen *s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    QWidget::setVisible(visible);
}

QLineEdit *AccessScreen::passwordField(const QString &name, const QRect &geometry) {
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    field->setGeometry(geometry);
    field->setEchoMode(QLineEdit::Password);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(16);
    f.setBold(true);
    field->setFont(f);
    return field;
}

QLabel *AccessScreen::picture(const QString &name, const QString &file, const QRect &geometry) {
    auto *label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(QIcon(file).pixmap(geometry.size()));
    return label;
}

TfrmPassword::TfrmPassword()
    : AccessScreen(QStringLiteral("frmPassword"), QStringLiteral(" Ordivo - Autenticazione"), QSize(440, 290)) {
    buildLayout();

    // buildLayout runs first so that txtPassword and the buttons exist before the conventions and
    // the connections below refer to them.
    m_conventions = new FormConventions(this);
    m_conventions->highlight({"txtPassword"});
    // Installed after the conventions so that Enter reaches this screen first.
    txtPassword->installEventFilter(this);

    // clear() after a wrong password also fires textChanged, which disables OK again. Input made
    // only of blanks, such as three spaces, keeps OK disabled.
    connect(txtPassword, &QLineEdit::textChanged, this,
            [this](const QString &text) { cmdOK->setEnabled(!Text::trimmed(text).isEmpty()); });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::buildLayout() {
    imgLogo = picture(QStringLiteral("imgLogo"), QStringLiteral(":/shell/accesso.svg"), {0, 0, 440, 96});

    lblIstruzioni = Style::caption(this, QStringLiteral("Immetti la password e premi OK."), {36, 116, 368, 22}, true);
    txtPassword = passwordField(QStringLiteral("txtPassword"), {36, 144, 368, 34});

    btnCambiaPassword =
        Style::button(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"), {36, 222, 148, 34});
    cmdOK = Style::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), {208, 222, 94, 34});
    cmdEsci = Style::button(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), {310, 222, 94, 34});
    // Starts disabled because the field starts empty and textChanged has not fired yet.
    cmdOK->setEnabled(false);

    lblMemory = handOverField(this, QStringLiteral("lblMemory"));
}

void TfrmPassword::showEvent(QShowEvent *event) {
    AccessScreen::showEvent(event);
    // Runs on every showing, so the window is active and the field has focus each time the screen
    // reappears.
    activateWindow();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

bool TfrmPassword::eventFilter(QObject *watched, QEvent *event) {
    // Return and keypad Enter are swallowed even when the field is blank, so they never reach
    // other handlers. The blank test is the same rule that enables OK.
    if (watched == txtPassword && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!Text::trimmed(txtPassword->text()).isEmpty())
                cmdOKClick();
            return true;
        }
    }
    return AccessScreen::eventFilter(watched, event);
}

void TfrmPassword::cmdOKClick() {
    const QString typed = PasswordStore::canonical(txtPassword->text());
    if (typed.isEmpty())
        return; // an empty or missing store must never let anyone in
    QString stored;
    try {
        stored = PasswordStore::stored(); // held here only, never in a control
    } catch (const std::exception &) {
        Messages::plain(this, QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                             "della password. Si consiglia di reinstallare il software."));
        return;
    }
    if (stored == typed) {
        // When frmAvvio gives no screen, the login stays up and nothing else happens.
        if (!frmAvvio)
            return;
        // The main screen is shown, raised and activated before hide(), so a visible window
        // remains throughout the handover.
        frmAvvio->setWindowState(frmAvvio->windowState() | Qt::WindowMaximized);
        frmAvvio->show();
        frmAvvio->raise();
        frmAvvio->activateWindow();
        hide();
        return;
    }
    // Clearing the field also disables OK through the textChanged connection.
    Messages::plain(this, QStringLiteral("Attenzione: password errata."));
    txtPassword->clear();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::cmdEsciClick() {
    close();
    Program::terminate();
}

void TfrmPassword::btnCambiaPasswordClick() {
    // Does nothing when frmCambiaPassword gives no screen; otherwise that screen takes over and
    // the login hides.
    if (!frmCambiaPassword)
        return;
    frmCambiaPassword->show();
    frmCambiaPassword->activateWindow();
    hide();
}
