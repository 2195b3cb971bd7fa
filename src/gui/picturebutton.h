#pragma once
// A clickable picture (toolbar button, small button beside a field, menu
// picture). It never takes the focus, so the focused field's leave-time
// normalisation does not run before it acts; it shows the hand cursor.
#include <QAbstractButton>
#include <QIcon>

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    // `picture` is a resource path (":/icons/save.svg"); `caption` is drawn
    // under the picture when not empty.
    PictureButton(const QString &objectName, const QString &picture, const QString &caption, QWidget *parent);
    void setPicture(const QString &picture);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QIcon m_icon;
    bool m_hover = false;
};
