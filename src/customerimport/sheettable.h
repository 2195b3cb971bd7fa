#pragma once
// A spreadsheet read into texts: the rows of its first sheet, each cell as
// the user saw it in the spreadsheet program. No widgets here.
#include <QString>
#include <QStringList>
#include <vector>

struct SheetRow {
    int number = 0; // as the spreadsheet numbers it: the first row is 1
    QStringList cells;
};

struct SheetTable {
    std::vector<SheetRow> rows; // rows with at least one cell that is not blank
    QString source;             // "CSV UTF-8, separatore ;" and the like, for the screen
    int columnCount() const;
};

namespace SheetReader {
// By the file's content, whatever its name: .xlsx and .ods are zip
// archives told apart by orcus, anything else is read as CSV. Throws
// Failure with the reason in Italian when the file cannot be read.
SheetTable read(const QString &path);
}
