#pragma once
// Who ships the program: the one place for the maker's name, web page and
// support address.
#include <QString>

namespace Maker {

inline const QString name = QStringLiteral("Velmora Software");
inline const QString webAddress = QStringLiteral("https://www.velmorasoftware.it");
inline const QString supportMail = QStringLiteral("assistenza@velmorasoftware.it");

}
