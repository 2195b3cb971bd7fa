/*
 * Matches typed criteria against the raw code-page bytes of each record, and turns only the
 * matching records into sorted result lines. fold() converts each criterion once. search() scans
 * the archive and, for each record, counts the criteria whose fields contain their folded text,
 * using fieldHolds(), which compares in place without decoding. The SearchLines formatters decode
 * only the fields a result line shows.
 */
#include "searchmatch.h"

#include "platform/ansi.h"
#include "platform/text.h"
#include "storage/efficiencylayout.h"
#include "storage/invoicelayout.h"
#include "storage/layouts.h"

#include <algorithm>
#include <cstring>

namespace {

// Folds only ASCII A to Z. Accented letters and every other code-page byte must match exactly, so
// "È" does not match "è".
inline unsigned char lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
inline bool blank(unsigned char c) { return c <= 32; }

// Field `i` of a record as its bytes, trimmed like a decoded field.
void fieldBytes(const RecordLayout &layout, const char *record, int i, const char *&begin, const char *&end) {
    // The length byte is capped at the layout's maxLength, so a damaged length never reads past
    // the field's room.
    const unsigned char *at = reinterpret_cast<const unsigned char *>(record + layout.offset(i));
    const int length = std::min<int>(at[0], layout.field(i).maxLength);
    begin = reinterpret_cast<const char *>(at + 1);
    end = begin + length;
    while (begin < end && blank(static_cast<unsigned char>(*begin)))
        ++begin;
    while (end > begin && blank(static_cast<unsigned char>(end[-1])))
        --end;
}

// Decoding is left to the layout; it is used only for the fields that a result line shows.
QString field(const RecordLayout &layout, const char *record, int i) { return layout.decodeField(record, i); }

}

namespace SearchMatch {

QByteArray fold(const QString &typed) {
    // A blank criterion folds to empty, so fieldHolds rejects it, and required() does not count it
    // either.
    if (Text::trimmed(typed).isEmpty())
        return {};
    QByteArray bytes = Ansi::encode(typed);
    // When encoding changed the number of '?' characters, the criterion folds to empty. required()
    // still counts it, so the search then finds no record.
    if (bytes.count('?') != typed.count(u'?'))
        return {};
    for (char &c : bytes)
        c = char(lower(static_cast<unsigned char>(c)));
    return bytes;
}

int required(const QStringList &typed) {
    return int(std::count_if(typed.begin(), typed.end(), [](const QString &t) { return !Text::trimmed(t).isEmpty(); }));
}

bool fieldHolds(const RecordLayout &layout, const char *record, int i, const QByteArray &folded) {
    if (folded.isEmpty())
        return false;
    const char *begin, *end;
    fieldBytes(layout, record, i, begin, end);
    const qsizetype n = folded.size();
    const unsigned char first = static_cast<unsigned char>(folded[0]);
    // The scan stops when fewer than n bytes remain, so p[k] never reads past the trimmed field.
    // "ros" is found in "Rossi" at p == begin once k reaches 3. A criterion's blanks are kept, so
    // " ros" cannot match a field that begins with Rossi after trimming.
    for (const char *p = begin; end - p >= n; ++p) {
        if (lower(static_cast<unsigned char>(*p)) != first)
            continue;
        qsizetype k = 1;
        while (k < n && lower(static_cast<unsigned char>(p[k])) == static_cast<unsigned char>(folded[k]))
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

void sortLines(ListLines &lines) {
    // A stable sort, so lines equal without regard to case keep file order.
    std::stable_sort(lines.begin(), lines.end(), [](const ListLine &a, const ListLine &b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
}

ListLines search(const ArchiveFile &archive, const Query &query, const QStringList &typed) {
    // Criteria past the tenth are ignored. Missing ones stay empty and never score.
    std::array<QByteArray, 10> folded;
    for (int i = 0; i < 10 && i < typed.size(); ++i)
        folded[size_t(i)] = fold(typed[i]);
    const int wanted = required(typed);
    ListLines lines;
    archive.scan([&](qint64 position, const char *record) {
        int hits = 0;
        // Stops as soon as hits reach wanted. With every criterion blank, wanted is 0 and every
        // record is listed. With two criteria given, a record matching only one gets 1 hit and is
        // left out.
        for (size_t i = 0; i < folded.size() && hits < wanted; ++i)
            if (fieldHolds(*query.layout, record, query.fields[i], folded[i]))
                ++hits;
        if (hits >= wanted)
            lines.push_back({query.line(record), position});
    });
    sortLines(lines);
    return lines;
}

}

namespace SearchLines {

using ListText::column;
using ListText::oneLine;

// Field indexes are looked up on the first call and kept in a static, so later lines need no name
// lookups. The contract number and date go through oneLine with no width, closing the line.
QString contract(const char *r) {
    const RecordLayout &l = Layouts::contratto();
    static const struct {
        int Cliente, ComuneCli, Data, Marca, NumContratto, TelCli;
    } f = {l.indexOf(QStringLiteral("Cliente")),      l.indexOf(QStringLiteral("ComuneCli")),
           l.indexOf(QStringLiteral("Data")),         l.indexOf(QStringLiteral("Marca")),
           l.indexOf(QStringLiteral("NumContratto")), l.indexOf(QStringLiteral("TelCli"))};
    return column(field(l, r, f.Cliente), 30) + QStringLiteral("  Tel. ") + column(field(l, r, f.TelCli), 20) +
           QStringLiteral("  ") + column(field(l, r, f.ComuneCli), 25) + QStringLiteral("  ") +
           column(field(l, r, f.Marca), 25) + QStringLiteral("  Contratto n. ") + oneLine(field(l, r, f.NumContratto)) +
           QStringLiteral(" del ") + oneLine(field(l, r, f.Data));
}

// Recapito is shown as the telephone, and the note closes the line without a width.
QString customer(const char *r) {
    const RecordLayout &l = Layouts::cliente();
    static const struct {
        int Cliente, Marca, Matricola, Note, Recapito;
    } f = {l.indexOf(QStringLiteral("Cliente")), l.indexOf(QStringLiteral("Marca")),
           l.indexOf(QStringLiteral("Matricola")), l.indexOf(QStringLiteral("Note")),
           l.indexOf(QStringLiteral("Recapito"))};
    return column(field(l, r, f.Cliente), 30) + QStringLiteral("  Tel. ") + column(field(l, r, f.Recapito), 20) +
           QStringLiteral("  ") + column(field(l, r, f.Marca), 20) + QStringLiteral("  Matr. n. ") +
           column(field(l, r, f.Matricola), 20) + QStringLiteral("  ") + oneLine(field(l, r, f.Note));
}

// Number and date share one 24-wide column, so their combined text is what gets sized.
QString sheet(const char *r) {
    const RecordLayout &l = Layouts::lavoro();
    static const struct {
        int Cliente, Data, Marca, NumScheda, TelCli, TotFattura;
    } f = {l.indexOf(QStringLiteral("Cliente")), l.indexOf(QStringLiteral("Data")),
           l.indexOf(QStringLiteral("Marca")),   l.indexOf(QStringLiteral("NumScheda")),
           l.indexOf(QStringLiteral("TelCli")),  l.indexOf(QStringLiteral("TotFattura"))};
    return QStringLiteral("Scheda n. ") +
           column(field(l, r, f.NumScheda) + QStringLiteral(" del ") + field(l, r, f.Data), 24) + QStringLiteral("  ") +
           column(field(l, r, f.Cliente), 30) + QStringLiteral("  Tel. ") + column(field(l, r, f.TelCli), 14) +
           QStringLiteral("  ") + column(field(l, r, f.Marca), 35) + QStringLiteral("  Tot. \u20AC ") +
           oneLine(field(l, r, f.TotFattura));
}

// Address and town share one 40-wide column, joined with a comma.
QString report(const char *r) {
    const RecordLayout &l = Layouts::rapporto();
    static const struct {
        int Responsabile, Indirizzo, Comune, Marca, Matricola, DataControllo;
    } f = {l.indexOf(QStringLiteral("Responsabile")), l.indexOf(QStringLiteral("Indirizzo")),
           l.indexOf(QStringLiteral("Comune")),       l.indexOf(QStringLiteral("Marca")),
           l.indexOf(QStringLiteral("Matricola")),    l.indexOf(QStringLiteral("DataControllo"))};
    return column(field(l, r, f.Responsabile), 30) + QStringLiteral("  ") +
           column(field(l, r, f.Indirizzo) + QStringLiteral(", ") + field(l, r, f.Comune), 40) + QStringLiteral("  ") +
           column(field(l, r, f.Marca), 20) + QStringLiteral("  Matr. n. ") + column(field(l, r, f.Matricola), 20) +
           QStringLiteral("  Controllo del ") + oneLine(field(l, r, f.DataControllo));
}

// The work-sheet number and year are joined with "/"; only the year passes through oneLine.
QString invoice(const char *r) {
    const RecordLayout &l = Layouts::fattura();
    static const struct {
        int Numero, Data, Cliente, Totale, NumScheda, AnnoScheda;
    } f = {l.indexOf(QStringLiteral("Numero")),  l.indexOf(QStringLiteral("Data")),
           l.indexOf(QStringLiteral("Cliente")), l.indexOf(QStringLiteral("Totale")),
           l.indexOf(QStringLiteral("NumScheda")), l.indexOf(QStringLiteral("AnnoScheda"))};
    return QStringLiteral("Fattura n. ") +
           column(field(l, r, f.Numero) + QStringLiteral(" del ") + field(l, r, f.Data), 24) + QStringLiteral("  ") +
           column(field(l, r, f.Cliente), 30) + QStringLiteral("  Tot. \u20AC ") + column(field(l, r, f.Totale), 12) +
           QStringLiteral("  Scheda n. ") + field(l, r, f.NumScheda) + u'/' + oneLine(field(l, r, f.AnnoScheda));
}

}
