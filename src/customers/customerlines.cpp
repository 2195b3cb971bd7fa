/*
 * Decodes the few fields a customer list needs from a raw record, then builds the list lines and
 * the due tests for the schedule and the call-back list. The layout is searched for the field
 * indexes once, on the first decode; after that, fromRecord decodes only those eight fields. `due`
 * reads the due date and the notice days, and both dueForNotice and the schedule's count of
 * unreadable records depend on it.
 */
#include "customerlines.h"

#include "forms/listlines.h"
#include "platform/dates.h"
#include "storage/layouts.h"

namespace {

// Field indexes of TSchedaCliente, looked up once.
struct Fields {
    int cliente, recapito, marca, matricola, dataScade, preavviso, questioni, ricontatta;
};
// The lambda runs once, on the first call, and every later call reuses the same indexes.
const Fields &fields() {
    static const Fields f = [] {
        const RecordLayout &l = Layouts::cliente();
        const auto at = [&l](const char *name) { return l.indexOf(QLatin1String(name)); };
        return Fields{at("Cliente"),   at("Recapito"),  at("Marca"),     at("Matricola"),
                      at("DataScade"), at("Preavviso"), at("Questioni"), at("Ricontatta")};
    }();
    return f;
}

}

CustomerSummary CustomerSummary::fromRecord(const char *record) {
    const RecordLayout &l = Layouts::cliente();
    const Fields &f = fields();
    return {l.decodeField(record, f.cliente),   l.decodeField(record, f.recapito),
            l.decodeField(record, f.marca),     l.decodeField(record, f.matricola),
            l.decodeField(record, f.dataScade), l.decodeField(record, f.preavviso),
            l.decodeField(record, f.questioni), l.decodeField(record, f.ricontatta)};
}

namespace CustomerLines {

QString head(const CustomerSummary &c) {
    return ListText::column(c.cliente, 30) + QStringLiteral("  Tel. ") + ListText::column(c.recapito, 20) +
           QStringLiteral("  ") + ListText::column(c.marca, 20) + QStringLiteral("  Matr. n. ") +
           ListText::column(c.matricola, 20);
}

QString scheduleLine(const CustomerSummary &c) { return head(c) + QStringLiteral("  Scadenza: ") + ListText::oneLine(c.dataScade); }

QString recontactLine(const CustomerSummary &c) { return head(c) + QStringLiteral("  ") + ListText::oneLine(c.questioni); }

// `date` and `noticeDays` are written even when the result is false. A negative number of notice
// days counts as unreadable, just like a date that cannot be parsed.
bool due(const CustomerSummary &c, QDate &date, int &noticeDays) {
    date = Dates::parse(c.dataScade);
    bool ok = false;
    noticeDays = c.preavviso.toInt(&ok);
    return date.isValid() && ok && noticeDays >= 0;
}

bool dueForNotice(const CustomerSummary &c, const QDate &today) {
    QDate date;
    int notice = 0;
    // Example: a due date of 20/05 with 10 notice days is due from 10/05 to 20/05, both days
    // included. On 09/05 or 21/05 the record is not listed.
    return due(c, date, notice) && date.addDays(-notice) <= today && today <= date;
}

bool toRecontact(const CustomerSummary &c) { return c.ricontatta == Flag::yes; }

QString unreadableMessage(int leftOut) {
    // A count of exactly 1 gets the singular wording; every other count gets the plural with the
    // number filled in.
    if (leftOut == 1)
        return QStringLiteral("Attenzione: un impianto non \u00E8 stato considerato nello scadenzario perch\u00E9 la "
                              "sua data di scadenza o i suoi giorni di preavviso non risultano leggibili.\n\r\n\r"
                              "Controllare la scheda in archivio.");
    return QStringLiteral("Attenzione: %1 impianti non sono stati considerati nello scadenzario perch\u00E9 la loro "
                          "data di scadenza o i loro giorni di preavviso non risultano leggibili.\n\r\n\r"
                          "Controllare le schede in archivio.")
        .arg(leftOut);
}

}
