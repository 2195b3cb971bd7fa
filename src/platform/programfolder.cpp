/*
 * Resolves the program folder as a non-empty override set through setOverride or else the
 * executable's folder, always with one trailing '/'.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overridden() {
    static QString folder;
    return folder;
}
}

namespace ProgramFolder {

QString path() {
    QString folder = overridden().isEmpty() ? QCoreApplication::applicationDirPath() : overridden();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString file(const QString &name) { return path() + name; }

void setOverride(const QString &folder) { overridden() = folder; }

}
