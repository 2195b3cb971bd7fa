#pragma once
// The record an overwrite replaces, kept beside the archive until the new one
// is on disk. A process killed in the middle of writing a record can leave it
// half old, half new (the kernel stops a write between pages); the next visit
// finds the journal and puts the old record back whole.
#include <QByteArray>
#include <QString>

class QFile;

namespace UndoJournal {

QString pathFor(const QString &archivePath); // "<archive>.journal"

// Writes the journal, synced. False when it cannot be written (a folder that
// refuses new files, a full disk): the overwrite then goes ahead without it.
bool keep(const QString &archivePath, qint64 position, const QByteArray &oldRecord);
void drop(const QString &archivePath);

// Puts back the record of a journal found beside `archive` (opened and
// locked exclusively), then removes the journal. A journal that is not whole
// was never acted on and is only removed. One that does not fit the archive
// (a position it does not hold, another record size: the archive was put back
// from a copy meanwhile) is never applied: it is moved into the backup folder.
// Returns an empty text when the archive may be used; otherwise what the user
// is told, naming the journal, and the archive is not used this time.
QString settle(QFile &archive, int recordSize);

}
