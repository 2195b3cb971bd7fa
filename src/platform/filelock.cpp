/*
 * Takes and drops flock locks on an open descriptor, waiting again when a signal interrupts the
 * wait, and has a test switch that forces a chosen errno. FolderLock opens the folder of a file
 * read-only and holds such a lock on it until it is destroyed.
 */
#include "filelock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <sys/file.h>

namespace FileLock {

namespace {
int injected = 0;

// These errors mean the file system keeps no locks, so acquire() reports success and the file is
// used without one.
bool lockingUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }
}

bool acquire(int fd, Mode mode) {
    int rc;
    int error = 0;
    do {
        // While a test error is set, no real flock call is made.
        if (injected) {
            rc = -1;
            error = injected;
        } else {
            rc = ::flock(fd, mode == Mode::Exclusive ? LOCK_EX : LOCK_SH);
            error = rc == 0 ? 0 : errno;
        }
    } while (rc != 0 && error == EINTR);
    return rc == 0 || lockingUnsupported(error);
}

void release(int fd) { ::flock(fd, LOCK_UN); }

void failWith(int error) { injected = error; }

}

FolderLock::FolderLock(const QString &filePath, FileLock::Mode mode) {
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    m_fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd >= 0 && !FileLock::acquire(m_fd, mode)) {
        ::close(m_fd);
        m_fd = -1;
    }
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) {
        FileLock::release(m_fd);
        ::close(m_fd);
    }
}
