#include "dailybackup.h"

#include "clock.h"
#include "regularfile.h"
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

QString asideName(const QString &fileName, const QDateTime &moment, const QString &why) {
    return moment.toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")) + u' ' + fileName + u' ' +
           (why.isEmpty() ? QStringLiteral("non leggibile") : why);
}

QString keepAside(const QString &path, const QString &why) {
    const QDir backups(folder(path));
    if (!QDir().mkpath(backups.path()))
        return QString();
    const QString name = asideName(QFileInfo(path).fileName(), Clock::now(), why);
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
// The copy just made is never the one removed, even when a clock that was
// wrong once dated others in the future.
void prune(const QDir &backups, const QString &fileName, const QString &made) {
    QStringList copies = backups.entryList({QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] ") + fileName}, QDir::Files, QDir::Name);
    copies.removeAll(made);
    while (copies.size() + 1 > kept)
        QFile::remove(backups.filePath(copies.takeFirst()));
}

qint64 blocks(qint64 bytes, qint64 blockSize) { return (bytes + blockSize - 1) / blockSize; }

// The copy, the write to come and a block more (the backup folder, or a
// block the write only begins), in whole blocks: a copy taking the last free
// block would make the change itself fail.
bool roomFor(const QString &folder, qint64 copyBytes, qint64 comingBytes) {
    const QStorageInfo disk(folder);
    const qint64 blockSize = disk.blockSize() > 0 ? disk.blockSize() : 4096;
    const qint64 needed = blocks(copyBytes, blockSize) + blocks(comingBytes, blockSize) + 1;
    return disk.bytesAvailable() / blockSize >= needed;
}

}

void beforeWrite(const QString &path, qint64 comingBytes) {
    const QFileInfo file(path);
    if (!file.exists() || file.size() == 0 || file.size() > largestCopied)
        return; // nothing yet worth keeping, or no file this program wrote
    const QDir backups(folder(path));
    const QString copy = backups.filePath(copyName(file.fileName(), Clock::today().toString(Qt::ISODate)));
    if (QFile::exists(copy) || !roomFor(file.absolutePath(), file.size(), comingBytes) ||
        !QDir().mkpath(backups.path()))
        return;
    QFile source(path);
    if (!RegularFile::open(source, QIODevice::ReadOnly))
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
        prune(backups, file.fileName(), QFileInfo(copy).fileName());
}

}
