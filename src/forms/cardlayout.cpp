/*
 * Places the widgets of a card or dialog from static tables: shaded sections with their pictures,
 * fields with captions, small buttons beside fields, and the right-hand column of tool buttons
 * with the navigation row under it. A field's length comes from the record layout, found by the
 * field's name without its three-letter prefix, or from the table itself for dialogs that keep no
 * record. rightColumn returns the widgets it made, and the header's template then stores them in
 * the card's members.
 */
#include "cardlayout.h"
#include "screens.h"

#include "gui/picturebutton.h"
#include "gui/style.h"

#include <QLabel>
#include <QLineEdit>

#include "storage/recordlayout.h"

namespace CardLayout {

void placeSections(QWidget *panel, const Section *sections, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Section &s = sections[i];
        // A section of 2 rows is 30 + 2 × 40 − 8 = 102 pixels high, so its last row of fields ends
        // inside the shading.
        Style::section(panel, QLatin1String(s.name), QString::fromUtf8(s.title),
                       QRect(SectionLeft, s.top, SectionWidth, 30 + s.rows * RowPitch - 8));
        // The picture's name replaces the section name's first three characters with "img", so
        // "shpImpianto" gives "imgImpianto".
        Style::staticPicture(panel, QStringLiteral("img") + QLatin1String(s.name + 3), QLatin1String(s.picture),
                             QRect(SectionLeft + 10, s.top + 18, 48, 48));
    }
}

namespace {

// A List kind becomes a list filled from the field's items function; every other kind becomes an
// edit, aligned by its kind.
void placeField(QWidget *panel, const Field &f, int length) {
    const QRect geometry(f.x, f.y, f.width, FieldHeight);
    const QString name = QLatin1String(f.name);
    if (f.kind == FieldKind::List) {
        Style::list(panel, name, f.items(), length, geometry);
    } else {
        QLineEdit *e = Style::edit(panel, name, length, geometry);
        if (f.kind == FieldKind::Centred || f.kind == FieldKind::Date)
            e->setAlignment(Qt::AlignCenter);
        else if (f.kind == FieldKind::Right)
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only a date is made read-only; every other edit is explicitly set editable.
        e->setReadOnly(f.kind == FieldKind::Date);
    }
    // Made after its field, the caption stays above the highlight that
    // rings the field, which would hide its descenders.
    Style::caption(panel, QString::fromUtf8(f.caption), QRect(f.x, f.y - 17, f.width + 60, 16));
}

}

void placeFields(QWidget *panel, const RecordLayout &layout, const Field *fields, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Field &f = fields[i];
        // A date takes 10 characters, the length of "dd/mm/yyyy". Any other field takes the
        // maxLength of the record field named after its prefix: "txtCliente" looks up "Cliente".
        const int length =
            f.kind == FieldKind::Date ? 10 : layout.field(layout.indexOf(QLatin1String(f.name + 3))).maxLength;
        placeField(panel, f, length);
    }
}

void placeFields(QWidget *panel, const SizedField *fields, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        placeField(panel, fields[i].field, fields[i].maxLength);
}

void placeAttachmentFields(QWidget *panel) {
    for (const char *name : attachmentFields)
        handOverField(panel, QLatin1String(name));
}

PictureButton *besideButton(QWidget *panel, const char *name, const char *picture, int x, int y) {
    return Style::picture(panel, QLatin1String(name), QLatin1String(picture), QRect(x, y, FieldHeight, FieldHeight));
}

// Tools go two to a row, filled left to right and then downward.
Column rightColumn(QWidget *panel, int top, const std::vector<ToolPlace> &tools) {
    constexpr int left = 846, width = 141, toolWidth = 66, toolHeight = 66;
    // The row count rounds up: 5 tools give (5 + 1) / 2 = 3 rows, and a section 3 × 66 + 12 = 210
    // pixels high.
    const int rows = int(tools.size() + 1) / 2;
    Style::section(panel, QStringLiteral("shpComandi"), QString(), QRect(left, top, width, rows * toolHeight + 12));
    QFont toolFont = Style::labelFont();
    toolFont.setPixelSize(10);
    Column column{};
    for (int i = 0; i < int(tools.size()); ++i) {
        const ToolPlace &t = tools[size_t(i)];
        // Tool 3 lands in column 1 of row 1, at left + 4 + 67 across and top + 6 + 66 down.
        const QRect place(left + 4 + (i % 2) * (toolWidth + 1), top + 6 + (i / 2) * toolHeight, toolWidth, toolHeight);
        PictureButton *b = Style::picture(panel, QLatin1String(t.name), QLatin1String(t.picture), place,
                                          QString::fromUtf8(t.caption));
        b->setFont(toolFont);
        column.tools << b;
    }

    // The navigation section starts 12 pixels below the bottom of the tool section, which ends at
    // top + rows × 66 + 12.
    const int navTop = top + rows * toolHeight + 24;
    Style::section(panel, QStringLiteral("shpNavigazione"), QString(), QRect(left, navTop, width, 44));
    const auto arrow = [&](const char *name, const char *picture, int x) {
        return Style::picture(panel, QLatin1String(name), QLatin1String(picture), QRect(x, navTop + 6, 25, 32));
    };
    // The four arrows are 25 pixels wide and sit at 3, 28, 90 and 115 from the column's left edge;
    // the position label fills 53 to 88 between the second and third.
    column.first = arrow("cmdPrimo", ":/toolbar/primo.svg", left + 3);
    column.previous = arrow("cmdIndietro", ":/toolbar/indietro.svg", left + 28);
    column.position = new QLabel(panel);
    column.position->setObjectName(QStringLiteral("lblPosizione"));
    column.position->setGeometry(left + 53, navTop + 8, 35, 28);
    column.position->setAlignment(Qt::AlignCenter);
    column.position->setFont(Style::labelFont());
    column.position->setStyleSheet(QStringLiteral(
        "QLabel { background: #e8eef6; border: 1px solid #c9d3e0; border-radius: 4px; color: #1f3a5f; }"));
    column.next = arrow("cmdAvanti", ":/toolbar/avanti.svg", left + 90);
    column.last = arrow("cmdUltimo", ":/toolbar/ultimo.svg", left + 115);
    return column;
}

}
