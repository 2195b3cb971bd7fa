#pragma once
// A copy a day of every archive and settings file, taken before the day's
// first change: Backup/ beside the file holds "<yyyy-mm-dd> <name>", the
// newest 30 copies of each file.
#include <QString>

namespace DailyBackup {

inline const QString folderName = QStringLiteral("Backup");
constexpr int kept = 30;

// For a writer that holds the file's lock, before it changes the file. A
// copy that cannot be made never stops the write: the day's work matters
// more than yesterday's copy.
void beforeWrite(const QString &path);

// The backup folder beside `path`, and the name of its copy of `date`.
QString folder(const QString &path);
QString copyName(const QString &fileName, const QString &isoDate);

}
