/*
 * Builds the maker's dialog: a large picture, the maker's web address as a link next to its icon,
 * and a Chiudi button that accepts the dialog. buildLayout runs before the connections because
 * they use lnkWeb and btnChiudi. Activating the link opens Maker::webAddress through DesktopOpen.
 */
#include "frmsplash.h"

#include "gui/linklabel.h"
#include "maker.h"
#include "gui/picturebutton.h"
#include "gui/style.h"

#include "gui/desktopopen.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

TfrmSplash::TfrmSplash(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmSplash"), QStringLiteral(" Ordivo - ") + Maker::name, QSize(600, 430),
                   OwnerCentre) {
    buildLayout();
    connect(lnkWeb, &LinkLabel::activated, this, [this] { DesktopOpen::open(this, Maker::webAddress); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSplash::buildLayout() {
    Style::paintPanel(this);

    imgSplash = new QLabel(this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setGeometry(0, 0, 600, 340);
    imgSplash->setPixmap(QIcon(QStringLiteral(":/shell/splash.svg")).pixmap(imgSplash->size()));

    imgWeb = Style::picture(this, QStringLiteral("imgWeb"), QStringLiteral(":/shell/web.svg"), {20, 364, 40, 40});
    lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), Maker::webAddress, this);
    // The width comes from the label's size hint so the whole address fits; the height is fixed at
    // 24.
    lnkWeb->setGeometry(66, 372, lnkWeb->sizeHint().width(), 24);
    lnkWeb->attach(imgWeb);

    btnChiudi = Style::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), {460, 368, 120, 34});
}
