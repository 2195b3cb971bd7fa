#pragma once
#include <QString>

// An INI file read and written the way the platform's profile functions do:
// section and key names match without regard to letter case, a missing file,
// section or key reads as the default, and a write keeps every other line.
// The file is in the 8-bit code page with CRLF line ends; a write replaces
// the whole file atomically and is on disk when it returns.
class IniFile {
public:
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    QString read(const QString &section, const QString &key, const QString &fallback = QString()) const;
    // Throws std::runtime_error when the file cannot be written.
    void write(const QString &section, const QString &key, const QString &value) const;

    const QString &path() const { return m_path; }

private:
    QString m_path;
};
