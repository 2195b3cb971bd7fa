#pragma once
// What the customer lists read of a record, and their lines. Only the few
// fields a list shows are decoded, so a long archive lists quickly.
#include <QDate>
#include <QString>

struct CustomerSummary {
    QString cliente, recapito, marca, matricola, dataScade, preavviso, questioni, ricontatta;

    // From the raw bytes of a TSchedaCliente.
    static CustomerSummary fromRecord(const char *record);
};

namespace CustomerLines {

// Cliente, "  Tel. ", Recapito, Marca, "  Matr. n. ", Matricola: the start
// both lists share, 110 characters.
QString head(const CustomerSummary &c);
QString scheduleLine(const CustomerSummary &c);   // ... "  Scadenza: " DataScade
QString recontactLine(const CustomerSummary &c);  // ... two blanks, Questioni

// The due date and the days of notice before it; false when the date or
// the days cannot be read, and such a record is never due.
bool due(const CustomerSummary &c, QDate &date, int &noticeDays);
// Due for notice: today lies between the due date less the notice days and
// the due date, both included.
bool dueForNotice(const CustomerSummary &c, const QDate &today);
bool toRecontact(const CustomerSummary &c);

// The warning shown after a schedule that left out records whose date or
// days cannot be read.
QString unreadableMessage(int leftOut);

}
