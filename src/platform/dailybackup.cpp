#include "dailybackup.h"

#include "clock.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cstdio>

namespace DailyBackup {

QString folder(const QString &path) { return QFileInfo(path).absoluteDir().filePath(folderName); }

QString copyName(const QString &fileName, const QString &isoDate) { return isoDate + u' ' + fileName; }

namespace {
bool renamed(const QString &from, const QString &to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
}

QString asideName(const QString &fileName, const QDateTime &moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")) + u' ' + fileName + QStringLiteral(" non leggibile");
}

QString keepAside(const QString &path) {
    const QDir backups(folder(path));
    if (!QDir().mkpath(backups.path()))
        return QString();
    const QString name = asideName(QFileInfo(path).fileName(), Clock::now());
    QString aside = backups.filePath(name);
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = backups.filePath(name + QStringLiteral(" (%1)").arg(n));
    // A rename only, never a copy: the file may be a folder or hold a
    // gigabyte, and it must reach the backup folder whole or not at all.
    if (!renamed(path, aside))
        return QString();
    return aside;
}

bool putBack(const QString &aside, const QString &path) { return renamed(aside, path); }

namespace {

// The largest archives hold a few hundred megabytes; a file past this was
// not written by the program (a damaged or sparse file) and is not copied.
constexpr qint64 largestCopied = qint64(2) << 30;

// Keeps the newest `kept` copies of `fileName`: the dated names sort by day.
void prune(const QDir &backups, const QString &fileName) {
    QStringList copies = backups.entryList({QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] ") + fileName}, QDir::Files, QDir::Name);
    while (copies.size() > kept)
        QFile::remove(backups.filePath(copies.takeFirst()));
}

}

void beforeWrite(const QString &path) {
    const QFileInfo file(path);
    if (!file.exists() || file.size() == 0 || file.size() > largestCopied)
        return; // nothing yet worth keeping, or no file this program wrote
    const QDir backups(folder(path));
    const QString copy = backups.filePath(copyName(file.fileName(), Clock::today().toString(Qt::ISODate)));
    if (QFile::exists(copy) || !QDir().mkpath(backups.path()))
        return;
    // Never take the room the write itself may need.
    if (QStorageInfo(backups.path()).bytesAvailable() < 2 * file.size())
        return;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return;
    const bool copied = WholeFile::write(copy, [&source](QIODevice &out) {
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 got = source.read(block.data(), block.size());
            if (got < 0)
                return false;
            if (got == 0)
                return true;
            if (out.write(block.constData(), got) != got)
                return false;
        }
    });
    if (copied)
        prune(backups, file.fileName());
}

}
