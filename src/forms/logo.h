#pragma once
// The letterhead logo, Logo.bmp in the program folder, and the two pictures
// built into the program: the default logo (a blue euro sign) and the blank
// logo that takes the logo off the documents.
#include <QImage>
#include <QSize>
#include <QString>

namespace Logo {

inline const QString fileName = QStringLiteral("Logo.bmp");
inline constexpr QSize size{297, 184}; // the size asked of the user and shown on screen

QImage defaultLogo(); // 297 x 184, white with a blue euro sign
QImage blankLogo();   // 2 x 2 white

// Logo.bmp of the program folder, or the default logo when it is missing or unreadable.
QImage load();
// The picture in a regular file (a FIFO in its place would never end); a
// null image when there is none.
QImage read(const QString &path);

// Writes `picture` to Logo.bmp in BMP format, whatever it was loaded from.
// False when the file cannot be written; the file on disk is then untouched.
bool save(const QImage &picture);

}
