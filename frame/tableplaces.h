// What lies on a game's table as a player reads it: its piles by name, with their cards. The
// keyboard cursor stands on these places and a screen reader is told of them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace frame {

struct TableCard {
    int card = 0;
    bool faceUp = true;
    bool free = false;
    QRect rect;     // where it lies
    int stack = 0;  // its place in the table's drawing order: higher lies above
    bool operator==(const TableCard&) const = default;
};

struct TablePile {
    QString name;  // "Column 3", "Stock, 21 cards"
    // Where the place lies when no card is on it, and the point a press or release there means
    // this pile.
    QRect place;
    QPoint point;
    std::vector<TableCard> cards;  // the pile's cards on the table, bottom first
    bool visited = true;           // false: the cursor never stops here (cards kept out of play)
    bool stock = false;            // a press here turns the stock
    // False for a place that is gone once its cards are: nothing shows there and a press or a
    // drop there means nothing (a pyramid's emptied position).
    bool placeWhenEmpty = true;
    bool operator==(const TablePile&) const = default;
};

using TablePiles = std::vector<TablePile>;

// A card's name as a player says it: "Seven of Hearts".
QString cardName(int card);
// A card as a screen reader tells it: its name, or "Face-down card".
QString cardName(const TableCard& card);

}  // namespace frame
