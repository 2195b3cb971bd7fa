#include "ansi.h"

#include <array>
#include <utility>

namespace {

// 0x80..0x9F of Windows-1252; the rest of the page equals Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct Tables {
    std::array<char16_t, 256> toUnicode{};
    Tables() {
        for (int b = 0; b < 256; ++b)
            toUnicode[b] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
    }
};

const Tables &tables() {
    static const Tables t;
    return t;
}

} // namespace

namespace Ansi {

QString decode(const char *bytes, int length) {
    const auto &map = tables().toUnicode;
    QString out(length, Qt::Uninitialized);
    QChar *dst = out.data();
    for (int i = 0; i < length; ++i)
        dst[i] = QChar(map[static_cast<unsigned char>(bytes[i])]);
    return out;
}

namespace {

constexpr int kNone = -1;

int pageByte(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u < 0x100))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return kNone;
}

// Letters with a stroke or bar have no decomposition to their plain letter.
constexpr std::pair<char16_t, char> kPlain[] = {
    {0x0110, 'D'}, {0x0111, 'd'}, {0x0126, 'H'}, {0x0127, 'h'}, {0x0131, 'i'}, {0x013F, 'L'},
    {0x0140, 'l'}, {0x0141, 'L'}, {0x0142, 'l'}, {0x014A, 'N'}, {0x014B, 'n'}, {0x0166, 'T'},
    {0x0167, 't'}, {0x017F, 's'}, {0x0180, 'b'}, {0x0189, 'D'}, {0x0197, 'I'}, {0x019A, 'l'},
    {0x01B5, 'Z'}, {0x01B6, 'z'}, {0x01E4, 'G'}, {0x01E5, 'g'}};

// The byte of the character, or of its plain letter (the base of its
// canonical decomposition: "\u014D" is "o" with a macron); kNone when it has none.
int plainByte(char16_t u) {
    if (const int b = pageByte(u); b != kNone)
        return b;
    for (const auto &[letter, plain] : kPlain)
        if (letter == u)
            return plain;
    const QChar c(u);
    if (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (!parts.isEmpty() && parts.at(0).unicode() != u)
            return plainByte(parts.at(0).unicode());
    }
    return kNone;
}

// Below U+0300 there is nothing to compose: the common case skips the work.
QString composed(const QString &text) {
    for (QChar c : text)
        if (c.unicode() >= 0x300)
            return text.normalized(QString::NormalizationForm_C);
    return text;
}

// Walks the characters of `text` as encode() keeps them: `f(byte, i, units)`
// for each, kNone as the byte where only '?' can stand.
template <class F>
void eachCharacter(const QString &text, F f) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the 16-bit plane (an emoji) is two UTF-16 units
        // but one character.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            f(kNone, i, 2);
            ++i;
        } else {
            f(plainByte(text.at(i).unicode()), i, 1);
        }
    }
}

} // namespace

char encodeChar(QChar c) {
    const int b = plainByte(c.unicode());
    return b == kNone ? '?' : char(b);
}

QByteArray encode(const QString &text) {
    const QString t = composed(text);
    QByteArray out;
    out.reserve(t.size());
    eachCharacter(t, [&](int b, qsizetype, int) { out += b == kNone ? '?' : char(b); });
    return out;
}

QStringList unstorable(const QString &text) {
    const QString t = composed(text);
    QStringList lost;
    eachCharacter(t, [&](int b, qsizetype i, int units) {
        const QString character = t.mid(i, units);
        if (b == kNone && !lost.contains(character))
            lost << character;
    });
    return lost;
}

} // namespace Ansi
