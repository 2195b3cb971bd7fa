#pragma once
// Files the program rewrites as a whole (settings, password store, attached
// copies, logo, PDF). The new content is written beside the file into a
// temporary of its own, ".<name>.ordivo-XXXXXX", flushed and synced, and only
// then put in its place: the old file stays as it was when anything fails. A
// folder that refuses new files but holds a writable file gets the file
// rewritten in place, with its room reserved first. Only a regular file (or a
// link to one) is replaced.
#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace WholeFile {

// Each returns true when the file holds the new content on disk. On failure
// `reason` (when given) says why in a few Italian words, without a final stop.
bool write(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
// The content is produced into the device; `produce` returns false to give up.
bool write(const QString &path, const std::function<bool(QIODevice &)> &produce, QString *reason = nullptr);

// A file another writer fills by its path (the print engine): it writes into
// the program's own temporary beside `path`, and commit() puts it in place,
// synced, only when the caller has found it whole. Removed unless committed.
class Aside {
public:
    explicit Aside(const QString &path);
    ~Aside();
    Aside(const Aside &) = delete;
    Aside &operator=(const Aside &) = delete;

    // Empty when no temporary could be made; then `reason()` says why.
    QString temporaryPath() const { return m_temporary; }
    QString reason() const { return m_reason; }
    bool commit(QString *reason = nullptr);

private:
    QString m_path;
    QString m_temporary;
    QString m_reason;
    int m_fd = -1; // held, with its lock, so that no clean-up takes it meanwhile
};

// Removes the temporaries that writers killed before their rename left in the
// program folder and the folders in it; one that a running writer holds stays.
// Each write clears those of its own file first.
void removeLeftovers(const QString &programFolder);

// Flushes what was written through `file` to the disk; fsync, tried again
// when a signal interrupts it.
bool synced(int fd);

// Tests: while an InjectedFailure lives, every whole-file write whose path
// ends with `pathEnding` (all when empty) meets the failure named.
enum class Stage {
    CreateAside, // the folder refuses the file beside (a read-only folder)
    Open,        // nothing can be opened for writing
    Flush,       // the last bytes never reach the disk (a full disk)
};
class InjectedFailure {
public:
    explicit InjectedFailure(Stage stage, QString pathEnding = QString());
    ~InjectedFailure();
    InjectedFailure(const InjectedFailure &) = delete;
    InjectedFailure &operator=(const InjectedFailure &) = delete;

    bool hits(Stage stage, const QString &path) const;

private:
    Stage m_stage;
    QString m_pathEnding;
    InjectedFailure *m_outer;
};

}
