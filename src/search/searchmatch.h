#pragma once
// The search of the archives without widgets: criteria matched against the
// 8-bit field bytes in place, only the hits decoded into lines and sorted.
#include "forms/listlines.h"
#include "storage/archivefile.h"

#include <QByteArray>
#include <QStringList>
#include <array>

namespace SearchMatch {

// A criterion as typed, blanks kept, in the code page and folded (ASCII
// letters only). Empty when it is blank, or when it holds a character the
// code page lacks (no field can hold it): such a criterion never scores.
QByteArray fold(const QString &typed);
// Criteria given: those not blank once trimmed.
int required(const QStringList &typed);
// Whether the trimmed field `field` of `record` holds `folded`, compared
// folded; an empty `folded` never does.
bool fieldHolds(const RecordLayout &layout, const char *record, int field, const QByteArray &folded);

using LineFormat = QString (*)(const char *record);

struct Query {
    const RecordLayout *layout;
    std::array<int, 10> fields; // the record field matched by each criterion
    LineFormat line;
};

// The lines of the records with at least as many hits as criteria given,
// each with its position, sorted by their text without regard to case; equal
// lines keep file order. Throws ArchiveError.
ListLines search(const ArchiveFile &archive, const Query &query, const QStringList &typed);
void sortLines(ListLines &lines);

}

// The line of each archive's result list.
namespace SearchLines {
QString contract(const char *record);
QString customer(const char *record);
QString sheet(const char *record);
QString report(const char *record);
QString invoice(const char *record);
}
