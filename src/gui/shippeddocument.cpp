/*
 * Opens a document kept in the program folder through the desktop, after checking that it exists;
 * when it is missing, a warning names the folder's path instead.
 */
#include "shippeddocument.h"

#include "desktopopen.h"
#include "messages.h"

#include "platform/programfolder.h"

#include <QDir>
#include <QFileInfo>

namespace ShippedDocument {

QString missingText(const QString &fileName) {
    return QStringLiteral("Attenzione: il documento \"%1\" non si trova nella cartella del programma:\n%2\n\n"
                          "Copiare di nuovo il file in quella cartella oppure reinstallare il programma.")
        .arg(fileName, QDir::toNativeSeparators(ProgramFolder::path()));
}

void open(QWidget *parent, const QString &fileName) {
    const QString path = ProgramFolder::file(fileName);
    // isFile is also false for a folder of that name, which gets the same warning.
    if (!QFileInfo(path).isFile()) {
        Messages::warning(parent, missingText(fileName));
        return;
    }
    DesktopOpen::open(parent, u'"' + path + u'"');
}

}
