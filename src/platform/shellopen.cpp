#include "shellopen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
TMisc::Recorder *&currentRecorder() {
    static TMisc::Recorder *recorder = nullptr;
    return recorder;
}
}

void TMisc::Open(const QString &command) {
    if (Recorder *r = currentRecorder()) {
        r->opened << command;
        return;
    }
    // The program quotes every path; the desktop wants it bare.
    QString target = command;
    if (target.size() >= 2 && target.startsWith(u'"') && target.endsWith(u'"'))
        target = target.mid(1, target.size() - 2);
    QUrl url;
    if (target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        url = QUrl(target, QUrl::TolerantMode);
    else if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        url = QUrl::fromUserInput(target);
    else
        url = QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    QDesktopServices::openUrl(url);
}

TMisc::Recorder::Recorder() { currentRecorder() = this; }
TMisc::Recorder::~Recorder() { currentRecorder() = nullptr; }
