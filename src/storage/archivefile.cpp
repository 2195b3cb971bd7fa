#include "archivefile.h"

#include <limits>
#include <sys/file.h>
#include <unistd.h>

ArchiveError::ArchiveError() : Failure(message()) {}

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
    if (!m_file.open(QIODevice::ReadWrite))
        throw ArchiveError();
    int rc;
    do {
        rc = ::flock(m_file.handle(), mode == Writing ? LOCK_EX : LOCK_SH);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        m_file.close();
        throw ArchiveError();
    }
    m_locked = true;
}

ArchiveVisit::~ArchiveVisit() {
    try {
        close();
    } catch (...) {
    }
}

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
    return size / m_recordSize;
}

void ArchiveVisit::seek(qint64 offset) {
    if (!m_file.seek(offset))
        throw ArchiveError();
}

QByteArray ArchiveVisit::read(qint64 position) {
    if (position < 1 || position > count())
        throw ArchiveError();
    seek(qint64(position - 1) * m_recordSize);
    QByteArray record = m_file.read(m_recordSize);
    if (record.size() != m_recordSize)
        throw ArchiveError();
    return record;
}

QByteArray ArchiveVisit::readAll() {
    const qint64 bytes = count() * m_recordSize;
    seek(0);
    QByteArray all = m_file.read(bytes);
    if (all.size() != bytes)
        throw ArchiveError();
    return all;
}

void ArchiveVisit::write(const QByteArray &record) {
    if (record.size() != m_recordSize || m_file.write(record) != m_recordSize)
        throw ArchiveError();
    m_written = true;
}

void ArchiveVisit::overwrite(qint64 position, const QByteArray &record) {
    if (position < 1 || position > maxRecords(m_recordSize))
        throw ArchiveError();
    seek(qint64(position - 1) * m_recordSize);
    write(record);
}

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

void ArchiveVisit::close() {
    if (!m_file.isOpen())
        return;
    bool ok = true;
    if (m_written)
        ok = m_file.flush() && ::fsync(m_file.handle()) == 0;
    if (m_locked)
        ::flock(m_file.handle(), LOCK_UN);
    m_locked = false;
    m_file.close();
    if (!ok)
        throw ArchiveError();
}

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

qint64 ArchiveFile::save(qint64 position, const QStringList &values) const {
    if (position > 0) {
        overwrite(position, values);
        return position;
    }
    return append(values);
}

void ArchiveFile::forEach(const std::function<void(qint64, const QStringList &)> &visitRecord) const {
    ArchiveVisit visit = open(ArchiveVisit::Reading);
    const QByteArray all = visit.readAll();
    visit.close();
    const int size = m_layout.recordSize();
    for (qint64 i = 0; i * size < all.size(); ++i)
        visitRecord(i + 1, m_layout.decode(all.constData() + qint64(i) * size));
}
