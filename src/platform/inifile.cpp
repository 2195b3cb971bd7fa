#include "inifile.h"

#include "ansi.h"
#include "errors.h"
#include "folderlock.h"
#include "text.h"
#include "wholefile.h"

#include <QFile>
#include <QStringList>

namespace {

QStringList readLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // A file saved by an editor as UTF-8 starts with a byte-order mark.
    QString text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : Ansi::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isSection(const QString &line, QString *name) {
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const auto close = t.indexOf(u']');
    if (close < 0)
        return false;
    *name = t.mid(1, close - 1).trimmed();
    return true;
}

bool isKey(const QString &line, QString *name, QString *value) {
    const auto eq = line.indexOf(u'=');
    if (eq <= 0 || line.trimmed().startsWith(u';'))
        return false;
    *name = line.left(eq).trimmed();
    *value = line.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString unquoted(const QString &value) {
    if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                              (value.startsWith(u'\'') && value.endsWith(u'\''))))
        return value.mid(1, value.size() - 2);
    return value;
}

void setKey(QStringList &lines, const QString &section, const QString &key, const QString &value) {
    const QString entry = key + u'=' + value;
    int sectionLine = -1, lastKeyLine = -1;
    bool inSection = false, done = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        QString name, current;
        if (isSection(lines[i], &name)) {
            if (inSection)
                break; // the section ended without the key
            inSection = sameName(name, section);
            if (inSection)
                sectionLine = lastKeyLine = i;
        } else if (inSection && isKey(lines[i], &name, &current)) {
            lastKeyLine = i;
            if (sameName(name, key)) {
                lines[i] = entry;
                done = true;
            }
        }
    }
    if (!done) {
        if (sectionLine >= 0) {
            lines.insert(lastKeyLine + 1, entry);
        } else {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QString();
            lines << u'[' + section + u']' << entry;
        }
    }
}

} // namespace

QString IniFile::read(const QString &section, const QString &key, const QString &fallback) const {
    const FolderLock lock(m_path, FolderLock::Shared);
    bool inSection = false;
    for (const QString &line : readLines(m_path)) {
        QString name, value;
        if (isSection(line, &name))
            inSection = sameName(name, section);
        else if (inSection && isKey(line, &name, &value) && sameName(name, key))
            return unquoted(value);
    }
    return fallback;
}

void IniFile::write(const QString &section, const QString &key, const QString &value) const {
    write(section, Entries{{key, value}});
}

void IniFile::write(const QString &section, const Entries &entries) const {
    const FolderLock lock(m_path, FolderLock::Exclusive);
    QStringList lines = readLines(m_path);
    for (const auto &[key, value] : entries)
        setKey(lines, Text::singleLine(section), Text::singleLine(key), Text::singleLine(value));

    QByteArray bytes;
    for (const QString &line : lines)
        bytes += Ansi::encode(line) + "\r\n";
    QString reason;
    if (!WholeFile::write(m_path, bytes, &reason))
        throw Failure(QStringLiteral("Impossibile scrivere il file %1: %2").arg(m_path, reason));
}
