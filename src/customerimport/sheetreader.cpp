// The .ods and .xlsx files through orcus: a factory of our own receives the
// cells of the first sheet and, of the styles, only the number formats, so
// that a number's format tells a date or a code from a plain number. (Our
// own factory needs only liborcus itself, not its document model.)
#include "sheettable.h"

#include "csvtext.h"
#include "sheetcells.h"

#include "platform/errors.h"

#include <QFile>
#include <orcus/format_detection.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <algorithm>
#include <memory>

namespace ss = orcus::spreadsheet;

// The widest row decides the count, because each row ends at the last cell the reader touched and
// rows differ in length. An empty table gives 0.
int SheetTable::columnCount() const {
    int n = 0;
    for (const SheetRow &r : rows)
        n = std::max(n, int(r.cells.size()));
    return n;
}

namespace {

// A number keeps its value and its cell format index, so that cellText can later choose between
// date, code and plain number once reading is over. Text is final as soon as it is received.
struct Cell {
    enum Kind { Empty, Text, Number } kind = Empty;
    QString text;
    double value = 0;
    std::size_t format = 0;
};

// Each appended or committed string gets the next index, and set_string later names the cell's
// text by that index.
class Strings : public ss::iface::import_shared_strings {
public:
    std::vector<QString> all;
    // orcus hands an .ods cell's paragraphs over one by one and names only
    // the last: the cell is every text committed since the previous cell.
    bool paragraphs = false;
    // Example with paragraphs on: `all` holds "a", "b", "c" and m_next is 0. A cell naming id 1
    // gets "a\nb" and moves m_next to 2, and the next cell naming id 2 gets "c". An id below
    // m_next returns just that entry, and an id out of range gives empty text.
    QString cellText(std::size_t id) {
        if (id >= all.size())
            return QString();
        if (!paragraphs || id < m_next)
            return all[id];
        QStringList lines;
        for (std::size_t i = m_next; i <= id; ++i)
            lines << all[i];
        m_next = id + 1;
        return lines.join(u'\n');
    }
    // A cell that is not text had its shown text committed too.
    void otherCell() {
        if (paragraphs)
            m_next = all.size();
    }
    std::size_t append(std::string_view s) override {
        all.push_back(QString::fromUtf8(s.data(), qsizetype(s.size())));
        return all.size() - 1;
    }
    std::size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void append_segment(std::string_view s) override { m_segments += QString::fromUtf8(s.data(), qsizetype(s.size())); }
    // The pieces collected by append_segment are joined into one string with a new index, and the
    // collector is cleared for the next string.
    std::size_t commit_segments() override {
        all.push_back(m_segments);
        m_segments.clear();
        return all.size() - 1;
    }

private:
    QString m_segments;
    std::size_t m_next = 0;
};

// Of the styles only the number formats and which cell format uses which.
class Styles : public ss::iface::import_styles {
public:
    struct NumberFormat {
        // 0 when the file named no identifier before the commit.
        std::size_t id = 0;
        std::string code;
    };
    // The number format of cell format `xf`: what the file names by the
    // identifier, else the one committed at that index.
    NumberFormat numberFormatOf(std::size_t xf) const {
        if (xf >= m_xfs.size())
            return {};
        const std::size_t n = m_xfs[xf];
        for (const NumberFormat &f : m_formats)
            if (f.id == n && !f.code.empty())
                return f;
        if (n < m_formats.size() && m_formats[n].id == 0)
            return m_formats[n];
        return {n, std::string()};
    }

    void set_font_count(std::size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(ss::underline_t) override {}
    void set_font_underline_width(ss::underline_width_t) override {}
    void set_font_underline_mode(ss::underline_mode_t) override {}
    void set_font_underline_type(ss::underline_type_t) override {}
    void set_font_underline_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_strikethrough_style(ss::strikethrough_style_t) override {}
    void set_strikethrough_type(ss::strikethrough_type_t) override {}
    void set_strikethrough_width(ss::strikethrough_width_t) override {}
    void set_strikethrough_text(ss::strikethrough_text_t) override {}
    // The ignored items are only counted, so each commit still returns its own increasing index.
    std::size_t commit_font() override { return m_fonts++; }
    void set_fill_count(std::size_t) override {}
    void set_fill_pattern_type(ss::fill_pattern_t) override {}
    void set_fill_fg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_fill_bg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    std::size_t commit_fill() override { return m_fills++; }
    void set_border_count(std::size_t) override {}
    void set_border_style(ss::border_direction_t, ss::border_style_t) override {}
    void set_border_color(ss::border_direction_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                          ss::color_elem_t) override {}
    void set_border_width(ss::border_direction_t, double, orcus::length_unit_t) override {}
    std::size_t commit_border() override { return m_borders++; }
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    std::size_t commit_cell_protection() override { return m_protections++; }
    void set_number_format_count(std::size_t) override {}
    void set_number_format_identifier(std::size_t id) override { m_format.id = id; }
    void set_number_format_code(std::string_view s) override { m_format.code = std::string(s); }
    // m_format is reset so that the next format starts with identifier 0 and no code.
    std::size_t commit_number_format() override {
        m_formats.push_back(std::move(m_format));
        m_format = {};
        return m_formats.size() - 1;
    }
    void set_cell_xf_count(std::size_t) override {}
    void set_cell_style_xf_count(std::size_t) override {}
    void set_dxf_count(std::size_t) override {}
    void set_xf_font(std::size_t) override {}
    void set_xf_fill(std::size_t) override {}
    void set_xf_border(std::size_t) override {}
    void set_xf_protection(std::size_t) override {}
    // This is the number format of the xf being built, held until commit_cell_xf.
    void set_xf_number_format(std::size_t index) override { m_xfFormat = index; }
    void set_xf_style_xf(std::size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(ss::hor_alignment_t) override {}
    void set_xf_vertical_alignment(ss::ver_alignment_t) override {}
    // Only cell xfs are kept, as a list of number-format numbers. The reset gives 0 to an xf that
    // names no format.
    std::size_t commit_cell_xf() override {
        m_xfs.push_back(m_xfFormat);
        m_xfFormat = 0;
        return m_xfs.size() - 1;
    }
    // Style xfs and dxfs are only counted. Clearing m_xfFormat keeps their number format from
    // passing to the next cell xf.
    std::size_t commit_cell_style_xf() override {
        m_xfFormat = 0;
        return m_styleXfs++;
    }
    std::size_t commit_dxf() override {
        m_xfFormat = 0;
        return m_dxfs++;
    }
    void set_cell_style_count(std::size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(std::size_t) override {}
    void set_cell_style_builtin(std::size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    std::size_t commit_cell_style() override { return m_styles++; }

private:
    std::vector<NumberFormat> m_formats;
    NumberFormat m_format;
    std::vector<std::size_t> m_xfs;
    std::size_t m_xfFormat = 0;
    std::size_t m_fonts = 0, m_fills = 0, m_borders = 0, m_protections = 0, m_styleXfs = 0, m_dxfs = 0,
                m_styles = 0;
};

class Grid;

// A formula's last result, kept with the formula: what the user saw.
class Results : public ss::iface::import_formula {
public:
    // set_position comes before the results, and each result is written to that cell of the grid
    // as a number or as text.
    explicit Results(Grid &grid) : m_grid(grid) {}
    void set_position(ss::row_t row, ss::col_t col) override {
        m_row = row;
        m_col = col;
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override;
    void set_result_value(double value) override;
    void set_result_bool(bool value) override;
    void set_result_empty() override {}
    void commit() override {}

private:
    Grid &m_grid;
    ss::row_t m_row = 0;
    ss::col_t m_col = 0;
};

class Grid : public ss::iface::import_sheet {
public:
    // Rows and cells grow on demand as the file names positions.
    explicit Grid(Strings &strings) : m_strings(strings), m_results(*this) {}
    std::vector<std::vector<Cell>> rows;
    bool first = true;

    // A negative position gets m_nowhere, a scratch cell, so it never grows the grid. Example:
    // at(2, 3) on an empty grid makes 3 rows, and row 2 gets 4 cells.
    Cell &at(ss::row_t row, ss::col_t col) {
        if (row < 0 || col < 0)
            return m_nowhere;
        if (std::size_t(row) >= rows.size())
            rows.resize(std::size_t(row) + 1);
        auto &cells = rows[std::size_t(row)];
        if (std::size_t(col) >= cells.size())
            cells.resize(std::size_t(col) + 1);
        return cells[std::size_t(col)];
    }
    void text(ss::row_t row, ss::col_t col, QString value) {
        Cell &c = at(row, col);
        c.kind = Cell::Text;
        c.text = std::move(value);
    }
    // otherCell comes first, so a number's shown text committed as a string is not joined onto the
    // next text cell.
    void number(ss::row_t row, ss::col_t col, double value) {
        m_strings.otherCell();
        Cell &c = at(row, col);
        c.kind = Cell::Number;
        c.value = value;
    }

    ss::iface::import_formula *get_formula() override { return &m_results; }
    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override {
        text(row, col, QString::fromUtf8(s.data(), qsizetype(s.size())));
    }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t id) override {
        text(row, col, m_strings.cellText(id));
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override { number(row, col, value); }
    // Booleans are stored as fixed texts, not as numbers, so no number format applies to them.
    void set_bool(ss::row_t row, ss::col_t col, bool value) override {
        m_strings.otherCell();
        text(row, col, value ? QStringLiteral("VERO") : QStringLiteral("FALSO"));
    }
    // Only the date part is kept; the time parts are ignored. A date that is not valid becomes
    // empty text.
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int, int, double) override {
        m_strings.otherCell();
        const QDate date(year, month, day);
        text(row, col, date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
    // Storing a format on a cell creates that cell even if it stays Empty, which can lengthen its
    // row.
    void set_format(ss::row_t row, ss::col_t col, std::size_t xf) override { at(row, col).format = xf; }
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, std::size_t) override {}
    // The cell at (row, col) is copied into each of the n rows below it, format included. When n
    // is 0, nothing is copied.
    void fill_down_cells(ss::row_t row, ss::col_t col, ss::row_t n) override {
        const Cell source = at(row, col);
        for (ss::row_t r = 1; r <= n; ++r)
            at(row + r, col) = source;
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    Strings &m_strings;
    Results m_results;
    Cell m_nowhere;
};

// Formula results go through Grid like plain cells. A numeric result therefore keeps the cell's
// format and calls otherCell.
void Results::set_result_string(std::string_view value) {
    m_grid.text(m_row, m_col, QString::fromUtf8(value.data(), qsizetype(value.size())));
}
void Results::set_result_value(double value) { m_grid.number(m_row, m_col, value); }
void Results::set_result_bool(bool value) {
    m_grid.text(m_row, m_col, value ? QStringLiteral("VERO") : QStringLiteral("FALSO"));
}

// "A1" and "A1:B2", which the .xlsx reader asks to have read for it.
class Resolver : public ss::iface::import_reference_resolver {
public:
    // Everything up to the last '!' is skipped, and so is any character that is not a letter or a
    // digit, such as '$'. Letters build a base-26 column and digits a decimal row. Example:
    // "Sheet1!$B$3" gives column 2 and row 3, which become row 2 and column 1 counted from 0.
    // Results are clamped at 0, and the sheet field always stays 0.
    ss::src_address_t resolve_address(std::string_view address) override {
        ss::src_address_t a{0, 0, 0};
        std::size_t i = address.rfind('!');
        i = i == std::string_view::npos ? 0 : i + 1;
        int column = 0, row = 0;
        for (; i < address.size(); ++i) {
            const char c = address[i];
            if (c >= 'A' && c <= 'Z')
                column = column * 26 + (c - 'A' + 1);
            else if (c >= 'a' && c <= 'z')
                column = column * 26 + (c - 'a' + 1);
            else if (c >= '0' && c <= '9')
                row = row * 10 + (c - '0');
        }
        a.row = std::max(row - 1, 0);
        a.column = std::max(column - 1, 0);
        return a;
    }
    // Without a colon the range is the single cell, used as both its start and its end.
    ss::src_range_t resolve_range(std::string_view range) override {
        const std::size_t colon = range.find(':');
        const ss::src_address_t first = resolve_address(range.substr(0, colon));
        return {first, colon == std::string_view::npos ? first : resolve_address(range.substr(colon + 1))};
    }
};

class Settings : public ss::iface::import_global_settings {
public:
    // This is the origin of the 1900 system. A file that sets its own origin replaces it, and
    // dateOf counts serials from whichever one is set.
    QDate origin{1899, 12, 30};
    void set_origin_date(int year, int month, int day) override { origin = QDate(year, month, day); }
    void set_default_formula_grammar(ss::formula_grammar_t) override {}
    ss::formula_grammar_t get_default_formula_grammar() const override { return ss::formula_grammar_t::unknown; }
    void set_character_set(orcus::character_set_t) override {}
};

// The first sheet only; the others are read into nothing.
class Factory : public ss::iface::import_factory {
public:
    // Both grids share the one string store, so the paragraph tracking in Strings carries on
    // across sheets.
    Factory() : m_first(strings), m_others(strings) {}
    Styles styles;
    Strings strings;
    Settings settings;

    Grid &sheet() { return m_first; }

    ss::iface::import_global_settings *get_global_settings() override { return &settings; }
    ss::iface::import_shared_strings *get_shared_strings() override { return &strings; }
    ss::iface::import_styles *get_styles() override { return &styles; }
    ss::iface::import_reference_resolver *get_reference_resolver(ss::formula_ref_context_t) override {
        return &m_resolver;
    }
    // The name of sheet 0 is recorded so that get_sheet by name can find it again.
    ss::iface::import_sheet *append_sheet(ss::sheet_t index, std::string_view name) override {
        if (index == 0)
            m_firstName = std::string(name);
        return get_sheet(index);
    }
    ss::iface::import_sheet *get_sheet(std::string_view name) override {
        // Every other name goes to the discard grid.
        return name == m_firstName ? &m_first : get_sheet(ss::sheet_t(1));
    }
    // The discard grid is cleared each time it is handed out, so other sheets never pile up in
    // memory.
    ss::iface::import_sheet *get_sheet(ss::sheet_t index) override {
        if (index == 0)
            return &m_first;
        m_others.rows.clear();
        return &m_others;
    }
    void finalize() override {}

private:
    Grid m_first, m_others;
    std::string m_firstName;
    Resolver m_resolver;
};

// A Number cell whose format is a date and whose serial gives a valid date becomes dd/MM/yyyy. Any
// other number is written by numberText, using the format's code.
QString cellText(const Cell &cell, Factory &factory) {
    if (cell.kind == Cell::Text)
        return cell.text;
    if (cell.kind == Cell::Empty)
        return QString();
    const Styles::NumberFormat format = factory.styles.numberFormatOf(cell.format);
    const std::string_view code = format.code;
    if (SheetCells::isDateFormat(format.id, code)) {
        const QDate date = SheetCells::dateOf(cell.value, factory.settings.origin);
        if (date.isValid())
            return date.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return SheetCells::numberText(cell.value, code);
}

// Errors from orcus become a Failure with orcus's own message.
SheetTable readWorkbook(const QByteArray &bytes, orcus::format_t format, const QString &name) {
    Factory factory;
    try {
        const std::string_view stream(bytes.constData(), std::size_t(bytes.size()));
        if (format == orcus::format_t::ods) {
            // Paragraph mode must be set before reading starts, because only the .ods reader hands
            // a cell's text over in pieces.
            factory.strings.paragraphs = true;
            orcus::orcus_ods filter(&factory);
            filter.read_stream(stream);
        } else {
            orcus::orcus_xlsx filter(&factory);
            filter.read_stream(stream);
        }
    } catch (const std::exception &e) {
        throw Failure(QStringLiteral("il foglio di calcolo non \u00E8 leggibile (%1)").arg(QString::fromUtf8(e.what())));
    }
    SheetTable table;
    table.source = name;
    const auto &grid = factory.sheet().rows;
    // Each row keeps its spreadsheet number, grid index + 1, so numbers stay correct even after
    // blank rows are dropped. A row is blank when every one of its cells trims to empty, and a row
    // with no cells counts as blank too.
    for (std::size_t r = 0; r < grid.size(); ++r) {
        SheetRow row{int(r) + 1, {}};
        bool blank = true;
        for (const Cell &cell : grid[r]) {
            row.cells << cellText(cell, factory);
            blank = blank && row.cells.last().trimmed().isEmpty();
        }
        if (!blank)
            table.rows.push_back(std::move(row));
    }
    return table;
}

}

namespace SheetReader {

SheetTable read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("il file non si pu\u00F2 aprire (%1)").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(QStringLiteral("il file non si pu\u00F2 leggere (%1)").arg(file.errorString()));
    const auto *blob = reinterpret_cast<const unsigned char *>(bytes.constData());
    // Detection goes by content, in this order: .xlsx, then .ods, then the signature check, and
    // CSV last.
    if (orcus::orcus_xlsx::detect(blob, std::size_t(bytes.size())))
        return readWorkbook(bytes, orcus::format_t::xlsx, QStringLiteral("Foglio di Excel (.xlsx)"));
    if (orcus::orcus_ods::detect(blob, std::size_t(bytes.size())))
        return readWorkbook(bytes, orcus::format_t::ods, QStringLiteral("Foglio OpenDocument (.ods)"));
    // A file with this signature that neither detector accepted is reported as unreadable instead
    // of being read as CSV.
    if (bytes.startsWith("PK\x03\x04"))
        throw Failure(QStringLiteral("il file non \u00E8 un foglio .ods o .xlsx leggibile"));
    return CsvText::read(bytes);
}

}
