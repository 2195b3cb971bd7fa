#include "regularfile.h"

#include <sys/stat.h>

namespace RegularFile {

namespace {
bool regular(const struct stat &st) { return S_ISREG(st.st_mode); }
}

bool isOther(const QString &path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !regular(st);
}

bool open(QFile &file, QIODevice::OpenMode mode) {
    // Looked at first: opening a FIFO for reading waits for a writer.
    if (isOther(file.fileName()) || !file.open(mode))
        return false;
    // Swapped in between: refused all the same.
    struct stat st;
    if (::fstat(file.handle(), &st) != 0 || !regular(st)) {
        file.close();
        return false;
    }
    return true;
}

}
