#pragma once
// The program opens by name only regular files: a FIFO, a device or a folder
// under the name of a logo, an archive or a journal would block the program
// or be read as nonsense. A symbolic link counts as what it points to.
#include <QFile>

namespace RegularFile {

// True when something other than a regular file is there; false when nothing is.
bool isOther(const QString &path);

// QFile::open for the name already set in `file`, refusing anything but a
// regular file, and never waiting on a FIFO.
bool open(QFile &file, QIODevice::OpenMode mode);

}
