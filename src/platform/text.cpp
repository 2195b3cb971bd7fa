/*
 * Plain-text helpers that work on single UTF-16 code units: ends are trimmed at codes up to 32,
 * case is folded for ASCII letters only by an offset of 32 ('a' 97 to 'A' 65), and CR and LF are
 * dropped.
 */
#include "text.h"

namespace Text {

QString trimmed(const QString &s) {
    int begin = 0, end = int(s.size());
    while (begin < end && s.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 32)
        --end;
    // Nothing to trim: the input itself is returned.
    if (begin == 0 && end == s.size())
        return s;
    return s.mid(begin, end - begin);
}

QString asciiUpper(const QString &s) {
    QString out = s;
    for (QChar &c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

QString asciiLower(const QString &s) {
    QString out = s;
    for (QChar &c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

QString singleLine(const QString &s) {
    if (!s.contains(u'\r') && !s.contains(u'\n'))
        return s;
    QString out = s;
    out.remove(u'\r');
    out.remove(u'\n');
    return out;
}

}
