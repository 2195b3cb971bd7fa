#pragma once
// What the work sheet lists read of a record, and their one line format.
// Only the fields a list uses are decoded, so a year of sheets lists quickly.
#include <QString>

struct SheetSummary {
    QString numScheda, data, cliente, telCli, marca, matricola, totFattura, riconsegnato;

    // From the raw bytes of a TSchedaLavoro.
    static SheetSummary fromRecord(const char *record);
};

namespace SheetLines {

// "Scheda n. ", number " del " date in 24, customer in 30, "  Tel. ",
// telephone in 14, make and model in 35, "  Tot. € " and the amount as
// stored: 133 characters, then the amount.
QString line(const SheetSummary &s);

// Not yet handed back: the flag reads exactly "No".
bool notReturned(const SheetSummary &s);

}
