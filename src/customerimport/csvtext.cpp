#include "csvtext.h"

#include "platform/ansi.h"
#include "platform/errors.h"

#include <QStringDecoder>

namespace CsvText {

namespace {

const QByteArray kMark("\xEF\xBB\xBF");

bool blank(const QStringList &cells) {
    for (const QString &c : cells)
        if (!c.trimmed().isEmpty())
            return false;
    return true;
}

}

Encoding encodingOf(const QByteArray &bytes) {
    if (bytes.startsWith(kMark))
        return Encoding::Utf8WithMark;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? Encoding::Windows1252 : Encoding::Utf8;
}

QString decode(const QByteArray &bytes, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8WithMark:
        return QString::fromUtf8(bytes.constData() + kMark.size(), bytes.size() - kMark.size());
    case Encoding::Utf8:
        return QString::fromUtf8(bytes);
    case Encoding::Windows1252:
        break;
    }
    return Ansi::decode(bytes);
}

QChar separatorOf(const QString &text) {
    constexpr int kLines = 10;
    const QChar candidates[] = {u';', u'\t', u','};
    QChar best = candidates[0];
    int bestCount = 0;
    for (QChar c : candidates) {
        // Per line, outside quotes; the least over the lines read counts, so
        // a comma inside an address of one line does not win. Blank lines
        // do not count.
        int least = -1, here = 0, lines = 0;
        bool quoted = false, filled = false;
        const auto endLine = [&] {
            if (filled)
                least = least < 0 ? here : std::min(least, here);
            lines += filled;
            here = 0;
            filled = false;
        };
        for (qsizetype i = 0; i < text.size() && lines < kLines; ++i) {
            const QChar ch = text.at(i);
            if (ch == u'"')
                quoted = !quoted;
            else if (!quoted && ch == c)
                ++here;
            else if (!quoted && (ch == u'\n' || ch == u'\r'))
                endLine();
            filled = filled || !(ch.isSpace() || (!quoted && (ch == u'\n' || ch == u'\r')));
        }
        endLine();
        if (least > bestCount) {
            best = c;
            bestCount = least;
        }
    }
    return best;
}

// A reader of our own: orcus's CSV parser skips blanks and tabs after a
// closing quote (so a tab-separated file with quoted fields does not read),
// ends rows at LF only and leaves encodings and separators to the caller.
std::vector<SheetRow> parse(const QString &text, QChar separator) {
    std::vector<SheetRow> rows;
    QStringList cells;
    QString cell;
    int number = 0;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the field began with a quote
    const auto endCell = [&] {
        cells << cell;
        cell.clear();
        wasQuoted = false;
    };
    const auto endRow = [&] {
        endCell();
        ++number;
        if (!blank(cells))
            rows.push_back({number, cells});
        cells.clear();
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"')
                cell += c;
            else if (i + 1 < n && text.at(i + 1) == u'"')
                cell += text.at(++i);
            else
                quoted = false;
        } else if (c == u'"' && cell.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == separator) {
            endCell();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            endRow();
        } else {
            cell += c; // a quote inside an unquoted field is taken as it is
        }
    }
    if (quoted)
        throw Failure(QStringLiteral("alla riga %1 del file CSV un testo tra virgolette non \u00E8 chiuso")
                          .arg(number + 1));
    if (!cell.isEmpty() || !cells.isEmpty())
        endRow();
    return rows;
}

SheetTable read(const QByteArray &bytes) {
    const Encoding encoding = encodingOf(bytes);
    const QString text = decode(bytes, encoding);
    const QChar separator = separatorOf(text);
    SheetTable table;
    table.rows = parse(text, separator);
    const QString names[] = {QStringLiteral("UTF-8"), QStringLiteral("UTF-8 con BOM"),
                             QStringLiteral("Windows-1252")};
    const QString sep = separator == u'\t' ? QStringLiteral("tabulazione") : QString(separator);
    table.source = QStringLiteral("CSV %1, separatore %2").arg(names[int(encoding)], sep);
    return table;
}

}
