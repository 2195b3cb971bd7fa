#pragma once
// An advisory lock on an open file for the length of one visit: shared to
// read, exclusive to write, so two running copies never mix their writes.
#include <QString>

namespace FileLock {

enum class Mode { Shared, Exclusive };

// Waits for the lock. True when the file is locked or when its file system
// keeps no locks at all (a network share that refuses them: the file is used
// without one, as before locks existed); false on any other failure.
bool acquire(int fd, Mode mode);
void release(int fd);

// Tests make every acquire fail with this errno (0: the real call again).
void failWith(int error);

}

// The lock for a file that is replaced as a whole. The file itself changes
// identity at every write, so the lock is taken on its folder: two running
// copies then never interleave a read-change-write of it.
class FolderLock {
public:
    // Waits for the lock on the folder of `filePath`. A folder that cannot be
    // opened or locked is not locked: the file operation then reports its
    // own failure.
    FolderLock(const QString &filePath, FileLock::Mode mode);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd = -1;
};
