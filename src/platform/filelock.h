#pragma once
// An advisory lock on an open file for the length of one visit: shared to
// read, exclusive to write, so two running copies never mix their writes.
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
