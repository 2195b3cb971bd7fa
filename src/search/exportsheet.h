#pragma once
// The spreadsheet export without widgets: the columns of each archive, the
// table of cells read from the records, and the one-line HTML worksheet.
#include "storage/archivefile.h"

#include <QByteArray>
#include <array>
#include <vector>

class QIODevice;

struct ExportColumn {
    const char *field;          // record field
    const char *joinedField;    // a second field joined after `separator`, or null
    const char *separator;
    const char *gridHeader;
    const char *fileHeader;
    int width;
};

struct ExportDesign {
    const RecordLayout &layout;
    const char *fileName;  // written in the program folder
    const char *sheetName;
    std::vector<ExportColumn> columns;

    static const ExportDesign &contracts();
    static const ExportDesign &customers();
    static const ExportDesign &workSheets();
    static const ExportDesign &reports();
    static const ExportDesign &invoices();
};

// The cells of every record in file order, kept as code-page bytes (a
// hundred thousand records take a fraction of the memory of their strings).
// A cell is as built: the joined columns keep their separator.
class ExportTable {
public:
    explicit ExportTable(const ExportDesign &design) : m_design(design) {}
    const ExportDesign &design() const { return m_design; }

    // Appends the records of `archive`. False when it could not be read to
    // its end (ArchiveError): the records read until then stay.
    bool read(const ArchiveFile &archive);
    void clear();

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return int(m_design.columns.size()); }
    // A view of the cell's bytes, valid until the table changes.
    QByteArray cell(int row, int column) const;
    QString text(int row, int column) const;

    static constexpr int maxColumns = 25;

private:
    // One allocation per record: a large table grows without copying itself.
    struct Row {
        QByteArray bytes;
        std::array<quint16, maxColumns> ends; // where each cell ends in `bytes`
    };
    const ExportDesign &m_design;
    std::vector<Row> m_rows;
};

namespace ExportWriter {
// "&", "<", ">" and the double quote written as entities, so that a value
// arrives in the spreadsheet as typed.
QByteArray escaped(const QByteArray &bytes);
// The worksheet file: the header row and one row per table row, cells trimmed.
bool write(QIODevice &out, const ExportTable &table);
QByteArray bytes(const ExportTable &table);
}
