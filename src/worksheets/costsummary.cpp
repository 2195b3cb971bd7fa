/*
 * Works out a cost statement. The period helpers turn the criteria screen's day list, month name
 * and year into a date text. verdict decides for each sheet whether it is filtered out, listed or
 * undatable. build scans the archive once, collecting each listed sheet's line with its record
 * position and adding its invoice total. Sheets that cannot be dated or summed, and a trailing
 * partial record, are counted in uncounted for uncountedMessage to report.
 */
#include "costsummary.h"

#include "sheetlines.h"

#include "forms/amount.h"
#include "platform/dates.h"
#include "platform/text.h"
#include "storage/archivefile.h"

#include <QFileInfo>
#include <algorithm>

namespace CostSummary {

namespace {
const char *const kMonths[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                               "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

// An empty filter never occurs. A filter made only of blanks can still score a hit, but
// filtersInUse does not count it, so it never causes a skip.
bool occurs(const QString &filter, const QString &field) {
    return !filter.isEmpty() && field.toLower().contains(filter.toLower());
}
}

bool isYear(const QString &text) {
    return text.size() == 4 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString listDay(const QString &text) {
    const QString t = Text::trimmed(text);
    // For example, " 7 " gives "07", while "007", "0", "32" and "a" all give an empty result.
    if (t.isEmpty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QString();
    const int day = t.toInt();
    return day >= 1 && day <= 31 ? QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) : QString();
}

int monthNumber(const QString &text) {
    const QString t = Text::trimmed(text).toLower();
    for (int i = 0; i < 12; ++i)
        if (t == QLatin1String(kMonths[i]))
            return i + 1;
    return 0;
}

QString periodDate(const QString &day, const QString &month, const QString &year) {
    const int m = monthNumber(month);
    if (m == 0)
        return QString();
    // Day and year are only trimmed, not checked. A day "07" and the month "Marzo" give "07/03/"
    // followed by the trimmed year.
    return Text::trimmed(day) + u'/' + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) + u'/' +
           Text::trimmed(year);
}

int filtersInUse(const Criteria &c) {
    return (Text::trimmed(c.customer).isEmpty() ? 0 : 1) + (Text::trimmed(c.serial).isEmpty() ? 0 : 1);
}

Verdict verdict(const SheetSummary &sheet, const Criteria &c) {
    // For example, with the customer filter "abc" in use and the serial blank, one filter is in
    // use. A sheet whose customer contains "ABC" scores one hit and goes on to the date test.
    const int hits = (occurs(c.customer, sheet.cliente) ? 1 : 0) + (occurs(c.serial, sheet.matricola) ? 1 : 0);
    if (hits < filtersInUse(c))
        return Verdict::Skipped;
    const QDate issued = Dates::parse(sheet.data);
    if (!issued.isValid())
        return Verdict::DateUnreadable;
    // Both ends of the period are included.
    return issued < c.start || issued > c.end ? Verdict::Skipped : Verdict::Listed;
}

// Each record goes through verdict; only Listed records add a line and an amount.
Statement build(const ArchiveFile &archive, const Criteria &c) {
    Statement s;
    Amount::Sum sum;
    try {
        archive.scan([&](qint64 position, const char *record) {
            const SheetSummary sheet = SheetSummary::fromRecord(record);
            switch (verdict(sheet, c)) {
            case Verdict::Skipped:
                return;
            case Verdict::DateUnreadable:
                ++s.uncounted;
                return;
            case Verdict::Listed:
                s.lines.push_back({SheetLines::line(sheet), position});
                // A sheet whose total cannot be added stays in the list but is counted as
                // uncounted.
                if (!sum.add(sheet.totFattura))
                    ++s.uncounted; // listed, so that it can be found and mended
            }
        });
        // A last record cut short by a broken copy cannot be read at all.
        if (QFileInfo(archive.path()).size() % archive.layout().recordSize() != 0)
            ++s.uncounted;
    } catch (const ArchiveError &) {
        // After a read error the lines gathered so far are still sorted and totalled.
        s.complete = false;
    }
    // stable_sort keeps archive order among lines whose text is equal, case ignored.
    std::stable_sort(s.lines.begin(), s.lines.end(), [](const ListLine &a, const ListLine &b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    s.total = sum.total();
    return s;
}

// Any count other than 1 uses the plural text.
QString uncountedMessage(int uncounted) {
    if (uncounted == 1)
        return QStringLiteral("Attenzione: una scheda non \u00E8 stata conteggiata nel totale perch\u00E9 la sua data "
                              "o il suo importo non risultano leggibili.\n\r\n\rControllare la scheda in archivio.");
    return QStringLiteral("Attenzione: %1 schede non sono state conteggiate nel totale perch\u00E9 la loro data o "
                          "il loro importo non risultano leggibili.\n\r\n\rControllare le schede in archivio.")
        .arg(uncounted);
}

}
