/*
 * Decodes only the eight fields a work sheet list shows and formats them as one list line. The
 * field indexes are looked up once by name in the work sheet layout and cached in a function-local
 * static. fromRecord then decodes just those indexes from the raw record bytes.
 */
#include "sheetlines.h"

#include "forms/listlines.h"
#include "storage/layouts.h"

namespace {

struct Fields {
    int numScheda, data, cliente, telCli, marca, matricola, totFattura, riconsegnato;
};
// The lambda runs once, on the first call; later calls return the cached indexes.
const Fields &fields() {
    static const Fields f = [] {
        const RecordLayout &l = Layouts::lavoro();
        const auto at = [&l](const char *name) { return l.indexOf(QLatin1String(name)); };
        return Fields{at("NumScheda"), at("Data"),      at("Cliente"),    at("TelCli"),
                      at("Marca"),     at("Matricola"), at("TotFattura"), at("Riconsegnato")};
    }();
    return f;
}

}

// The braced values must follow SheetSummary's member order: from numScheda through riconsegnato,
// which is the same order as in Fields.
SheetSummary SheetSummary::fromRecord(const char *record) {
    const RecordLayout &l = Layouts::lavoro();
    const Fields &f = fields();
    return {l.decodeField(record, f.numScheda), l.decodeField(record, f.data),
            l.decodeField(record, f.cliente),   l.decodeField(record, f.telCli),
            l.decodeField(record, f.marca),     l.decodeField(record, f.matricola),
            l.decodeField(record, f.totFattura), l.decodeField(record, f.riconsegnato)};
}

namespace SheetLines {

QString line(const SheetSummary &s) {
    // Only the amount is not padded to a column, so the lines stay aligned up to it.
    return QStringLiteral("Scheda n. ") + ListText::column(s.numScheda + QStringLiteral(" del ") + s.data, 24) +
           QStringLiteral("  ") + ListText::column(s.cliente, 30) + QStringLiteral("  Tel. ") +
           ListText::column(s.telCli, 14) + QStringLiteral("  ") + ListText::column(s.marca, 35) +
           QStringLiteral("  Tot. \u20AC ") + ListText::oneLine(s.totFattura);
}

// Any other value, empty included, counts as handed back.
bool notReturned(const SheetSummary &s) { return s.riconsegnato == Flag::no; }

}
