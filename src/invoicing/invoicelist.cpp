/*
 * Turns invoice archive records into list lines, sums and a footer, and leads from an invoice back
 * to its work sheet. fields() looks up the column indexes of Layouts::fattura() once, and line(),
 * build() and sheetOf() all index records with them, so the records they get must follow that
 * layout. build() scans the archive, lists every record with a number and adds its amounts to the
 * sums only when all three read. It then sorts the lines newest first, each keeping its archive
 * position. sheetPosition() searches the sheet archive through that archive's own layout.
 */
#include "invoicelist.h"

#include "forms/amount.h"
#include "platform/dates.h"
#include "platform/text.h"
#include "storage/invoicelayout.h"
#include "storage/layouts.h"

#include <algorithm>

namespace InvoiceList {

namespace {

// Column indexes into the invoice layout, found by field name.
struct Fields {
    int numero, data, numScheda, annoScheda, cliente, codice, imponibile, imposta, totale, nomeFile;
};
const Fields &fields() {
    const RecordLayout &l = Layouts::fattura();
    const auto at = [&l](const char *name) { return l.indexOf(QLatin1String(name)); };
    // Static, so the name lookups run on the first call only and every later call returns the same
    // indexes.
    static const Fields f{at("Numero"),  at("Data"),       at("NumScheda"), at("AnnoScheda"), at("Cliente"),
                          at("CodFiscPartitaIva"), at("Imponibile"), at("Imposta"), at("Totale"), at("NomeFile")};
    return f;
}

// left() cuts a longer text to `width`, then the padding goes on the left so amounts line up on
// the right: "1234,56" at width 10 becomes "   1234,56".
QString amount(const QString &text, int width) {
    return ListText::oneLine(text).left(width).rightJustified(width);
}

}

QString line(const RecordLayout &l, const char *r) {
    const Fields &f = fields();
    const auto field = [&](int i) { return ListText::oneLine(l.decodeField(r, i)); };
    // The sheet part appears only when the record has a sheet number; a year without a number
    // gives nothing.
    const QString sheet = field(f.numScheda).isEmpty()
                              ? QString()
                              : QStringLiteral("Scheda n. ") + field(f.numScheda) + u'/' + field(f.annoScheda);
    const QString head =
        QStringLiteral("N. ") + ListText::column(field(f.numero), 8) + QStringLiteral(" del ") +
        ListText::column(field(f.data), 10) + QStringLiteral("  ") + ListText::column(field(f.cliente), 28) +
        QStringLiteral("  Tot. \u20AC ") + amount(field(f.totale), 10) + QStringLiteral("  Imp. \u20AC ") +
        amount(field(f.imponibile), 10) + QStringLiteral("  IVA \u20AC ") + amount(field(f.imposta), 9) +
        QStringLiteral("  ") + ListText::column(field(f.codice), 16) + QStringLiteral("  ") + sheet;
    // The head is padded to printWidth, so the file name always starts at the same column and
    // printed() can cut it off by position.
    return ListText::column(head, printWidth) + QStringLiteral("  ") + field(f.nomeFile);
}

// Keeps the first printWidth characters, dropping the file name, then trims the padding that is
// left.
QString printed(const QString &line) { return line.left(printWidth).trimmed(); }

Listing build(const ArchiveFile &archive) {
    const RecordLayout &l = archive.layout();
    const Fields &f = fields();
    struct Entry {
        QDate date;
        ListLine line;
    };
    std::vector<Entry> entries;
    Amount::Sum taxable, vat, total;
    Listing listing;
    archive.scan([&](qint64 position, const char *r) {
        // A record with an empty number is not listed, not counted and not summed.
        if (l.decodeField(r, f.numero).isEmpty())
            return;
        entries.push_back({Dates::parse(l.decodeField(r, f.data)), {line(l, r), position}});
        // An invoice counts in the sums with all three amounts or not at all.
        const QString amounts[] = {l.decodeField(r, f.imponibile), l.decodeField(r, f.imposta),
                                   l.decodeField(r, f.totale)};
        // A record with an unreadable amount is still listed and counted; it only raises
        // `unreadable` and stays out of all three sums.
        if (std::all_of(std::begin(amounts), std::end(amounts), [](const QString &a) { return Amount::read(a).has_value(); })) {
            taxable.add(amounts[0]);
            vat.add(amounts[1]);
            total.add(amounts[2]);
        } else {
            ++listing.unreadable;
        }
    });
    // Newest first; an invoice whose date does not read goes to the end.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.date.isValid() != b.date.isValid())
            return a.date.isValid();
        if (a.date != b.date)
            return a.date > b.date;
        return a.line.position > b.line.position;
    });
    // This counts every listed invoice, including those left out of the sums.
    listing.count = int(entries.size());
    listing.lines.reserve(entries.size());
    for (Entry &e : entries)
        listing.lines.push_back(std::move(e.line));
    listing.taxable = taxable.total();
    listing.vat = vat.total();
    listing.total = total.total();
    return listing;
}

QString footer(const Listing &listing) {
    // The first arg() fills %1 with the count; the three strings then fill %2, %3 and %4.
    QString text = QStringLiteral("Fatture in elenco: %1     Imponibile \u20AC %2     IVA \u20AC %3     Totale \u20AC %4")
                       .arg(listing.count)
                       .arg(listing.taxable, listing.vat, listing.total);
    if (listing.unreadable == 1)
        text += QStringLiteral("     (esclusa 1 fattura con importi non leggibili)");
    else if (listing.unreadable > 1)
        text += QStringLiteral("     (escluse %1 fatture con importi non leggibili)").arg(listing.unreadable);
    return text;
}

SheetRef sheetOf(const ArchiveFile &archive, qint64 position) {
    // value() gives an empty string for an index past the end, so a short record yields an empty
    // number and year.
    const QStringList values = archive.read(position);
    return {values.value(fields().numScheda), values.value(fields().annoScheda)};
}

qint64 sheetPosition(const ArchiveFile &sheets, const QString &number) {
    const RecordLayout &l = sheets.layout();
    const int numScheda = l.indexOf(QStringLiteral("NumScheda"));
    const QString wanted = Text::trimmed(number);
    qint64 found = 0;
    // A blank number returns 0 before scanning, so it never matches a sheet whose number is blank.
    if (wanted.isEmpty())
        return 0;
    sheets.scan([&](qint64 position, const char *r) {
        // The scan cannot stop early: `!found` keeps the first match and ignores later ones.
        if (!found && l.decodeField(r, numScheda) == wanted)
            found = position;
    });
    return found;
}

}
