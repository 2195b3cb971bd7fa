/*
 * Keeps the record an overwrite is about to replace in a journal file beside the archive and, on
 * the next opening, puts that record back. keep writes the magic text, an 8-byte position and a
 * 4-byte size (both little-endian), the old record, and a SHA-1 over all of that. settle reads the
 * journal back, checks every part, writes the record at its place and then calls drop, which
 * removes the journal and syncs the folder. keep comes before the overwrite, and drop follows once
 * the new record is on disk.
 */
#include "undojournal.h"

#include "platform/dailybackup.h"
#include "platform/regularfile.h"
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
    // The hash covers the magic, header and record, so a journal cut short or half written fails
    // the check in settle and is treated as never written.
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

namespace {

constexpr int headerSize = 12; // position, record size
// Records are a few kilobytes; a larger journal was not written here.
constexpr qint64 largestJournal = 1 << 16;

QString cannotSettle(const QString &journal, const QString &archive, const QString &why, const QString &toDo) {
    return QStringLiteral("Attenzione: l'archivio %1 non pu\u00F2 essere usato finch\u00E9 c'\u00E8 il file di "
                          "ripristino %2, lasciato da un salvataggio interrotto: %3.\n\r\n\r%4")
        .arg(archive, journal, why, toDo);
}

const QString keepIt = QStringLiteral(
    "Il file conserva la scheda che il salvataggio stava sostituendo e non va cancellato. ");
const QString thenRepeat = QStringLiteral(", poi ripetere l'operazione.");

}

QString settle(QFile &archive, int recordSize) {
    const QString archivePath = archive.fileName();
    const QString journalPath = pathFor(archivePath);
    // A folder or other non-regular file in the journal's place is neither opened nor removed; the
    // user is told to move it.
    if (RegularFile::isOther(journalPath))
        return cannotSettle(journalPath, archivePath,
                            QStringLiteral("al suo posto c'\u00E8 una cartella o un file di altro tipo"),
                            QStringLiteral("Spostarlo in un'altra cartella o rinominarlo") + thenRepeat);
    QFile journal(journalPath);
    QByteArray bytes;
    bool read = RegularFile::open(journal, QIODevice::ReadOnly);
    if (read) {
        // Reading one byte past the limit makes an oversized file fail the exact-size check below
        // instead of being cut to a size that might pass.
        bytes = journal.read(largestJournal + 1);
        read = journal.error() == QFileDevice::NoError;
        journal.close();
    } else if (!QFileInfo::exists(journalPath)) {
        return QString(); // settled meanwhile by another copy
    }
    if (!read)
        return cannotSettle(journalPath, archivePath, QStringLiteral("il file non pu\u00F2 essere letto"),
                            keepIt + QStringLiteral("Chiedere a chi lo ha creato, o all'amministratore del computer, "
                                                    "di concedere i privilegi di lettura e scrittura sul file") +
                                thenRepeat);

    const qsizetype body = bytes.size() - hashSize;
    // A file too short for the header gets length -1, which fails the check below.
    const qint32 length = bytes.size() >= magic.size() + headerSize
                              ? qFromLittleEndian<qint32>(bytes.constData() + magic.size() + 8)
                              : -1;
    // Example: with 500-byte records, a whole journal is the magic plus 12 + 500 + 20 bytes; the
    // hash is only computed once the sizes agree.
    const bool whole = bytes.startsWith(magic) && length >= 0 && body == magic.size() + headerSize + length &&
                       hashOf(bytes.left(body)) == bytes.mid(body);
    if (whole) {
        const qint64 position = qFromLittleEndian<qint64>(bytes.constData() + magic.size());
        // Integer division: a trailing partial record is not counted, so a position pointing at it
        // is refused.
        const qint64 records = archive.size() / recordSize;
        if (length != recordSize || position < 1 || position > records) {
            const QString mismatch =
                length != recordSize
                    ? QStringLiteral("\u00E8 di un archivio con schede di un'altra lunghezza")
                    : QStringLiteral("indica la scheda numero %1, che l'archivio non contiene").arg(position);
            // keepAside gives back where the journal went, or an empty text when it could not be
            // moved.
            const QString aside = DailyBackup::keepAside(journalPath, QStringLiteral("non applicato"));
            if (aside.isEmpty())
                return cannotSettle(journalPath, archivePath,
                                    mismatch + QStringLiteral(", e non ha potuto essere spostato nella cartella %1")
                                                   .arg(DailyBackup::folder(archivePath)),
                                    QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella "
                                                   "di installazione del programma") +
                                        thenRepeat);
            return QStringLiteral("Attenzione: il file di ripristino %1, lasciato da un salvataggio interrotto, non "
                                  "corrisponde all'archivio %2 (%3) e non \u00E8 stato applicato: \u00E8 stato "
                                  "spostato in %4.\n\r\n\rL'operazione non \u00E8 stata eseguita: controllare le "
                                  "schede dell'archivio e ripeterla.")
                .arg(journalPath, archivePath, mismatch, aside);
        }
        const QByteArray record = bytes.mid(magic.size() + headerSize, recordSize);
        // Positions count from 1, so position 3 with 500-byte records is written at offset 1000;
        // the flush and sync must succeed so the restored record is on disk before the journal,
        // its only other copy, is removed.
        if (!archive.seek((position - 1) * recordSize) || archive.write(record) != recordSize || !archive.flush() ||
            !WholeFile::synced(archive.handle()))
            return cannotSettle(journalPath, archivePath,
                                QStringLiteral("la scheda che conserva non ha potuto essere rimessa nell'archivio"),
                                QStringLiteral("Accertarsi che il disco non sia pieno e di possedere i privilegi di "
                                               "scrittura sull'archivio") +
                                    thenRepeat);
    }
    // Reached after a restore, and also for a journal that is not whole, which is only removed.
    drop(archivePath);
    // drop reports nothing, so whether the journal is really gone is checked here.
    if (QFileInfo::exists(journalPath))
        return cannotSettle(journalPath, archivePath, QStringLiteral("il file non pu\u00F2 essere rimosso"),
                            QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella %1")
                                    .arg(QFileInfo(archivePath).absolutePath()) +
                                thenRepeat);
    return QString();
}

}
