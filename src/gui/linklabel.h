#pragma once
// A text that behaves like a web link: Tahoma, underlined, dark blue; orange
// while the mouse button is held on it or on its picture; a click acts.
#include <QColor>
#include <QLabel>

class QAbstractButton;

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    static inline const QColor restColour{0x0a, 0x2d, 0x7a};
    static inline const QColor heldColour{0xf0, 0x84, 0x1c};

    LinkLabel(const QString &objectName, const QString &text, QWidget *parent);

    // The picture beside the link answers the mouse as the link does.
    void attach(QAbstractButton *picture);
    QColor colour() const { return m_colour; }

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setColour(const QColor &colour);
    QColor m_colour;
};

namespace Links {
// A mailto link whose subject and body reach the mail program intact: both
// are percent-encoded as UTF-8 (RFC 6068), so blanks, accented letters, "&"
// and "?" cannot cut or garble the message.
QString mailto(const QString &address, const QString &subject, const QString &body);
// A link to a blank message.
QString mailto(const QString &address);
}
