#pragma once
// One archive of fixed-size records beside the executable. Every operation is
// one visit: open (creating the file when missing), lock, work, sync, close.
#include "platform/errors.h"
#include "recordlayout.h"

#include <QFile>
#include <QStringList>
#include <functional>

// The one error of the archives; its text is what the user is shown.
class ArchiveError : public Failure {
public:
    ArchiveError();                             // the archive message
    explicit ArchiveError(const QString &text); // a case the user can act on, told in full
    static const QString &message();
    // An overwrite at a position the archive no longer holds (it was put back
    // from a copy while a card showed a later record).
    static QString positionGone(qint64 position);
};

// An open archive for the length of one compound operation (count then read,
// count then append). Holds an advisory lock on the file while it lives, so
// that two running copies sharing the folder never interleave their writes.
class ArchiveVisit {
public:
    enum Mode { Reading, Writing };
    ArchiveVisit(const QString &path, int recordSize, Mode mode);
    ~ArchiveVisit();
    ArchiveVisit(const ArchiveVisit &) = delete;
    ArchiveVisit &operator=(const ArchiveVisit &) = delete;

    // Counted in 64 bits from the file size. Positions run from 1 to the
    // most records a file can hold; beyond that they are refused.
    qint64 count();
    QByteArray read(qint64 position);                    // 1-based
    QByteArray readAll();                                // whole records only
    QByteArray readBlock(qint64 first, int n);           // records first .. first + n - 1
    // Only a record that exists: never past the end, which would leave blank records.
    void overwrite(qint64 position, const QByteArray &record);
    qint64 append(const QByteArray &record);             // the new position
    // Whole records in one write, after the last whole one (an import):
    // the position of the first.
    qint64 appendAll(const QByteArray &records);
    void close();                                        // syncs what was written

    static qint64 maxRecords(int recordSize);

private:
    void seek(qint64 offset);
    void write(const QByteArray &record);

    QFile m_file;
    int m_recordSize;
    bool m_locked = false;
    bool m_written = false;
};

class ArchiveFile {
public:
    ArchiveFile(QString path, const RecordLayout &layout) : m_path(std::move(path)), m_layout(layout) {}

    const QString &path() const { return m_path; }
    const RecordLayout &layout() const { return m_layout; }

    // Each of these is one visit; all throw ArchiveError.
    void touch() const; // open or create, then close: an access test
    qint64 count() const;
    QStringList read(qint64 position) const;
    void overwrite(qint64 position, const QStringList &values) const;
    qint64 append(const QStringList &values) const;
    // Every record in file order; the callback gets the 1-based position too.
    void forEach(const std::function<void(qint64, const QStringList &)> &visit) const;
    // The same over the raw record bytes, read a block at a time so that a
    // large archive is never held whole: a list decodes only the fields it shows.
    void scan(const std::function<void(qint64, const char *)> &visit) const;
    // Save rule of the cards: overwrite at a position, or append when there is none.
    qint64 save(qint64 position, const QStringList &values) const;

    ArchiveVisit open(ArchiveVisit::Mode mode) const {
        return ArchiveVisit(m_path, m_layout.recordSize(), mode);
    }

private:
    QString m_path;
    const RecordLayout &m_layout;
};
