/*
 * Opens a command through the desktop and, on failure, shows a warning worded for a mail link, a
 * web address or a file.
 */
#include "desktopopen.h"

#include "messages.h"

#include "platform/shellopen.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace DesktopOpen {

QString failedText(const QString &command) {
    const QString target = TMisc::target(command);
    // Only the decoded address part of the link is shown, without any subject or body.
    if (target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        const QString address = QUrl(target, QUrl::TolerantMode).path(QUrl::FullyDecoded);
        return QStringLiteral("Attenzione: non \u00E8 stato possibile aprire il messaggio di posta elettronica per "
                              "l'indirizzo %1.\r\n\r\nNel sistema non \u00E8 impostato un programma di posta "
                              "elettronica.")
            .arg(address);
    }
    if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QStringLiteral("Attenzione: non \u00E8 stato possibile aprire l'indirizzo %1.\r\n\r\nNel sistema non "
                              "\u00E8 impostato un programma per la navigazione in Internet.")
            .arg(target);
    const QFileInfo file(target);
    return QStringLiteral("Attenzione: non \u00E8 stato possibile aprire il file \"%1\".\r\n\r\nNel sistema non "
                          "\u00E8 impostato un programma che apra questo tipo di file. Il file si trova nella "
                          "cartella:\r\n%2")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

void open(QWidget *parent, const QString &command) {
    // The answer may come after the screen has gone.
    QPointer<QWidget> owner(parent);
    TMisc::Open(command, [owner, command] { Messages::warning(owner, failedText(command)); });
}

}
