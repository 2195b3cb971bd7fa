/*
 * Builds a small dialog with an instruction picture, an "Annulla" button that rejects it, and an
 * action button whose click runs the subclass's produce through Messages::guarded. Two hidden
 * labels hold pictures for that work: imgTemp gets the default logo once, at construction. imgLogo
 * gets the logo read each time the dialog is shown, which is also kept in m_logo.
 */
#include "documentdialog.h"

#include "logo.h"

#include "gui/messages.h"
#include "gui/style.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

DocumentDialog::DocumentDialog(QWidget *owner, const QString &objectName, const QString &caption,
                               const QString &instruction, const QString &actionText)
    : DialogScreen(owner, objectName, caption, QSize(440, 268), OwnerCentre) {
    Style::paintPanel(this);
    Style::staticPicture(this, QStringLiteral("imgIstruzioni"), instruction, QRect(12, 12, 416, 196));
    btnAnnulla = Style::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(12, 222, 200, 34));
    btnStampa = Style::button(this, QStringLiteral("btnStampa"), actionText, QRect(228, 222, 200, 34));
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // Both picture labels stay hidden here; they only carry pixmaps.
    imgLogo->hide();
    imgTemp = new QLabel(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    imgTemp->setPixmap(QPixmap::fromImage(Logo::defaultLogo()));
    imgTemp->hide();

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, [this] { Messages::guarded(this, [this] { produce(); }); });
}

void DocumentDialog::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    m_logo = Logo::load(); // read afresh each time, the default when missing
    // The label is refreshed on every show, so a logo changed between openings is picked up.
    imgLogo->setPixmap(QPixmap::fromImage(m_logo));
}
