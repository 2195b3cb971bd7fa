#pragma once
// How the customer and work sheet cards are laid out: shaded sections down
// the left, each with its picture and rows of fields; small buttons beside
// fields; at the right the column of picture buttons two by two, and under
// it the navigation row with lblPosizione between the arrows. Dialogs place
// their fields with captions the same way.
#include <QList>
#include <QStringList>
#include <cstddef>
#include <vector>

class PictureButton;
class QLabel;
class QWidget;
class RecordLayout;

namespace CardLayout {

constexpr int RowPitch = 40, FieldHeight = 24, SectionLeft = 8, SectionWidth = 828;

struct Section {
    const char *name; // "shpImpianto": its picture is "imgImpianto"
    const char *title;
    const char *picture;
    int top, rows;
};
// The top of row `r` of a section's fields.
constexpr int row(const Section &section, int r) { return section.top + 30 + r * RowPitch; }
void placeSections(QWidget *panel, const Section *sections, std::size_t count);
template <std::size_t N>
void placeSections(QWidget *panel, const Section (&sections)[N]) {
    placeSections(panel, sections, N);
}

// A field with its caption above it. A list takes its items from `items`;
// a date is read-only (the picker fills it) and takes "dd/mm/yyyy".
enum class FieldKind { Edit, Centred, Right, Date, List };
struct Field {
    const char *name; // "txtCliente": its length is the record field "Cliente"'s
    const char *caption;
    int x, y, width;
    FieldKind kind = FieldKind::Edit;
    const QStringList &(*items)() = nullptr;
};
void placeFields(QWidget *panel, const RecordLayout &layout, const Field *fields, std::size_t count);
template <std::size_t N>
void placeFields(QWidget *panel, const RecordLayout &layout, const Field (&fields)[N]) {
    placeFields(panel, layout, fields, N);
}

// A field of a dialog that keeps no record: its length stands beside it.
struct SizedField {
    Field field;
    int maxLength;
};
void placeFields(QWidget *panel, const SizedField *fields, std::size_t count);
template <std::size_t N>
void placeFields(QWidget *panel, const SizedField (&fields)[N]) {
    placeFields(panel, fields, N);
}

// The hidden fields of a card's three attachments, a file and its
// description each, as the attachment screen fills them.
inline constexpr const char *attachmentFields[] = {"lblFile01", "lblFile02", "lblFile03",
                                                   "lblDesc01", "lblDesc02", "lblDesc03"};
void placeAttachmentFields(QWidget *panel);

// A small picture button beside a field.
template <class Card>
struct Beside {
    PictureButton *Card::*button;
    const char *name;
    const char *picture;
    int x, y;
};
PictureButton *besideButton(QWidget *panel, const char *name, const char *picture, int x, int y);
template <class Card, std::size_t N>
void placeBeside(Card *card, QWidget *panel, const Beside<Card> (&buttons)[N]) {
    for (const Beside<Card> &b : buttons)
        card->*b.button = besideButton(panel, b.name, b.picture, b.x, b.y);
}

struct ToolPlace {
    const char *name;
    const char *picture;
    const char *caption;
};

struct Column {
    QList<PictureButton *> tools;
    PictureButton *first, *previous, *next, *last;
    QLabel *position;
};

Column rightColumn(QWidget *panel, int top, const std::vector<ToolPlace> &tools);

// A card's tool: the member it fills, and where the button comes from.
template <class Card>
struct Tool {
    PictureButton *Card::*button;
    ToolPlace place;
};

template <class Card, std::size_t N>
void placeRightColumn(Card *card, QWidget *panel, int top, const Tool<Card> (&tools)[N]) {
    std::vector<ToolPlace> places;
    for (const Tool<Card> &t : tools)
        places.push_back(t.place);
    const Column column = rightColumn(panel, top, places);
    for (std::size_t i = 0; i < N; ++i)
        card->*tools[i].button = column.tools[int(i)];
    card->cmdPrimo = column.first;
    card->cmdIndietro = column.previous;
    card->cmdAvanti = column.next;
    card->cmdUltimo = column.last;
    card->lblPosizione = column.position;
}

}
