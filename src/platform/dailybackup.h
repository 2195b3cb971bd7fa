#pragma once
// A copy a day of every archive and settings file, taken before the day's
// first change: Backup/ beside the file holds "<yyyy-mm-dd> <name>", the
// newest 30 copies of each file.
#include <QDateTime>
#include <QString>

namespace DailyBackup {

inline const QString folderName = QStringLiteral("Backup");
constexpr int kept = 30;

// For a writer that holds the file's lock, before it changes the file by at
// most `comingBytes` more on the disk. A copy that cannot be made never stops
// the write: the day's work matters more than yesterday's copy, and the copy
// is not made when it would leave no room for the write.
void beforeWrite(const QString &path, qint64 comingBytes);

// The backup folder beside `path`, and the name of its copy of `date`.
QString folder(const QString &path);
QString copyName(const QString &fileName, const QString &isoDate);

// A file the program cannot read is never written over: it is moved whole
// into the backup folder as "<yyyy-mm-dd hh.mm.ss> <name> non leggibile",
// where the user finds it beside the daily copies. Returns where it went, or
// an empty text when it could not be moved (it then stays where it was).
// `why` takes the place of "non leggibile" for a file set aside for another reason.
QString keepAside(const QString &path, const QString &why = QString());
// Puts a file kept aside back in its place, when what was to replace it
// could not be written after all.
bool putBack(const QString &aside, const QString &path);
QString asideName(const QString &fileName, const QDateTime &moment, const QString &why = QString());

}
