// The matching of the search screens: a criterion is found in a field
// exactly when the field's text holds it with ASCII letters folded, a field
// always holds any non-blank piece of itself, and a search lists just the
// records with enough hits, sorted, each with its own line.
//
// Input: layout, field, start and length of a piece of that field, the
// length of a typed criterion, the criterion (UTF-8), then the record.
#include "fuzzcheck.h"
#include "scratcharchive.h"

#include "platform/text.h"
#include "search/searchmatch.h"
#include "storage/layouts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The rule the matcher keeps, over decoded texts.
bool holdsAsText(const QString &field, const QString &typed) {
    return !SearchMatch::fold(typed).isEmpty() && Text::asciiLower(field).contains(Text::asciiLower(typed));
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 5)
        return 0;
    struct Kind {
        const RecordLayout &layout;
        SearchMatch::LineFormat line;
    };
    const Kind kinds[] = {{Layouts::contratto(), SearchLines::contract},
                          {Layouts::cliente(), SearchLines::customer},
                          {Layouts::lavoro(), SearchLines::sheet}};
    const Kind &kind = kinds[data[0] % 3];
    const RecordLayout &layout = kind.layout;
    const int field = data[1] % layout.fieldCount();
    const int start = data[2], length = data[3];
    const size_t typedSize = std::min<size_t>(data[4], size - 5);
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data + 5), qsizetype(typedSize));
    QByteArray record(reinterpret_cast<const char *>(data + 5 + typedSize), qsizetype(size - 5 - typedSize));
    record = record.left(layout.recordSize());
    record.append(QByteArray(layout.recordSize() - record.size(), '\0'));
    const char *r = record.constData();

    const QByteArray folded = SearchMatch::fold(typed);
    FUZZ_EXPECT(folded.isEmpty() || !Text::trimmed(typed).isEmpty());
    for (char c : folded)
        FUZZ_EXPECT(!(c >= 'A' && c <= 'Z'));
    const QString text = layout.decodeField(r, field);
    FUZZ_EXPECT(SearchMatch::fieldHolds(layout, r, field, folded) == holdsAsText(text, typed));

    FUZZ_EXPECT(SearchMatch::fieldHolds(layout, r, field, SearchMatch::fold(text)) == !text.isEmpty());
    const QString piece = text.mid(start, length);
    if (!Text::trimmed(piece).isEmpty()) {
        FUZZ_EXPECT(SearchMatch::fieldHolds(layout, r, field, SearchMatch::fold(piece)));
        FUZZ_EXPECT(SearchMatch::fieldHolds(layout, r, field, SearchMatch::fold(Text::asciiUpper(piece))));
    }

    // The record, then one left blank, searched with the typed text and
    // the piece as the first two criteria.
    SearchMatch::Query query{&layout, {}, kind.line};
    for (int i = 0; i < 10; ++i)
        query.fields[size_t(i)] = (field + i) % layout.fieldCount();
    QStringList criteria(10);
    criteria[0] = typed;
    criteria[1] = piece;
    const int wanted = SearchMatch::required(criteria);
    FUZZ_EXPECT(wanted == int(!Text::trimmed(typed).isEmpty()) + int(!Text::trimmed(piece).isEmpty()));
    const int hits = int(SearchMatch::fieldHolds(layout, r, query.fields[0], folded)) +
                     int(SearchMatch::fieldHolds(layout, r, query.fields[1], SearchMatch::fold(piece)));

    const QString path = ScratchArchive::write("search.pro", record + QByteArray(layout.recordSize(), '\0'));
    if (path.isEmpty())
        return 0;
    const ListLines lines = SearchMatch::search(ArchiveFile(path, layout), query, criteria);
    const bool recordListed = hits >= wanted;
    const bool blankListed = wanted == 0;
    FUZZ_EXPECT(lines.size() == size_t(recordListed) + size_t(blankListed));
    for (const ListLine &line : lines) {
        FUZZ_EXPECT(line.position == 1 || line.position == 2);
        if (line.position == 1)
            FUZZ_EXPECT(line.text == kind.line(r));
    }
    if (lines.size() == 2) {
        const int order = lines[0].text.compare(lines[1].text, Qt::CaseInsensitive);
        FUZZ_EXPECT(order < 0 || (order == 0 && lines[0].position == 1));
    }
    return 0;
}
