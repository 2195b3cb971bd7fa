#include "wholefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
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

// The content goes into a temporary beside the file, named "<name>.XXXXXX";
// a process killed before the rename leaves it there. Writers of one file
// take turns under its lock, so a temporary of the file seen at the start of
// a write is a leftover. Only exactly that name is removed.
void removeLeftovers(const QString &path) {
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QRegularExpression made(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QStringList candidates = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : candidates)
        if (made.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

} // namespace

bool write(const QString &path, const QByteArray &bytes, QString *reason) {
    return write(path, [&bytes](QIODevice &out) { return out.write(bytes) == bytes.size(); }, reason);
}

bool write(const QString &path, const std::function<bool(QIODevice &)> &produce, QString *reason) {
    removeLeftovers(path);
    QSaveFile file(path);
    const bool asideRefused = injected(Stage::CreateAside, path);
    if (injected(Stage::Open, path) || asideRefused || !file.open(QIODevice::WriteOnly)) {
        const QFileInfo target(path);
        if (!target.isFile() || injected(Stage::Open, path))
            return fail(reason, openReason(path));
        QBuffer content;
        content.open(QIODevice::WriteOnly);
        if (!produce(content))
            return fail(reason, notProduced);
        return writeInPlace(path, content.data(), reason);
    }
    if (!produce(file)) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return fail(reason, error == QFileDevice::NoError ? notProduced : writeReason(error));
    }
    // QSaveFile::commit() puts the file in place even when its own last flush
    // fails, so everything is flushed and synced here, before the commit.
    if (injected(Stage::Flush, path)) {
        file.cancelWriting();
        return fail(reason, noSpace);
    }
    if (!file.flush()) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return fail(reason, writeReason(error));
    }
    if (!synced(file.handle())) {
        file.cancelWriting();
        return fail(reason, notWritten);
    }
    if (!file.commit())
        return fail(reason, notReplaced);
    return true;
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
