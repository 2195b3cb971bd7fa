#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// An INI file read and written the way the platform's profile functions do:
// section and key names match without regard to letter case, a missing file,
// section or key reads as the default, and a write keeps every other line.
// The file is in the 8-bit code page with CRLF line ends (one saved as UTF-8
// with a byte-order mark is read and written back as such); a write replaces the whole file
// atomically and is on disk when it returns. A read-change-write holds the
// folder's lock, so two running copies never lose each other's keys.
class IniFile {
public:
    using Entries = QList<QPair<QString, QString>>; // key, value

    explicit IniFile(QString path) : m_path(std::move(path)) {}

    QString read(const QString &section, const QString &key, const QString &fallback = QString()) const;
    // Several keys of one section in one read, each value in the order asked
    // (empty for a key that is missing).
    QStringList read(const QString &section, const QStringList &keys) const;
    // A value never carries a line break into the file: CR and LF are dropped.
    // Throws Failure, naming the file and the reason, when it cannot be written.
    // An existing file that cannot be read (a folder in its place, a file that
    // will not open or read, one past 1 MiB) is first moved into the backup
    // folder (DailyBackup::keepAside), then the new file is written with the
    // keys given and Failure tells the user where the old one went; when it
    // cannot be moved, nothing is written. A read of such a file never loads
    // it whole and throws Failure, naming the file and the reason.
    void write(const QString &section, const QString &key, const QString &value) const;
    // Several keys of one section in one read-change-write, in the order given.
    void write(const QString &section, const Entries &entries) const;

    const QString &path() const { return m_path; }

private:
    QStringList readKeys(const QString &section, const QStringList &keys, QList<bool> *found) const;

    QString m_path;
};
