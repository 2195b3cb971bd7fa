#include "wholefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFile {

namespace {

InjectedFailure *&innermost() {
    static InjectedFailure *failure = nullptr;
    return failure;
}

bool injected(Stage stage, const QString &path) { return innermost() && innermost()->hits(stage, path); }

const QString noSpace = QStringLiteral("lo spazio sul disco \u00E8 esaurito");
const QString notWritten = QStringLiteral("i dati non sono stati scritti per intero sul disco");
const QString readOnlyFile = QStringLiteral("il file esistente \u00E8 protetto contro la scrittura");
const QString noFolder = QStringLiteral("la cartella che deve contenerlo non esiste");
const QString folderRefuses = QStringLiteral("la cartella non permette di creare o modificare file");
const QString notReplaced = QStringLiteral("il file esistente non ha potuto essere sostituito");
const QString notProduced = QStringLiteral("il contenuto da scrivere non ha potuto essere preparato");
const QString notAFile = QStringLiteral("al suo posto c'\u00E8 una cartella o un file di altro tipo");

QString writeReason(QFileDevice::FileError error) {
    return error == QFileDevice::ResourceError ? noSpace : notWritten;
}

QString openReason(const QString &path) {
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return noFolder;
    if (target.exists() && !target.isWritable())
        return readOnlyFile;
    return folderRefuses;
}

bool fail(QString *reason, const QString &why) {
    if (reason)
        *reason = why;
    return false;
}

// The folder refuses new files but the file itself may be written: the room
// is reserved before the first byte changes, so a full disk leaves it whole.
bool writeInPlace(const QString &path, const QByteArray &bytes, QString *reason) {
    QFile file(path);
    if (injected(Stage::Open, path) || !file.open(QIODevice::ReadWrite))
        return fail(reason, openReason(path));
    if (bytes.size() > 0) {
        const int rc = ::posix_fallocate(file.handle(), 0, off_t(bytes.size()));
        if (rc == ENOSPC || rc == EFBIG)
            return fail(reason, noSpace);
        // Other answers mean the file system cannot reserve: write anyway.
    }
    if (injected(Stage::Flush, path))
        return fail(reason, noSpace);
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(reason, writeReason(file.error()));
    if (!file.resize(bytes.size()) || !synced(file.handle()))
        return fail(reason, notWritten);
    file.close();
    return true;
}

// The program's own temporaries: ".<name>.ordivo-XXXXXX", a hidden name no
// user gives a file, so that clearing them never touches a file of the user.
// A long name is cut to leave room for the marks.
const QString temporaryMark = QStringLiteral(".ordivo-");
constexpr int longestName = 255; // bytes, as the file systems allow

QString stemOf(const QString &fileName) {
    QString stem = fileName;
    const int room = longestName - 1 - int(temporaryMark.size()) - 6;
    while (QFile::encodeName(stem).size() > room)
        stem.chop(1);
    return stem;
}

const QRegularExpression &temporaryName() {
    static const QRegularExpression name(
        QRegularExpression::anchoredPattern(QStringLiteral("\\.(.+)\\.ordivo-[A-Za-z0-9]{6}")));
    return name;
}

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// A live writer holds a lock on its temporary until the rename; one that
// nobody holds was left by a writer that died. Where the file system keeps no
// locks, only a temporary a day old is taken for a leftover.
void removeIfLeft(const QString &path) {
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held, now;
    bool left = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode);
    if (left && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        left = errno != EWOULDBLOCK && errno != EINTR && ::time(nullptr) - held.st_mtime > 24 * 3600;
    // Still the same file under that name.
    if (left && ::lstat(encoded(path).constData(), &now) == 0 && now.st_ino == held.st_ino &&
        now.st_dev == held.st_dev)
        ::unlink(encoded(path).constData());
    ::close(fd);
}

void clearTemporaries(const QDir &folder, const QString &fileName) {
    const QString stem = fileName.isEmpty() ? QString() : stemOf(fileName);
    const QStringList candidates = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : candidates) {
        const QRegularExpressionMatch made = temporaryName().match(name);
        if (made.hasMatch() && (stem.isEmpty() || made.captured(1) == stem))
            removeIfLeft(folder.filePath(name));
    }
}

// A temporary of `target` beside it, created with the permissions a new file
// gets, or those of the file it replaces, and locked by this writer.
int createTemporary(const QString &target, QString *temporary) {
    const QFileInfo info(target);
    const QString prefix = info.absoluteDir().filePath(u'.' + stemOf(info.fileName()) + temporaryMark);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        const int fd = ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Locked, then seen still to be there: a clean-up that came in
        // between has removed it, and another name is tried.
        ::flock(fd, LOCK_EX);
        struct stat mine, named;
        if (::fstat(fd, &mine) != 0 || ::stat(encoded(name).constData(), &named) != 0 ||
            mine.st_ino != named.st_ino || mine.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        struct stat existing;
        if (::stat(encoded(target).constData(), &existing) == 0)
            ::fchmod(fd, existing.st_mode & 07777);
        *temporary = name;
        return fd;
    }
    errno = EEXIST;
    return -1;
}

// The folder's entry of the renamed file is made lasting too; a folder that
// cannot be synced leaves the file written all the same.
void syncFolder(const QString &path) {
    const int folder = ::open(encoded(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        synced(folder);
        ::close(folder);
    }
}

// Where the content goes: a symbolic link keeps pointing at the file it names.
QString finalPath(const QString &path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    return info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
}

// The content goes into a temporary beside the file, flushed and synced, and
// only then renamed over it.
bool writeAside(const QString &path, int fd, const QString &temporary,
                const std::function<bool(QIODevice &)> &produce, QString *reason) {
    const auto giveUp = [&](const QString &why) {
        ::unlink(encoded(temporary).constData());
        ::close(fd);
        return fail(reason, why);
    };
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return giveUp(notWritten);
    if (!produce(file)) {
        const QFileDevice::FileError error = file.error();
        return giveUp(error == QFileDevice::NoError ? notProduced : writeReason(error));
    }
    if (injected(Stage::Flush, path))
        return giveUp(noSpace);
    if (!file.flush())
        return giveUp(writeReason(file.error()));
    file.close();
    if (!synced(fd))
        return giveUp(notWritten);
    if (::rename(encoded(temporary).constData(), encoded(path).constData()) != 0)
        return giveUp(notReplaced);
    ::close(fd); // the lock ends here; what was written is on disk already
    syncFolder(path);
    return true;
}

} // namespace

bool write(const QString &path, const QByteArray &bytes, QString *reason) {
    return write(path, [&bytes](QIODevice &out) { return out.write(bytes) == bytes.size(); }, reason);
}

bool write(const QString &givenPath, const std::function<bool(QIODevice &)> &produce, QString *reason) {
    const QString path = finalPath(givenPath);
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return fail(reason, notAFile);
    clearTemporaries(target.absoluteDir(), target.fileName());
    if (injected(Stage::Open, path) || (target.exists() && !target.isWritable()))
        return fail(reason, openReason(path));
    QString temporary;
    const int fd = injected(Stage::CreateAside, path) ? -1 : createTemporary(path, &temporary);
    if (fd >= 0)
        return writeAside(path, fd, temporary, produce, reason);
    if (!target.isFile())
        return fail(reason, openReason(path));
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!produce(content))
        return fail(reason, notProduced);
    return writeInPlace(path, content.data(), reason);
}

Aside::Aside(const QString &path) : m_path(finalPath(path)) {
    const QFileInfo target(m_path);
    if (target.exists() && !target.isFile()) {
        m_reason = notAFile;
        return;
    }
    clearTemporaries(target.absoluteDir(), target.fileName());
    m_fd = createTemporary(m_path, &m_temporary);
    if (m_fd < 0) {
        m_temporary.clear();
        m_reason = openReason(m_path);
    }
}

Aside::~Aside() {
    if (m_fd >= 0) {
        ::unlink(encoded(m_temporary).constData());
        ::close(m_fd);
    }
}

bool Aside::commit(QString *reason) {
    if (m_fd < 0)
        return fail(reason, m_reason.isEmpty() ? notWritten : m_reason);
    if (!synced(m_fd))
        return fail(reason, notWritten);
    if (::rename(encoded(m_temporary).constData(), encoded(m_path).constData()) != 0)
        return fail(reason, notReplaced);
    ::close(m_fd);
    m_fd = -1;
    syncFolder(m_path);
    return true;
}

void removeLeftovers(const QString &programFolder) {
    const QDir folder(programFolder);
    clearTemporaries(folder, QString());
    for (const QString &inside : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden))
        clearTemporaries(QDir(folder.filePath(inside)), QString());
}

bool synced(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

InjectedFailure::InjectedFailure(Stage stage, QString pathEnding)
    : m_stage(stage), m_pathEnding(std::move(pathEnding)), m_outer(innermost()) {
    innermost() = this;
}

InjectedFailure::~InjectedFailure() { innermost() = m_outer; }

bool InjectedFailure::hits(Stage stage, const QString &path) const {
    return stage == m_stage && (m_pathEnding.isEmpty() || path.endsWith(m_pathEnding));
}

}
