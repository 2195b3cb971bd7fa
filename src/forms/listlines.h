#pragma once
// The lines of the list screens and how "Trova" walks them. No widgets here:
// the rules are plain functions over the lines.
#include <QString>
#include <vector>

// One line of a list and the 1-based position of the record it was built
// from, so that a double click loads that very record, however lines sort.
struct ListLine {
    QString text;
    qint64 position = 0;
};
using ListLines = std::vector<ListLine>;

namespace ListText {
// A field as a line shows it: without the line breaks a foreign or damaged
// record may hold, which would split the line and shift the columns after it.
QString oneLine(const QString &text);
// `text` on one line, padded with blanks and cut to exactly `width`
// characters: a column.
QString column(const QString &text, int width);
}

namespace ListFind {
// One click of "Trova". `selected` is the selected line (-1: none) and
// `remembered` the text of the last search, both updated. Returns false
// when the list is empty (nothing searched).
bool next(const ListLines &lines, int &selected, const QString &typed, QString &remembered);
// The fold of the search: ASCII letters only, so "È" matches only itself.
QString fold(const QString &text);
}
