#pragma once
// The look shared by every screen: colours, fonts, and small builders for the
// controls that screens place at fixed positions in their panel.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class PictureButton;

namespace Style {

inline const QColor navy{0x1f, 0x3a, 0x5f};        // titles, section headings
inline const QColor accent{0x2e, 0x6d, 0xb4};      // status band, highlights
inline const QColor panelBack{0xf3, 0xf5, 0xf8};   // working panel background
inline const QColor sectionBack{0xff, 0xff, 0xff}; // section frames
inline const QColor sectionLine{0xc9, 0xd3, 0xe0};
inline const QColor crimson{0xdc, 0x14, 0x3c};

QFont labelFont();       // Verdana 9
QFont fieldFont();       // Verdana 12 bold (Qt points, scaled to fit the panel)
QFont statusFont();      // Tahoma 12

// Paints the panel background of a working screen.
void paintPanel(QWidget *panel);

// The status line panInfo: white text on the blue band at the bottom.
QLabel *statusLine(QWidget *panel, const QString &text);
// The navy title band across the top of a working screen's panel.
QLabel *titleBand(QWidget *panel, const QString &title);
// A titled section frame (white, thin outline).
QFrame *section(QWidget *parent, const QString &objectName, const QString &title, const QRect &geometry);
// A caption label placed at `geometry`.
QLabel *caption(QWidget *parent, const QString &text, const QRect &geometry, bool bold = false);
// An edit field limited to `maxLength` characters.
QLineEdit *edit(QWidget *parent, const QString &name, int maxLength, const QRect &geometry);
// An editable list proposing `items`, limited to `maxLength` characters.
QComboBox *list(QWidget *parent, const QString &name, const QStringList &items, int maxLength,
                const QRect &geometry);
// A push button that Enter never presses.
QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);
// A picture that is only looked at (banner, instructions), drawn from the
// embedded pictures at the size it is given.
QLabel *staticPicture(QWidget *parent, const QString &name, const QString &picture, const QRect &geometry);
// A picture button from the embedded pictures (":/toolbar/save.svg").
PictureButton *picture(QWidget *parent, const QString &name, const QString &picture, const QRect &geometry,
                       const QString &caption = QString());

// The 112 province codes offered by the province lists.
const QStringList &provinces();

}
