#include "dailybackup.h"

#include "clock.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace DailyBackup {

QString folder(const QString &path) { return QFileInfo(path).absoluteDir().filePath(folderName); }

QString copyName(const QString &fileName, const QString &isoDate) { return isoDate + u' ' + fileName; }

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
