/*
 * Shows, replaces and stores the logo picture. Every change goes through showPicture, which keeps
 * the full picture in m_picture and shows a fitted copy in imgLogo. The changes come from the
 * stored logo on each show, the euro button for the default, the eraser for the blank, and Sfoglia
 * for a file. "Applica e chiudi" saves m_picture and closes only when the save succeeds.
 */
#include "frmlogo.h"

#include "logo.h"
#include "gui/filedialogs.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "gui/style.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// Shown when Logo::save fails; the screen stays open so the choice is not lost.
const QString cannotWrite = QStringLiteral(
    "Attenzione: non \u00E8 stato possibile salvare il logo nella cartella del programma.\r\n\r\n"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

}

TfrmLogo::TfrmLogo(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmLogo"), QStringLiteral(" Impostazione logo"), QSize(400, 376),
                   OwnerCentre) {
    buildLayout();
    connect(imgEuro, &QAbstractButton::clicked, this, [this] { showPicture(Logo::defaultLogo()); });
    connect(btnCancLogo, &QAbstractButton::clicked, this, [this] { showPicture(Logo::blankLogo()); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
}

void TfrmLogo::buildLayout() {
    Style::paintPanel(this);

    Style::staticPicture(this, QStringLiteral("imgIstruzioni"), QStringLiteral(":/dialogs/logo.svg"), QRect(0, 0, 400, 104));

    // The area is centred across the dialog at top 122. With the 297-pixel width from Logo::size,
    // the left edge is (400 - 297) / 2 = 51.
    const QRect logoArea(QPoint((width() - Logo::size.width()) / 2, 122), Logo::size);
    auto *frame = new QLabel(this);
    // One pixel larger on each side. Being created before imgLogo, it is drawn beneath it and
    // shows as a border.
    frame->setGeometry(logoArea.adjusted(-1, -1, 1, 1));
    frame->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid %1; }")
                             .arg(Style::sectionLine.name()));
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(logoArea);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setStyleSheet(QStringLiteral("QLabel { background: white; }"));

    const int side = 30;
    // Both picture buttons sit in the lower corners inside the logo area. They are created after
    // imgLogo, so they are drawn over it.
    imgEuro = Style::picture(this, QStringLiteral("imgEuro"), QStringLiteral(":/dialogs/euro.svg"),
                             QRect(logoArea.left() + 4, logoArea.bottom() - side - 3, side, side));
    btnCancLogo = Style::picture(this, QStringLiteral("btnCancLogo"), QStringLiteral(":/dialogs/gomma.svg"),
                                 QRect(logoArea.right() - side - 3, logoArea.bottom() - side - 3, side, side));

    const int y = 324;
    btnAnnulla = Style::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(20, y, 100, 32));
    btnSfoglia = Style::button(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."),
                               QRect(130, y, 110, 32));
    btnApplica = Style::button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                               QRect(250, y, 130, 32));

    imgTemp = new QLabel(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    imgTemp->setPixmap(QPixmap::fromImage(Logo::defaultLogo()));
    imgTemp->hide();
    imgBianco = new QLabel(this);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setPixmap(QPixmap::fromImage(Logo::blankLogo()));
    imgBianco->hide();
}

void TfrmLogo::open(QWidget *owner) { openDialog<TfrmLogo>(owner); }

void TfrmLogo::showEvent(QShowEvent *event) {
    DialogScreen::showEvent(event);
    // Each show reloads the stored logo, so a choice that was not applied last time is gone.
    showPicture(Logo::load());
}

void TfrmLogo::showPicture(const QImage &picture) {
    // The unscaled picture is kept, so saving stores it at its own size, not at the fitted one.
    m_picture = picture;
    // Another size is fitted into 297 x 184, keeping its proportions.
    const QImage shown = picture.size() == Logo::size
                             ? picture
                             : picture.scaled(Logo::size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgLogo->setPixmap(QPixmap::fromImage(shown));
}

void TfrmLogo::btnSfogliaClick() {
    const QString path = FileDialogs::openFile(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
        {QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"), QStringLiteral("Immagine Bitmap (*.bmp)")});
    // A cancelled file dialog gives an empty path and leaves the picture as it was.
    if (path.isEmpty())
        return;
    const QImage chosen = Logo::read(path);
    // A file that cannot be read shows the default logo instead of keeping the previous picture.
    showPicture(chosen.isNull() ? Logo::defaultLogo() : chosen);
}

void TfrmLogo::btnApplicaClick() {
    // Nothing is closed on failure, so the user can retry after fixing the folder's permissions.
    if (!Logo::save(m_picture)) {
        Messages::warning(this, cannotWrite);
        return;
    }
    accept();
}
