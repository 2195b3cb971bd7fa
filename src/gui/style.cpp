/*
 * Builders that create a control as a child of the given parent, place it at a fixed geometry and
 * give it the shared fonts, colours and behaviour. Each control is owned by its parent through
 * Qt's object tree. The text controls get a SingleLineValidator, so pasted line breaks are
 * flattened.
 */
#include "style.h"

#include "picturebutton.h"
#include "singlelinevalidator.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace Style {

// Pixel sizes, not point sizes, so text keeps the same pixel height in the fixed layouts whatever
// the screen's DPI setting.
QFont labelFont() {
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(12);
    return f;
}

QFont fieldFont() {
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

QFont statusFont() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    return f;
}

void paintPanel(QWidget *panel) {
    // Without autoFillBackground the palette's Window colour is not painted behind a child widget.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, panelBack);
    panel->setPalette(pal);
}

QLabel *statusLine(QWidget *panel, const QString &text) {
    auto *label = new QLabel(text, panel);
    label->setObjectName(QStringLiteral("panInfo"));
    // Placed once from the panel's current size, so the panel must already have its final size; a
    // later resize does not move the band.
    label->setGeometry(0, panel->height() - 30, panel->width(), 30);
    label->setFont(statusFont());
    label->setIndent(14);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: white; }").arg(accent.name()));
    return label;
}

QLabel *titleBand(QWidget *panel, const QString &title) {
    auto *band = new QLabel(title, panel);
    band->setGeometry(0, 0, panel->width(), 64);
    band->setIndent(24);
    band->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: white; font: bold 22px 'Verdana'; }")
                            .arg(navy.name()));
    return band;
}

QFrame *section(QWidget *parent, const QString &objectName, const QString &title, const QRect &geometry) {
    auto *frame = new QFrame(parent);
    frame->setObjectName(objectName);
    frame->setGeometry(geometry);
    // The selector names the frame by object name, so the border and rounding do not spread to
    // widgets inside it.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: white; border: 1px solid %2;"
                                        " border-radius: 6px; }")
                             .arg(objectName, sectionLine.name()));
    if (!title.isEmpty()) {
        // The heading is a sibling on the parent, not a child of the frame, so it can sit 9 pixels
        // above the frame's top edge and straddle the outline.
        auto *heading = new QLabel(title, parent);
        heading->setGeometry(geometry.left() + 12, geometry.top() - 9, heading->sizeHint().width() + 40, 18);
        QFont f = labelFont();
        f.setBold(true);
        heading->setFont(f);
        heading->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(navy.name()));
        // A span in the panel's colour covers the outline behind the text, and the title is
        // HTML-escaped because the label now shows rich text; adjustSize then replaces the width
        // set above.
        heading->setText(QStringLiteral("<span style='background-color:%1'>&nbsp;%2&nbsp;</span>")
                             .arg(panelBack.name(), title.toHtmlEscaped()));
        heading->adjustSize();
        // Raised above the frame, which was created before it and would otherwise paint over it.
        heading->raise();
    }
    return frame;
}

QLabel *caption(QWidget *parent, const QString &text, const QRect &geometry, bool bold) {
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    QFont f = labelFont();
    f.setBold(bold);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("QLabel { color: #2b3440; background: transparent; }"));
    return label;
}

QLineEdit *edit(QWidget *parent, const QString &name, int maxLength, const QRect &geometry) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setValidator(new SingleLineValidator(e));
    e->setGeometry(geometry);
    e->setFont(fieldFont());
    return e;
}

QComboBox *list(QWidget *parent, const QString &name, const QStringList &items, int maxLength,
                const QRect &geometry) {
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    // NoInsert keeps typed text out of the items.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // what was typed stays as typed: no item replaces it
    c->addItems(items);
    // Index -1 leaves the field empty instead of showing the first item.
    c->setCurrentIndex(-1);
    // The length limit is set on the inner line edit, since the combo box has no limit of its own.
    c->lineEdit()->setMaxLength(maxLength);
    c->setValidator(new SingleLineValidator(c));
    c->setGeometry(geometry);
    c->setFont(fieldFont());
    c->setMaxVisibleItems(16);
    return c;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QRect &geometry) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    // Neither default nor auto-default, so Enter in a field of a dialog never presses it.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLabel *staticPicture(QWidget *parent, const QString &name, const QString &pictureFile, const QRect &geometry) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Rendered at the widget's device pixel ratio, so the pixmap stays sharp on high-DPI screens.
    label->setPixmap(QIcon(pictureFile).pixmap(geometry.size(), parent->devicePixelRatioF()));
    return label;
}

PictureButton *picture(QWidget *parent, const QString &name, const QString &pictureFile, const QRect &geometry,
                       const QString &captionText) {
    auto *b = new PictureButton(name, pictureFile, captionText, parent);
    b->setGeometry(geometry);
    return b;
}

const QStringList &provinces() {
    // Split once, on the first call, and shared by every later call.
    static const QStringList codes = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ "
        "EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA "
        "NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR "
        "SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV").split(u' ');
    return codes;
}

}
