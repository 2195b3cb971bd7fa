/*
 * Builds the information dialog: logo and panel pictures, a caption giving the folder of the daily
 * copies, and the support mail address as a link. Clicking the link, or the mail picture attached
 * to it, hands a mailto link with a fixed subject and body to DesktopOpen::open.
 */
#include "frminfo.h"

#include "gui/linklabel.h"
#include "maker.h"
#include "gui/picturebutton.h"
#include "gui/style.h"

#include "platform/dailybackup.h"
#include "platform/programfolder.h"
#include "gui/desktopopen.h"

#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

TfrmInfo::TfrmInfo(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Ordivo"), QSize(520, 450),
                   ScreenCentre) {
    buildLayout();
    // The mailto link is wrapped in double quotes before it is passed on.
    connect(lnkWeb, &LinkLabel::activated, this, [this] { DesktopOpen::open(this, u'"' + mailLink() + u'"'); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

// Combines the support address with the fixed subject "Software Ordivo" and the opening sentence
// of the body.
QString TfrmInfo::mailLink() {
    return Links::mailto(Maker::supportMail, QStringLiteral("Software Ordivo"),
                         QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

void TfrmInfo::buildLayout() {
    Style::paintPanel(this);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, 520, 110);
    imgLogo->setPixmap(QIcon(QStringLiteral(":/shell/info_logo.svg")).pixmap(imgLogo->size()));

    imgPannello = new QLabel(this);
    imgPannello->setObjectName(QStringLiteral("imgPannello"));
    imgPannello->setGeometry(20, 126, 480, 206);
    imgPannello->setPixmap(QIcon(QStringLiteral(":/shell/info_pannello.svg")).pixmap(imgPannello->size()));

    // Where the daily copies are, should an archive ever need to be restored.
    lblBackup = Style::caption(this,
                               QStringLiteral("Copie di sicurezza giornaliere degli archivi e delle impostazioni:\n") +
                                   QDir::toNativeSeparators(DailyBackup::folder(ProgramFolder::file(QStringLiteral("x")))),
                               {20, 340, 480, 40});
    lblBackup->setObjectName(QStringLiteral("lblBackup"));
    lblBackup->setWordWrap(true);

    imgEmail = Style::picture(this, QStringLiteral("imgEmail"), QStringLiteral(":/shell/email.svg"), {20, 395, 40, 40});
    lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), Maker::supportMail, this);
    // The width comes from sizeHint, so the clickable area fits the address.
    lnkWeb->setGeometry(66, 403, lnkWeb->sizeHint().width(), 24);
    lnkWeb->attach(imgEmail);

    btnChiudi = Style::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), {380, 398, 120, 34});
}
