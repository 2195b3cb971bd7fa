/*
 * Reads and writes settings files made of sections and key=value lines, each access under a lock
 * on the file's folder, shared to read and exclusive to write. readContent loads a file of bounded
 * size, decodes it as UTF-8 when it starts with a byte-order mark and through Ansi otherwise, and
 * splits it into lines. Reads scan those lines; writes change them with setKey and write the whole
 * file back in the same encoding with CRLF ends. Before a write the day's backup copy is taken,
 * and a file that cannot be read is moved aside instead of written over.
 */
#include "inifile.h"

#include "dailybackup.h"

#include "ansi.h"
#include "errors.h"
#include "filelock.h"
#include "regularfile.h"
#include "text.h"
#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

namespace {

const QByteArray byteOrderMark = "\xEF\xBB\xBF";

// The lines of the file and how it is written: a file saved by an editor as
// UTF-8 starts with a byte-order mark and is written back the same way.
struct Content {
    QStringList lines;
    bool utf8 = false;
};

// The stateless decoder reports any invalid sequence through hasError() after the whole text is
// decoded; then the text falls back to Ansi.
QString decoded(const QByteArray &bytes, bool *utf8) {
    *utf8 = false;
    if (!bytes.startsWith(byteOrderMark))
        return Ansi::decode(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes.mid(byteOrderMark.size()));
    if (!decoder.hasError()) {
        *utf8 = true;
        return text;
    }
    // A mark before bytes that are not UTF-8 is only skipped.
    return Ansi::decode(bytes.mid(byteOrderMark.size()));
}

// A settings file holds a few kilobytes; one past this was not written by
// the program (a damaged or sparse file) and is never loaded whole.
constexpr qint64 largestRead = qint64(1) << 20;

enum class Found { Nothing, Content, Unreadable };

// Reads the file, at most `largestRead` bytes of it. A file that exists but
// cannot be read as settings says why in `why`.
Found readContent(const QString &path, Content *content, QString *why = nullptr) {
    const QFileInfo info(path);
    // A dangling link does not count as absent: it fails the isFile() test below and is reported
    // unreadable.
    if (!info.exists() && !info.isSymLink())
        return Found::Nothing;
    const auto unreadable = [why](const QString &reason) {
        if (why)
            *why = reason;
        return Found::Unreadable;
    };
    if (!info.isFile())
        return unreadable(QStringLiteral("al suo posto c'\u00E8 una cartella o un file di altro tipo"));
    if (info.size() > largestRead)
        return unreadable(QStringLiteral("\u00E8 troppo grande per un file di impostazioni"));
    QFile file(path);
    if (!RegularFile::open(file, QIODevice::ReadOnly))
        return unreadable(QStringLiteral("non pu\u00F2 essere aperto"));
    // Reading one byte past the limit tells a file that grew since the size check apart from one
    // exactly at the limit.
    const QByteArray bytes = file.read(largestRead + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable(QStringLiteral("la lettura non \u00E8 riuscita"));
    if (bytes.size() > largestRead) // it grew after the look at its size
        return unreadable(QStringLiteral("\u00E8 troppo grande per un file di impostazioni"));
    QString text = decoded(bytes, &content->utf8);
    // CRLF is replaced first, then lone CR, so "a\r\nb" gives two lines and not three.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    content->lines = text.split(u'\n');
    // A final line end leaves an empty last piece; dropping it keeps each rewrite from adding a
    // blank line.
    if (!content->lines.isEmpty() && content->lines.last().isEmpty())
        content->lines.removeLast();
    return Found::Content;
}

// A section header is a trimmed line starting with '[' that holds a ']'; the name is the trimmed
// text between them, and whatever follows ']' is ignored.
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
    // No '=' or an '=' in the first column is no key, and a line starting with ';' is a comment
    // even when it holds '='.
    if (eq <= 0 || line.trimmed().startsWith(u';'))
        return false;
    *name = line.left(eq).trimmed();
    *value = line.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Only a matching pair of double or single quotes is removed: "'x'" gives x, while "'x" stays as
// it is.
QString unquoted(const QString &value) {
    if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                              (value.startsWith(u'\'') && value.endsWith(u'\''))))
        return value.mid(1, value.size() - 2);
    return value;
}

// Replaces the first matching key of the first section with that name; otherwise inserts the entry
// after that section's last key, or appends a new section at the end.
void setKey(QStringList &lines, const QString &section, const QString &key, const QString &value) {
    const QString entry = key + u'=' + value;
    int sectionLine = -1, lastKeyLine = -1;
    bool inSection = false, done = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        QString name, current;
        if (isSection(lines[i], &name)) {
            // Only the first section with the name is searched; the search stops at the next
            // header, even one with the same name.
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
            // With "[A]", "x=1", "", "[B]", a new key of A goes in at index 2, after x=1 and
            // before the blank line.
            lines.insert(lastKeyLine + 1, entry);
        } else {
            // A blank line separates the new section from text above it, unless the file is empty
            // or already ends with a blank line.
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QString();
            lines << u'[' + section + u']' << entry;
        }
    }
}

} // namespace

// A missing file or key gives the fallback; a key present with an empty value gives the empty
// text.
QString IniFile::read(const QString &section, const QString &key, const QString &fallback) const {
    QList<bool> found;
    const QStringList values = readKeys(section, {key}, &found);
    // One key was asked for, so found holds exactly one flag.
    return found.first() ? values.first() : fallback;
}

// Keys not found come back as empty texts in their places.
QStringList IniFile::read(const QString &section, const QStringList &keys) const {
    QList<bool> found;
    return readKeys(section, keys, &found);
}

QStringList IniFile::readKeys(const QString &section, const QStringList &keys, QList<bool> *found) const {
    // values and found hold one place per key, in the order of keys, both starting empty or false.
    QStringList values(keys.size());
    found->fill(false, keys.size());
    // The shared lock stays held until the return, so no exclusive writer replaces the file while
    // it is read.
    const FolderLock lock(m_path, FileLock::Mode::Shared);
    Content content;
    QString why;
    switch (readContent(m_path, &content, &why)) {
    case Found::Nothing:
        return values;
    case Found::Unreadable:
        // The default in its place would be taken for the setting itself.
        throw Failure(QStringLiteral("Impossibile leggere il file %1: %2").arg(m_path, why));
    case Found::Content:
        break;
    }
    bool inSection = false;
    for (const QString &line : content.lines) {
        QString name, value;
        if (isSection(line, &name))
            inSection = sameName(name, section);
        else if (inSection && isKey(line, &name, &value))
            for (int i = 0; i < keys.size(); ++i)
                if (!found->at(i) && sameName(name, keys.at(i))) {
                    values[i] = unquoted(value);
                    (*found)[i] = true;
                }
    }
    return values;
}

void IniFile::write(const QString &section, const QString &key, const QString &value) const {
    write(section, Entries{{key, value}});
}

void IniFile::write(const QString &section, const Entries &entries) const {
    // The exclusive lock covers the read, the change and the write, so no other copy writes
    // between them.
    const FolderLock lock(m_path, FileLock::Mode::Exclusive);
    Content content;
    QString why;
    QString keptAside;
    const Found found = readContent(m_path, &content, &why);
    switch (found) {
    case Found::Content:
    case Found::Nothing:
        break;
    case Found::Unreadable:
        // Written over, every other setting in it would be lost for good.
        keptAside = DailyBackup::keepAside(m_path);
        if (keptAside.isEmpty())
            throw Failure(QStringLiteral("Impossibile scrivere il file %1: il file esistente non si pu\u00F2 "
                                         "leggere (%2) e non ha potuto essere spostato nella cartella %3")
                              .arg(m_path, why, DailyBackup::folder(m_path)));
        break;
    }
    for (const auto &[key, value] : entries)
        setKey(content.lines, Text::singleLine(section), Text::singleLine(key), Text::singleLine(value));

    // The mark is written back only for a file read as UTF-8; a new file and an Ansi file go
    // through Ansi::encode, which turns characters the code page lacks into plain letters or '?'.
    QByteArray bytes = content.utf8 ? byteOrderMark : QByteArray();
    for (const QString &line : content.lines)
        bytes += (content.utf8 ? line.toUtf8() : Ansi::encode(line)) + "\r\n";
    // Only a file that was read gets a daily copy: an absent one has nothing to copy, and one
    // moved aside already lies in the backup folder.
    if (found == Found::Content)
        DailyBackup::beforeWrite(m_path, bytes.size());
    QString reason;
    if (!WholeFile::write(m_path, bytes, &reason)) {
        // When the unreadable file cannot be put back in its place, the message tells where it
        // lies.
        if (!keptAside.isEmpty() && !DailyBackup::putBack(keptAside, m_path))
            reason += QStringLiteral("; il file che non si poteva leggere \u00E8 in %1").arg(keptAside);
        throw Failure(QStringLiteral("Impossibile scrivere il file %1: %2").arg(m_path, reason));
    }
    // Even though the write worked, a Failure tells the user that the old file was moved and only
    // the values just saved remain.
    if (!keptAside.isEmpty())
        throw Failure(QStringLiteral("Il file %1 non si poteva leggere (%2): \u00E8 stato spostato in %3 e al suo "
                                     "posto ne \u00E8 stato scritto uno nuovo con i soli valori appena salvati")
                          .arg(m_path, why, keptAside));
}
