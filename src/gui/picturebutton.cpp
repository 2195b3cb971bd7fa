/*
 * Draws a button from a QIcon and an optional caption. The enter and leave events set the hover
 * flag and ask for a repaint. From that flag and the pressed and enabled state, paintEvent draws a
 * rounded highlight, the picture and the caption.
 */
#include "picturebutton.h"

#include <QPainter>

PictureButton::PictureButton(const QString &objectName, const QString &picture, const QString &caption,
                             QWidget *parent)
    : QAbstractButton(parent), m_icon(picture) {
    setObjectName(objectName);
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QString());
}

void PictureButton::setPicture(const QString &picture) {
    m_icon = QIcon(picture);
    update();
}

// A captioned button is larger, to leave room for the caption line under the picture.
QSize PictureButton::sizeHint() const { return text().isEmpty() ? QSize(40, 40) : QSize(64, 56); }

void PictureButton::enterEvent(QEnterEvent *event) {
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event) {
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel antialiased outline falls on whole pixels instead of
    // blurring across two.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_hover && isEnabled()) {
        p.setPen(QColor(0x9c, 0xb6, 0xd6));
        p.setBrush(isDown() ? QColor(0xcf, 0xdf, 0xf2) : QColor(0xe6, 0xef, 0xfa));
        p.drawRoundedRect(frame, 5, 5);
    }
    // With a 16-pixel-high font the caption band is 18 pixels, so a 64x56 button keeps a 58x32
    // picture area.
    const int captionHeight = text().isEmpty() ? 0 : fontMetrics().height() + 2;
    // The whole area above the caption: wide pictures (menu buttons, banners)
    // fill it, square ones stay square and centred.
    const QRect pictureRect = rect().adjusted(3, 3, -3, -3 - captionHeight);
    m_icon.paint(&p, pictureRect.translated(isDown() ? QPoint(1, 1) : QPoint()), Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (captionHeight) {
        p.setPen(isEnabled() ? QColor(0x1f, 0x2d, 0x3d) : Qt::gray);
        p.drawText(QRect(0, height() - captionHeight - 1, width(), captionHeight), Qt::AlignCenter, text());
    }
}
