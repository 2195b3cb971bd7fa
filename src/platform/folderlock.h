#pragma once
// An advisory lock for a file that is replaced as a whole. The file itself
// changes identity at every write, so the lock is taken on its folder: two
// running copies then never interleave a read-change-write of it.
#include <QString>

class FolderLock {
public:
    enum Mode { Shared, Exclusive };
    // Waits for the lock on the folder of `filePath`. A folder that cannot be
    // opened is not locked: the file operation then reports its own failure.
    FolderLock(const QString &filePath, Mode mode);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
