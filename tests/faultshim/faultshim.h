#pragma once
// Failing file operations on demand, for the tests only. The library defines
// the C library's file calls; linked into a test executable ahead of the C
// library, it sees every call the program and Qt make. Only calls on paths
// under the watched folder (and descriptors opened there) are counted and
// failed; everything else passes straight through.
#ifdef __cplusplus
extern "C" {
#endif

enum FaultOp {
    FaultOpen,   // open, openat, creat
    FaultRead,   // read, pread, readv
    FaultWrite,  // write, pwrite, writev, ftruncate
    FaultFlush,  // fdatasync, sync_file_range
    FaultSync,   // fsync, syncfs
    FaultRename, // rename, renameat, renameat2, linkat
    FaultClose,  // close (the descriptor is closed all the same)
    FaultOpCount
};

void faults_watch(const char *folder);
// From now on the `nth` call (1-based) of `op` fails with `error`; with
// `persistent` every later one too. nth 0 only counts.
void faults_arm(int op, long nth, int error, int persistent);
void faults_disarm();
// Calls of each kind on watched files since the last arm; failures made.
long faults_seen(int op);
long faults_failed(void);
// Writes each counted call to standard error, for finding which one a step is.
void faults_trace(int on);
// While on, keeps a line "<call> <path>" for each counted call and "remove
// <path>" for each removal of a watched file (never failed), in their order;
// turning it on forgets the earlier ones. For checking what comes before what.
void faults_record(int on);
const char *faults_recorded(void);

#ifdef __cplusplus
}
#endif
