/*
 * Makes Italian as used in Italy the default locale, with no group separator written or accepted
 * in numbers, and loads Qt's own Italian translations.
 */
#include "formats.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Formats {
void apply() {
    QLocale italian(QLocale::Italian, QLocale::Italy);
    italian.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(italian);
    // Qt's own dialogs (print, file choice) speak Italian too, not English.
    static QTranslator qtItalian;
    // Loaded only when an application object exists and the static translator is still empty, so a
    // second call does not install it twice.
    if (QCoreApplication::instance() && qtItalian.isEmpty() &&
        qtItalian.load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtItalian);
}
}
