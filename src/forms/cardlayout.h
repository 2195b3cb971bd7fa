#pragma once
// The column at the right of a card: its picture buttons two by two, and
// under them the navigation row with lblPosizione between the arrows.
#include <QList>
#include <cstddef>
#include <vector>

class PictureButton;
class QLabel;
class QWidget;

namespace CardLayout {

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
