// The C library's file calls, each counted and failed on demand when it
// touches the watched folder, then passed on to the C library itself.
#include "faultshim.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Watched folder, always stored with a trailing slash by faults_watch; empty means no path is
// watched.
std::string watchedFolder;
constexpr int maxFd = 1 << 16;
// Per-descriptor flag saying the descriptor was opened under the watched folder; descriptors at or
// above maxFd are never watched.
std::atomic<bool> watchedFd[maxFd];

// Path each watched descriptor was opened with, used as the name in records and traces; close
// leaves it in place.
std::string fdPath[maxFd];
bool tracing = false;
// Indexed by the FaultOp value, so its order must follow that enumeration.
const char *const opNames[FaultOpCount] = {"open", "read", "write", "flush", "sync", "rename", "close"};

// Calls seen per operation since the last faults_arm; decide turns them into 1-based counts.
std::atomic<long> seen[FaultOpCount];
std::atomic<long> failed{0};
int armedOp = -1;
long armedNth = 0;
int armedError = 0;
bool armedPersistent = false;

// RTLD_NEXT finds the next definition after this library, so each wrapper reaches the C library's
// own function rather than itself.
template <class F>
F real(const char *name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
// The static local resolves the real function once, on the wrapper's first call.
#define REAL(name) static const auto real_##name = real<decltype(&::name)>(#name)

// Relative paths are joined to the current directory and trailing slashes trimmed, then compared
// as a prefix. With "/tmp/f/" watched, "/tmp/f/a.ini" and "/tmp/f" match but "/tmp/fx" does not,
// because the prefix includes the slash.
bool underWatch(const char *path) {
    if (watchedFolder.empty() || !path)
        return false;
    std::string full = path;
    if (path[0] != '/') {
        char cwd[4096];
        // If the current directory cannot be read, the path counts as unwatched rather than
        // failing the call.
        if (!::getcwd(cwd, sizeof cwd))
            return false;
        full = std::string(cwd) + '/' + path;
    }
    while (full.size() > 1 && full.back() == '/')
        full.pop_back();
    // The folder itself too: a nameless temporary is opened on it.
    return full.compare(0, watchedFolder.size(), watchedFolder) == 0 ||
           full + '/' == watchedFolder;
}

// A relative path under a directory descriptor is watched exactly when that directory was itself
// opened under the watched folder.
bool underWatchAt(int dirfd, const char *path) {
    if (path && path[0] != '/' && dirfd != AT_FDCWD)
        return dirfd >= 0 && dirfd < maxFd && watchedFd[dirfd];
    return underWatch(path);
}

bool isWatched(int fd) { return fd >= 0 && fd < maxFd && watchedFd[fd]; }

bool recording = false;
std::string recorded;
std::mutex recordedLock;

// Appends one "call path" line while recording is on; the lock keeps lines from several threads
// whole.
void note(const char *call, const char *what) {
    if (!recording)
        return;
    const std::lock_guard<std::mutex> hold(recordedLock);
    recorded.append(call).append(" ").append(what ? what : "").append("\n");
}

// The error to fail this call with, or 0.
int decide(FaultOp op, const char *what = "") {
    note(opNames[op], what);
    const long n = ++seen[op];
    if (tracing)
        ::dprintf(2, "fault seam: %s #%ld %s\n", opNames[op], n, what);
    if (op != armedOp || armedNth <= 0)
        return 0;
    if (n == armedNth || (armedPersistent && n > armedNth)) {
        ++failed;
        return armedError;
    }
    return 0;
}

// Follows the C convention of returning -1 with errno set.
int refuse(int error) {
    errno = error;
    return -1;
}

// Sets or clears the flag for every new descriptor, so a reused descriptor number does not inherit
// an earlier file's watched state.
int opened(int fd, bool watched) {
    if (fd >= 0 && fd < maxFd)
        watchedFd[fd] = watched;
    return fd;
}

// The mode argument is present only when a file may be created; O_TMPFILE is tested against its
// whole mask because it shares bits with another flag. va_arg reads an int because mode_t is
// promoted when passed through the ellipsis.
mode_t modeOf(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

int doOpenAt(int dirfd, const char *path, int flags, mode_t mode) {
    REAL(openat);
    // The fault is decided before the real open, so an injected failure creates no file and yields
    // no descriptor.
    const bool watched = underWatchAt(dirfd, path);
    if (watched)
        if (const int error = decide(FaultOpen, path))
            return refuse(error);
    const int fd = opened(real_openat(dirfd, path, flags, mode), watched);
    if (watched && fd >= 0 && fd < maxFd)
        fdPath[fd] = path;
    return fd;
}


} // namespace

extern "C" {

void faults_watch(const char *folder) {
    watchedFolder = folder ? folder : "";
    if (!watchedFolder.empty() && watchedFolder.back() != '/')
        watchedFolder += '/';
}

// Resets every counter and the failure count, so nth counts from this call.
void faults_arm(int op, long nth, int error, int persistent) {
    for (auto &n : seen)
        n = 0;
    failed = 0;
    armedOp = op;
    armedNth = nth;
    armedError = error;
    armedPersistent = persistent != 0;
}

// Stops failing calls but keeps the counters for faults_seen.
void faults_disarm() { armedOp = -1; }

long faults_seen(int op) { return op >= 0 && op < FaultOpCount ? seen[op].load() : 0; }
long faults_failed(void) { return failed; }
void faults_trace(int on) { tracing = on != 0; }

// Turning recording on clears the previous log; turning it off keeps the log for faults_recorded.
void faults_record(int on) {
    const std::lock_guard<std::mutex> hold(recordedLock);
    if (on)
        recorded.clear();
    recording = on != 0;
}

const char *faults_recorded(void) { return recorded.c_str(); }

// Removals are recorded but never failed.
int unlink(const char *path) {
    REAL(unlink);
    if (underWatch(path))
        note("remove", path);
    return real_unlink(path);
}
int unlinkat(int dirfd, const char *path, int flags) {
    REAL(unlinkat);
    if (underWatchAt(dirfd, path))
        note("remove", path);
    return real_unlinkat(dirfd, path, flags);
}

// The optional mode is pulled from the variadic arguments and passed on, so a created file keeps
// its requested permissions.
int open(const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return doOpenAt(AT_FDCWD, path, flags, mode);
}
int open64(const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return doOpenAt(AT_FDCWD, path, flags, mode);
}
int openat(int dirfd, const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return doOpenAt(dirfd, path, flags, mode);
}
int openat64(int dirfd, const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return doOpenAt(dirfd, path, flags, mode);
}
// These checked variants are called without a mode, so zero is passed on.
int __open_2(const char *path, int flags) { return doOpenAt(AT_FDCWD, path, flags, 0); }
int __open64_2(const char *path, int flags) { return doOpenAt(AT_FDCWD, path, flags, 0); }
int __openat_2(int dirfd, const char *path, int flags) { return doOpenAt(dirfd, path, flags, 0); }
int __openat64_2(int dirfd, const char *path, int flags) { return doOpenAt(dirfd, path, flags, 0); }
int creat(const char *path, mode_t mode) { return doOpenAt(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode); }
int creat64(const char *path, mode_t mode) { return doOpenAt(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode); }

// The fault is decided before the real call, so an injected failure leaves the file's data
// untouched.
#define GUARD(op, fd) \
    if (isWatched(fd)) \
        if (const int error = decide(op, fdPath[fd].c_str())) \
            return refuse(error)

ssize_t read(int fd, void *buf, size_t n) {
    REAL(read);
    GUARD(FaultRead, fd);
    return real_read(fd, buf, n);
}
// Forwards to this file's read, so the call is counted once.
ssize_t __read_chk(int fd, void *buf, size_t n, size_t) { return read(fd, buf, n); }
ssize_t pread(int fd, void *buf, size_t n, off_t at) {
    REAL(pread);
    GUARD(FaultRead, fd);
    return real_pread(fd, buf, n, at);
}
ssize_t pread64(int fd, void *buf, size_t n, off64_t at) {
    REAL(pread64);
    GUARD(FaultRead, fd);
    return real_pread64(fd, buf, n, at);
}
ssize_t __pread_chk(int fd, void *buf, size_t n, off_t at, size_t) { return pread(fd, buf, n, at); }
ssize_t __pread64_chk(int fd, void *buf, size_t n, off64_t at, size_t) { return pread64(fd, buf, n, at); }
ssize_t readv(int fd, const struct iovec *iov, int count) {
    REAL(readv);
    GUARD(FaultRead, fd);
    return real_readv(fd, iov, count);
}

ssize_t write(int fd, const void *buf, size_t n) {
    REAL(write);
    GUARD(FaultWrite, fd);
    return real_write(fd, buf, n);
}
ssize_t pwrite(int fd, const void *buf, size_t n, off_t at) {
    REAL(pwrite);
    GUARD(FaultWrite, fd);
    return real_pwrite(fd, buf, n, at);
}
ssize_t pwrite64(int fd, const void *buf, size_t n, off64_t at) {
    REAL(pwrite64);
    GUARD(FaultWrite, fd);
    return real_pwrite64(fd, buf, n, at);
}
ssize_t writev(int fd, const struct iovec *iov, int count) {
    REAL(writev);
    GUARD(FaultWrite, fd);
    return real_writev(fd, iov, count);
}
// Truncation counts as a write.
int ftruncate(int fd, off_t length) {
    REAL(ftruncate);
    GUARD(FaultWrite, fd);
    return real_ftruncate(fd, length);
}
int ftruncate64(int fd, off64_t length) {
    REAL(ftruncate64);
    GUARD(FaultWrite, fd);
    return real_ftruncate64(fd, length);
}

// fdatasync and sync_file_range count as flushes, so arming FaultSync fails only fsync and syncfs.
int fdatasync(int fd) {
    REAL(fdatasync);
    GUARD(FaultFlush, fd);
    return real_fdatasync(fd);
}
int sync_file_range(int fd, off64_t at, off64_t n, unsigned int flags) {
    REAL(sync_file_range);
    GUARD(FaultFlush, fd);
    return real_sync_file_range(fd, at, n, flags);
}
int fsync(int fd) {
    REAL(fsync);
    GUARD(FaultSync, fd);
    return real_fsync(fd);
}
int syncfs(int fd) {
    REAL(syncfs);
    GUARD(FaultSync, fd);
    return real_syncfs(fd);
}

// Caught when either end is watched, and recorded under the destination name, which is what the
// tests search for.
int rename(const char *from, const char *to) {
    REAL(rename);
    if (underWatch(from) || underWatch(to))
        if (const int error = decide(FaultRename, to))
            return refuse(error);
    return real_rename(from, to);
}
int renameat(int fromDir, const char *from, int toDir, const char *to) {
    REAL(renameat);
    if (underWatchAt(fromDir, from) || underWatchAt(toDir, to))
        if (const int error = decide(FaultRename, to))
            return refuse(error);
    return real_renameat(fromDir, from, toDir, to);
}
int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags) {
    REAL(renameat2);
    if (underWatchAt(fromDir, from) || underWatchAt(toDir, to))
        if (const int error = decide(FaultRename, to))
            return refuse(error);
    return real_renameat2(fromDir, from, toDir, to, flags);
}
// A link into the watched folder counts as a rename, and only its destination is checked.
int linkat(int fromDir, const char *from, int toDir, const char *to, int flags) {
    REAL(linkat);
    if (underWatchAt(toDir, to))
        if (const int error = decide(FaultRename, to))
            return refuse(error);
    return real_linkat(fromDir, from, toDir, to, flags);
}

// The flag is cleared and the real close always runs first, so even an injected failure releases
// the descriptor while the caller still sees -1.
int close(int fd) {
    REAL(close);
    const bool watched = isWatched(fd);
    if (watched)
        watchedFd[fd] = false;
    const int rc = real_close(fd);
    if (watched)
        if (const int error = decide(FaultClose, fdPath[fd].c_str()))
            return refuse(error);
    return rc;
}

} // extern "C"
