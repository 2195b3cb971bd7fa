#pragma once
// Pictures of the program's main screens, drawn offscreen for the guide.
#include "shell/helptopics.h"

#include <QImage>
#include <QList>
#include <QString>

struct ScreenPicture {
    HelpTopic topic;   // the chapter that shows it
    QString caption;
    QImage image;
};

// Creates the screens (with the program folder pointed at an empty
// temporary folder, so nothing real is read or written), fills the contract
// card with an example and pictures each screen's panel. A screen still
// without its controls is left out.
QList<ScreenPicture> screenPictures();
