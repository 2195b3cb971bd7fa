/*
 * Makes a label act as a link. A left press colours it as held; the release restores the colour
 * and acts only when it happens over the label. attach gives a picture button the same colouring
 * and action. The Links functions build mailto texts with percent-encoding.
 */
#include "linklabel.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QUrl>

LinkLabel::LinkLabel(const QString &objectName, const QString &text, QWidget *parent) : QLabel(text, parent) {
    setObjectName(objectName);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(17);
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setColour(restColour);
}

void LinkLabel::setColour(const QColor &colour) {
    m_colour = colour;
    setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colour.name()));
}

void LinkLabel::attach(QAbstractButton *picture) {
    // A button reports "released" also when the mouse leaves it held down.
    connect(picture, &QAbstractButton::pressed, this, [this] { setColour(heldColour); });
    connect(picture, &QAbstractButton::released, this, [this] { setColour(restColour); });
    // Only a click, meaning a release over the button, emits activated.
    connect(picture, &QAbstractButton::clicked, this, [this] {
        setColour(restColour);
        emit activated();
    });
}

void LinkLabel::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        setColour(heldColour);
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    setColour(restColour);
    event->accept();
    // A release outside the label restores the colour but does not act, as with a button.
    if (rect().contains(event->position().toPoint()))
        emit activated();
}

namespace Links {
QString mailto(const QString &address) {
    // "@" stays as it is; "?", "&", "#", "%" and blanks in an address are encoded.
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@!$'*+=^`{|}~"));
}

QString mailto(const QString &address, const QString &subject, const QString &body) {
    return mailto(address) + QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
           QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
}
}
