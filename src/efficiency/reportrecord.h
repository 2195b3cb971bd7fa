#pragma once
// The archive of the efficiency check reports and the names of its fields:
// what the card, the documents, the cadastre file and the lists share.
#include "storage/archivefile.h"
#include "storage/efficiencylayout.h"
#include "storage/record.h"

#include <optional>

namespace Efficiency {

inline const QString archiveName = QStringLiteral("Rapporti.pro");
ArchiveFile archive(); // in the program folder

constexpr int modules = 4;  // thermal modules of one generator
constexpr int readings = 3; // analyser readings per module

// The columns of the readings, in the order the card's table shows them.
enum Quantity { TempFumi, TempAria, O2, CO2, CO, Rendimento };
constexpr int quantities = 6;

// Field names; module and reading count from 1.
QString readingField(int module, int reading, Quantity q); // "M2L3O2"
QString moduleField(int module, const char *name);          // "M2NOx", "M1Bacharach1"

// The trimmed text of a field named at run time; unknown names stop the program.
QString value(const Record &record, const QString &fieldName);

// Stored answers: Sì/No/N.C. as one letter, blank when not given; a flag is
// `yes` or blank.
namespace Answer {
inline const QString yes = QStringLiteral("S");
inline const QString no = QStringLiteral("N");
inline const QString notApplicable = QStringLiteral("C");
}

// Observations, recommendations and prescriptions: up to noteLength
// characters kept in four fields ("Osservazioni1" .. "Osservazioni4").
constexpr int noteLength = 1000;
constexpr int noteParts = 4;
QStringList noteFields(const char *base);
QString note(const Record &record, const char *base);
// The parts to store, cut only between two characters that survive the
// fields' trimming; nothing when the text does not fit.
std::optional<QStringList> splitNote(const QString &text);

}
