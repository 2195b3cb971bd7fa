#pragma once
// What a report must hold before it is saved, checked in the card's order:
// the first problem names its field, so that the card can say it and put
// the focus there; then the warnings the user may accept.
#include "reportrecord.h"

#include <QStringList>
#include <optional>

namespace Efficiency {

struct SaveProblem {
    QString field;   // the record's field name; the card's control is "txt" + field
    QString message;
};

std::optional<SaveProblem> firstSaveProblem(const Record &record);

// A note of the card ("Osservazioni", "Raccomandazioni", "Prescrizioni")
// that cannot be stored: too long for its four fields.
std::optional<SaveProblem> noteProblem(const char *base, const QString &text);

// The row and column of a reading field in the card's table of readings
// (one row per reading, module by module); nothing for other fields.
std::optional<std::pair<int, int>> readingCell(const QString &field);

// In order; each asks whether to save all the same.
QStringList saveWarnings(const Record &record);

}
