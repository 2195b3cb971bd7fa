#include "shellopen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
TMisc::Recorder *&currentRecorder() {
    static TMisc::Recorder *recorder = nullptr;
    return recorder;
}

QUrl urlOf(const QString &target) {
    if (target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return QUrl(target, QUrl::TolerantMode);
    if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl::fromUserInput(target);
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Qt hands the URL to xdg-open and forgets it, so a desktop with no program
// for the file would fail in silence: run xdg-open here and read its exit
// code. It may wait for the program it started (a desktop without its own
// opener), so it is never waited for; the process lives on until it ends.
bool openWithXdg(const QUrl &url, const std::function<void()> &failed) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return false;
    auto *process = new QProcess;
    process->setProgram(xdgOpen);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
        if ((status != QProcess::NormalExit || code != 0) && failed)
            failed();
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash or exit still ends in finished()
        if (failed)
            failed();
        process->deleteLater();
    });
    process->start();
    return true;
}
#endif
}

QString TMisc::target(const QString &command) {
    // The program quotes every path; the desktop wants it bare.
    if (command.size() >= 2 && command.startsWith(u'"') && command.endsWith(u'"'))
        return command.mid(1, command.size() - 2);
    return command;
}

void TMisc::Open(const QString &command, std::function<void()> failed) {
    if (Recorder *r = currentRecorder()) {
        r->opened << command;
        if (r->fails && failed)
            failed();
        return;
    }
    const QUrl url = urlOf(target(command));
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (openWithXdg(url, failed))
        return;
#endif
    if (!QDesktopServices::openUrl(url) && failed)
        failed();
}

TMisc::Recorder::Recorder() { currentRecorder() = this; }
TMisc::Recorder::~Recorder() { currentRecorder() = nullptr; }
