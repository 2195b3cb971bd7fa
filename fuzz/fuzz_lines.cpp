// The lines of the list screens: whatever a record holds, its line is one
// line, each field stands in its column, the lists of the customers and of
// the work sheets agree with the search lines built from the same record,
// and "Trova" always lands on a line that holds the text searched.
//
// Input: start and length of a piece of the first line to search for, then
// the record bytes, read as a record of each of the three layouts.
#include "fuzzcheck.h"

#include "customers/customerlines.h"
#include "forms/listlines.h"
#include "platform/dates.h"
#include "search/searchmatch.h"
#include "storage/layouts.h"
#include "worksheets/sheetlines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool noLineBreak(const QString &line) {
    for (QChar c : line)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == u'\u0085')
            return false;
    return true;
}

// The column at `at` of `line` shows the start of `field`, padded.
bool inColumn(const QString &line, int at, int width, const QString &field) {
    return line.mid(at, width) == field.left(width).leftJustified(width, u' ');
}

// A field as the lines show it.
QString field(const RecordLayout &layout, const char *record, const char *name) {
    return ListText::oneLine(layout.decodeField(record, layout.indexOf(QLatin1String(name))));
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 2)
        return 0;
    const int start = data[0], length = data[1];
    const int largest = std::max({Layouts::contratto().recordSize(), Layouts::cliente().recordSize(),
                                  Layouts::lavoro().recordSize()});
    QByteArray record(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    record = record.left(largest);
    record.append(QByteArray(largest - record.size(), '\0'));
    const char *r = record.constData();

    const RecordLayout &contratto = Layouts::contratto();
    const QString contract = SearchLines::contract(r);
    FUZZ_EXPECT(noLineBreak(contract));
    FUZZ_EXPECT(inColumn(contract, 0, 30, field(contratto, r, "Cliente")));
    FUZZ_EXPECT(contract.mid(30, 7) == QStringLiteral("  Tel. "));
    FUZZ_EXPECT(inColumn(contract, 37, 20, field(contratto, r, "TelCli")));
    FUZZ_EXPECT(inColumn(contract, 59, 25, field(contratto, r, "ComuneCli")));
    FUZZ_EXPECT(inColumn(contract, 86, 25, field(contratto, r, "Marca")));
    FUZZ_EXPECT(contract.mid(111) == QStringLiteral("  Contratto n. ") + field(contratto, r, "NumContratto") +
                                         QStringLiteral(" del ") + field(contratto, r, "Data"));

    const RecordLayout &cliente = Layouts::cliente();
    const CustomerSummary summary = CustomerSummary::fromRecord(r);
    const QString head = CustomerLines::head(summary);
    FUZZ_EXPECT(head.size() == 110);
    FUZZ_EXPECT(noLineBreak(head));
    FUZZ_EXPECT(inColumn(head, 0, 30, field(cliente, r, "Cliente")));
    FUZZ_EXPECT(inColumn(head, 37, 20, field(cliente, r, "Recapito")));
    FUZZ_EXPECT(inColumn(head, 59, 20, field(cliente, r, "Marca")));
    FUZZ_EXPECT(head.mid(79, 11) == QStringLiteral("  Matr. n. "));
    FUZZ_EXPECT(inColumn(head, 90, 20, field(cliente, r, "Matricola")));
    const QString schedule = CustomerLines::scheduleLine(summary);
    const QString recontact = CustomerLines::recontactLine(summary);
    const QString customer = SearchLines::customer(r);
    for (const QString &line : {schedule, recontact, customer}) {
        FUZZ_EXPECT(noLineBreak(line));
        FUZZ_EXPECT(line.startsWith(head));
    }
    FUZZ_EXPECT(schedule.mid(110) == QStringLiteral("  Scadenza: ") + field(cliente, r, "DataScade"));
    FUZZ_EXPECT(recontact.mid(110) == QStringLiteral("  ") + field(cliente, r, "Questioni"));
    FUZZ_EXPECT(customer.mid(110) == QStringLiteral("  ") + field(cliente, r, "Note"));

    // Due for notice on the due date itself whenever the notice days read.
    const QDate due = Dates::parse(summary.dataScade);
    bool daysRead = false;
    const int days = summary.preavviso.toInt(&daysRead);
    const bool readable = due.isValid() && daysRead && days >= 0;
    FUZZ_EXPECT(CustomerLines::dueForNotice(summary, due) == readable);
    if (readable) {
        FUZZ_EXPECT(CustomerLines::dueForNotice(summary, due.addDays(-days)));
        FUZZ_EXPECT(!CustomerLines::dueForNotice(summary, due.addDays(1)));
    }

    const RecordLayout &lavoro = Layouts::lavoro();
    const QString sheet = SheetLines::line(SheetSummary::fromRecord(r));
    FUZZ_EXPECT(noLineBreak(sheet));
    FUZZ_EXPECT(sheet == SearchLines::sheet(r));
    FUZZ_EXPECT(sheet.startsWith(QStringLiteral("Scheda n. ")));
    FUZZ_EXPECT(inColumn(sheet, 10, 24,
                         field(lavoro, r, "NumScheda") + QStringLiteral(" del ") + field(lavoro, r, "Data")));
    FUZZ_EXPECT(inColumn(sheet, 36, 30, field(lavoro, r, "Cliente")));
    FUZZ_EXPECT(inColumn(sheet, 73, 14, field(lavoro, r, "TelCli")));
    FUZZ_EXPECT(inColumn(sheet, 89, 35, field(lavoro, r, "Marca")));
    FUZZ_EXPECT(sheet.mid(124) == QStringLiteral("  Tot. \u20AC ") + field(lavoro, r, "TotFattura"));

    // "Trova" with a piece of the first line: the first click selects the
    // first line holding it, a second click the next one round.
    const ListLines lines{{contract, 1}, {customer, 2}, {sheet, 3}};
    const QString typed = contract.mid(start, length);
    const QString wanted = ListFind::fold(typed);
    int selected = -1;
    QString remembered;
    FUZZ_EXPECT(ListFind::next(lines, selected, typed, remembered));
    FUZZ_EXPECT(remembered == wanted);
    FUZZ_EXPECT(selected >= 0 && selected < 3);
    if (!wanted.isEmpty()) {
        FUZZ_EXPECT(selected == 0);
        FUZZ_EXPECT(ListFind::next(lines, selected, typed, remembered));
        FUZZ_EXPECT(ListFind::fold(lines[size_t(selected)].text).contains(wanted));
    }
    return 0;
}
