#include "undojournal.h"

#include "platform/wholefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

namespace UndoJournal {

namespace {

const QByteArray magic = "ORDIVO-UNDO\n";
constexpr int hashSize = 20; // SHA-1

QByteArray hashOf(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1); }

}

QString pathFor(const QString &archivePath) { return archivePath + QStringLiteral(".journal"); }

bool keep(const QString &archivePath, qint64 position, const QByteArray &oldRecord) {
    QByteArray bytes = magic;
    bytes.resize(magic.size() + 12);
    qToLittleEndian<qint64>(position, bytes.data() + magic.size());
    qToLittleEndian<qint32>(qint32(oldRecord.size()), bytes.data() + magic.size() + 8);
    bytes += oldRecord;
    bytes += hashOf(bytes);
    return WholeFile::write(pathFor(archivePath), bytes);
}

void drop(const QString &archivePath) {
    QFile::remove(pathFor(archivePath));
    // A removal lost to a power cut would bring the journal back, and the
    // next visit would undo a record already saved.
    const int folder = ::open(QFile::encodeName(QFileInfo(archivePath).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        WholeFile::synced(folder);
        ::close(folder);
    }
}

bool settle(QFile &archive, int recordSize) {
    const QString journalPath = pathFor(archive.fileName());
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        return !journal.exists();
    const qint64 expected = magic.size() + 12 + recordSize + hashSize;
    const QByteArray bytes = journal.read(expected + 1);
    journal.close();
    const qsizetype body = bytes.size() - hashSize;
    const bool whole = bytes.size() == expected && bytes.startsWith(magic) &&
                       qFromLittleEndian<qint32>(bytes.constData() + magic.size() + 8) == recordSize &&
                       hashOf(bytes.left(body)) == bytes.mid(body);
    if (whole) {
        const qint64 position = qFromLittleEndian<qint64>(bytes.constData() + magic.size());
        const QByteArray record = bytes.mid(magic.size() + 12, recordSize);
        const qint64 offset = (position - 1) * recordSize;
        if (position < 1 || !archive.seek(offset) || archive.write(record) != recordSize || !archive.flush() ||
            !WholeFile::synced(archive.handle()))
            return false;
    }
    drop(archive.fileName());
    return !QFile::exists(journalPath);
}

}
