// The spreadsheet exports: any archive, whole or cut mid-record, gives a
// worksheet with the header row and one row per whole record, every cell
// holding its field's text trimmed, with the markup characters escaped and
// control bytes as blanks,
// and the headers reading in Windows-1252 as written. (Any byte reads in
// Windows-1252, so the cells' bytes are checked against the record codec.)
//
// Input: which export, then the archive's bytes.
#include "fuzzcheck.h"
#include "scratcharchive.h"

#include "platform/ansi.h"
#include "platform/text.h"
#include "search/exportsheet.h"

#include <cstddef>
#include <cstdint>

namespace {

// The cell's text as the record codec reads the record.
QByteArray expectedCell(const ExportDesign &design, const ExportColumn &column, const char *record) {
    const RecordLayout &l = design.layout;
    QString text = l.decodeField(record, l.indexOf(QLatin1String(column.field)));
    if (column.joinedField)
        text += QString::fromUtf8(column.separator) + l.decodeField(record, l.indexOf(QLatin1String(column.joinedField)));
    QByteArray bytes = Ansi::encode(Text::trimmed(text));
    for (char &c : bytes)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' '; // control bytes are written as blanks
    return bytes;
}

// Reads `text` at `at` and moves past it.
bool take(const QByteArray &out, qsizetype &at, QByteArrayView text) {
    if (!QByteArrayView(out).sliced(at).startsWith(text))
        return false;
    at += text.size();
    return true;
}

// The escaped cell text from `at` to the next tag, unescaped; false when a
// markup character stands in it as itself.
bool takeText(const QByteArray &out, qsizetype &at, QByteArray &text) {
    const qsizetype end = out.indexOf('<', at);
    if (end < 0)
        return false;
    const QByteArrayView raw = QByteArrayView(out).sliced(at, end - at);
    at = end;
    if (raw.contains('>') || raw.contains('"'))
        return false;
    text.clear();
    static const std::pair<const char *, char> entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'},
                                                            {"&quot;", '"'}};
    for (qsizetype i = 0; i < raw.size();) {
        if (raw[i] != '&') {
            text += raw[i++];
            continue;
        }
        bool known = false;
        for (const auto &[entity, c] : entities) {
            const QByteArrayView e(entity);
            if (raw.sliced(i).startsWith(e)) {
                text += c;
                i += e.size();
                known = true;
                break;
            }
        }
        if (!known)
            return false;
    }
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const ExportDesign *designs[] = {&ExportDesign::contracts(), &ExportDesign::customers(),
                                     &ExportDesign::workSheets()};
    const ExportDesign &design = *designs[data[0] % 3];
    const QByteArray archive(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString path = ScratchArchive::write(design.fileName, archive);
    if (path.isEmpty())
        return 0;

    ExportTable table(design);
    table.read(ArchiveFile(path, design.layout));
    const int recordSize = design.layout.recordSize();
    FUZZ_EXPECT(table.rowCount() == archive.size() / recordSize);
    FUZZ_EXPECT(table.columnCount() == int(design.columns.size()));

    const QByteArray out = ExportWriter::bytes(table);
    qsizetype at = out.indexOf("<table x:str><tr>");
    FUZZ_EXPECT(at > 0);
    at += qsizetype(sizeof("<table x:str><tr>") - 1);
    for (const ExportColumn &c : design.columns) {
        FUZZ_EXPECT(take(out, at, "<td style=\"text-align: left; font-weight: bold;\" width=" +
                                      QByteArray::number(c.width) + ">"));
        QByteArray header;
        FUZZ_EXPECT(takeText(out, at, header));
        FUZZ_EXPECT(Ansi::decode(header) == QString::fromUtf8(c.fileHeader));
        FUZZ_EXPECT(take(out, at, "</td>"));
    }
    FUZZ_EXPECT(take(out, at, "</tr>"));

    for (int row = 0; row < table.rowCount(); ++row) {
        const char *record = archive.constData() + qsizetype(row) * recordSize;
        FUZZ_EXPECT(take(out, at, "<tr>"));
        for (int column = 0; column < table.columnCount(); ++column) {
            FUZZ_EXPECT(table.text(row, column) == Ansi::decode(table.cell(row, column)));
            FUZZ_EXPECT(take(out, at, "<td style=\"text-align: left;\">"));
            QByteArray cell;
            FUZZ_EXPECT(takeText(out, at, cell));
            FUZZ_EXPECT(cell == expectedCell(design, design.columns[size_t(column)], record));
            FUZZ_EXPECT(take(out, at, "</td>"));
        }
        FUZZ_EXPECT(take(out, at, "</tr>"));
    }
    FUZZ_EXPECT(QByteArrayView(out).sliced(at) == "</table></body></html>");
    return 0;
}
