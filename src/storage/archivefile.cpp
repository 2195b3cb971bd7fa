/*
 * Keeps fixed-size records in one file. ArchiveVisit opens the file read-write, takes a shared or
 * exclusive advisory lock, and settles any undo journal left by an interrupted overwrite. It then
 * serves 1-based reads, overwrites and appends until close syncs what was written and unlocks.
 * ArchiveFile wraps each operation in a single visit and converts between field lists and record
 * bytes through its RecordLayout. Every failure is raised as ArchiveError, whose text is shown to
 * the user.
 */
#include "archivefile.h"

#include "platform/dailybackup.h"
#include "platform/filelock.h"
#include "platform/regularfile.h"
#include "platform/wholefile.h"
#include "undojournal.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <unistd.h>

// Without text, the error carries the general access message.
ArchiveError::ArchiveError() : Failure(message()) {}

ArchiveError::ArchiveError(const QString &text) : Failure(text) {}

QString ArchiveError::positionGone(qint64 position) {
    return QStringLiteral("Attenzione: la scheda non \u00E8 stata salvata, perch\u00E9 l'archivio \u00E8 stato "
                          "cambiato dopo che la scheda era stata letta e non contiene pi\u00F9 la scheda numero "
                          "%1.\n\r\n\rScorrere l'archivio per visualizzare le schede che contiene ora.")
        .arg(position);
}

// A function-local static: the text is built once, on first use, and the returned reference stays
// valid.
const QString &ArchiveError::message() {
    static const QString text = QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
    return text;
}

ArchiveVisit::ArchiveVisit(const QString &path, int recordSize, Mode mode)
    : m_file(path), m_recordSize(recordSize) {
    // Opened for reading and writing even to read: an archive that cannot be
    // written cannot be used at all.
    // Unbuffered: a record goes to the file in one call, when it is written.
    if (!RegularFile::open(m_file, QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw ArchiveError();
    // Readers share the lock; a writer holds it alone.
    const FileLock::Mode lockMode = mode == Writing ? FileLock::Mode::Exclusive : FileLock::Mode::Shared;
    if (!FileLock::acquire(m_file.handle(), lockMode)) {
        m_file.close();
        throw ArchiveError();
    }
    m_locked = true;
    // An overwrite cut short by a crash is undone before anyone reads the record.
    if (QFileInfo::exists(UndoJournal::pathFor(path))) {
        QString problem = ArchiveError::message();
        if (FileLock::acquire(m_file.handle(), FileLock::Mode::Exclusive)) {
            problem = UndoJournal::settle(m_file, m_recordSize);
            if (problem.isEmpty() && !FileLock::acquire(m_file.handle(), lockMode))
                problem = ArchiveError::message();
        }
        if (!problem.isEmpty()) {
            close();
            throw ArchiveError(problem);
        }
    }
    // The write to come: an overwrite's journal, or an appended record.
    if (mode == Writing)
        DailyBackup::beforeWrite(path, 2 * qint64(m_recordSize) + 64);
}

// close() throws when syncing fails, and a destructor must not throw, so the error is dropped
// here. Callers who need the error call close() themselves, as ArchiveFile does.
ArchiveVisit::~ArchiveVisit() {
    try {
        close();
    } catch (...) {
    }
}

// For example, 100-byte records allow about 9.2e16 of them. recordSize must be positive, or the
// division fails.
qint64 ArchiveVisit::maxRecords(int recordSize) {
    // Every byte offset of a record, its end included, fits in a file offset.
    return std::numeric_limits<qint64>::max() / recordSize;
}

qint64 ArchiveVisit::count() {
    // Taken from the open handle, under the lock, so an append counts what
    // the other copy has just written.
    const qint64 size = m_file.size();
    if (size < 0)
        throw ArchiveError();
    // Integer division ignores a trailing partial record: a 1050-byte file with 100-byte records
    // counts 10.
    return size / m_recordSize;
}

void ArchiveVisit::seek(qint64 offset) {
    if (!m_file.seek(offset))
        throw ArchiveError();
}

QByteArray ArchiveVisit::read(qint64 position) {
    // Checked against the current count, so a record gone since it was last counted is refused
    // instead of read short.
    if (position < 1 || position > count())
        throw ArchiveError();
    seek(qint64(position - 1) * m_recordSize);
    QByteArray record = m_file.read(m_recordSize);
    if (record.size() != m_recordSize)
        throw ArchiveError();
    return record;
}

// No range check of its own: scan calls it only within count, and a short read at the end throws.
QByteArray ArchiveVisit::readBlock(qint64 first, int n) {
    seek(qint64(first - 1) * m_recordSize);
    const qint64 bytes = qint64(n) * m_recordSize;
    QByteArray block = m_file.read(bytes);
    if (block.size() != bytes)
        throw ArchiveError();
    return block;
}

QByteArray ArchiveVisit::readAll() {
    const qint64 bytes = count() * m_recordSize;
    seek(0);
    QByteArray all = m_file.read(bytes);
    if (all.size() != bytes)
        throw ArchiveError();
    return all;
}

// Writes at the current offset, so a seek must come first. m_written makes close flush and sync.
void ArchiveVisit::write(const QByteArray &record) {
    if (record.size() != m_recordSize || m_file.write(record) != m_recordSize)
        throw ArchiveError();
    m_written = true;
}

// A position past the end gets the positionGone text the user can act on, not the general message.
// The steps run in order: read the old record, journal it, write the new one, and, when journaled,
// flush and sync. The journal is dropped only after that sync succeeds.
void ArchiveVisit::overwrite(qint64 position, const QByteArray &record) {
    if (position < 1)
        throw ArchiveError();
    if (position > count())
        throw ArchiveError(ArchiveError::positionGone(position));
    const qint64 offset = qint64(position - 1) * m_recordSize;
    const QByteArray old = read(position);
    const QString path = m_file.fileName();
    const bool journaled = UndoJournal::keep(path, position, old);
    try {
        seek(offset);
        write(record);
        if (journaled && !(m_file.flush() && WholeFile::synced(m_file.handle())))
            throw ArchiveError();
    } catch (const ArchiveError &) {
        if (journaled) {
            // Part of the new record may be in place: the old one goes back, and
            // the journal stays unless the file is seen to hold it.
            seek(offset);
            m_file.write(old);
            QByteArray now(m_recordSize, Qt::Uninitialized);
            // pread reads back at the absolute offset, apart from QFile's position. On a mismatch
            // the journal is kept for the next open to settle.
            if (::pread(m_file.handle(), now.data(), size_t(m_recordSize), off_t(offset)) == m_recordSize && now == old)
                UndoJournal::drop(path);
        }
        throw;
    }
    if (journaled)
        UndoJournal::drop(path);
}

// A 1050-byte file with 100-byte records counts 10, so the new record is written at offset 1000 as
// position 11, over the 50 stray bytes.
qint64 ArchiveVisit::append(const QByteArray &record) {
    // After the last whole record, over any partial bytes.
    const qint64 before = count();
    if (before >= maxRecords(m_recordSize))
        throw ArchiveError();
    const qint64 position = before + 1;
    seek(qint64(position - 1) * m_recordSize);
    write(record);
    return position;
}

qint64 ArchiveVisit::appendAll(const QByteArray &records) {
    const qint64 n = records.size() / m_recordSize;
    const qint64 before = count();
    // The limit is tested as before > max − n, so the sum cannot overflow. An empty or ragged
    // block is refused before anything is written.
    if (n == 0 || records.size() % m_recordSize != 0 || before > maxRecords(m_recordSize) - n)
        throw ArchiveError();
    seek(before * m_recordSize);
    m_written = true; // what reached the file is synced on closing, even after a failure
    if (m_file.write(records) != records.size())
        throw ArchiveError();
    return before + 1;
}

// The lock is released and the file closed even when the sync fails, and the error is thrown only
// afterwards. A second call returns at once.
void ArchiveVisit::close() {
    if (!m_file.isOpen())
        return;
    bool ok = true;
    if (m_written)
        ok = m_file.flush() && WholeFile::synced(m_file.handle());
    if (m_locked)
        FileLock::release(m_file.handle());
    m_locked = false;
    m_file.close();
    if (!ok)
        throw ArchiveError();
}

// The temporary visit is closed explicitly, so a close error reaches the caller instead of being
// dropped by the destructor.
void ArchiveFile::touch() const { open(ArchiveVisit::Reading).close(); }

qint64 ArchiveFile::count() const {
    ArchiveVisit visit = open(ArchiveVisit::Reading);
    const qint64 n = visit.count();
    visit.close();
    return n;
}

QStringList ArchiveFile::read(qint64 position) const {
    ArchiveVisit visit = open(ArchiveVisit::Reading);
    const QByteArray record = visit.read(position);
    visit.close();
    // Decoded after the visit closes, so the lock is held only while the bytes are read.
    return m_layout.decode(record.constData());
}

void ArchiveFile::overwrite(qint64 position, const QStringList &values) const {
    ArchiveVisit visit = open(ArchiveVisit::Writing);
    visit.overwrite(position, m_layout.encode(values));
    visit.close();
}

qint64 ArchiveFile::append(const QStringList &values) const {
    ArchiveVisit visit = open(ArchiveVisit::Writing);
    const qint64 position = visit.append(m_layout.encode(values));
    visit.close();
    return position;
}

// Any position of 0 or below appends, returning the new position; a positive one is overwritten
// and returned as given.
qint64 ArchiveFile::save(qint64 position, const QStringList &values) const {
    if (position > 0) {
        overwrite(position, values);
        return position;
    }
    return append(values);
}

void ArchiveFile::forEach(const std::function<void(qint64, const QStringList &)> &visitRecord) const {
    scan([&](qint64 position, const char *record) { visitRecord(position, m_layout.decode(record)); });
}

void ArchiveFile::scan(const std::function<void(qint64, const char *)> &visitRecord) const {
    // With 600 records, the blocks hold 256, 256 and 88 records.
    constexpr qint64 block = 256; // records read at once
    ArchiveVisit visit = open(ArchiveVisit::Reading);
    const qint64 total = visit.count();
    const int size = m_layout.recordSize();
    for (qint64 first = 1; first <= total; first += block) {
        const int n = int(std::min(block, total - first + 1));
        const QByteArray bytes = visit.readBlock(first, n);
        for (int i = 0; i < n; ++i)
            visitRecord(first + i, bytes.constData() + qint64(i) * size);
    }
    visit.close();
}
