// The keyboard cursor: which place of the table it stands on, and where the arrow keys, Home,
// End and Tab take it. Plain logic over the table's piles, without a widget.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "tableplaces.h"

namespace frame {

// A place the cursor may stand on: a card that shows, or an empty place.
struct CursorPlace {
    int pile = -1;  // index in the table's piles
    int card = 0;   // 0: the place itself (empty, or a stock whose cards are off the table)
    QRect rect;     // what the focus frame surrounds
    QPoint point;   // where a press or release there acts
    // A place a player can act on: a free card, an empty place, the stock.
    bool playable = false;
};

enum class CursorMove { Left, Right, Up, Down, First, Last, Next, Previous };

class KeyboardCursor {
public:
    // Takes the table as it now lies. The cursor keeps its card, else its pile, else the place
    // nearest to where it stood.
    void update(const TablePiles& piles);
    // Every place, in reading order: piles row by row, left to right; a pile's cards bottom first.
    const std::vector<CursorPlace>& places() const { return places_; }
    // Where the cursor first stands, and Home and End take it: the first and the last place a
    // player can act on (else the first and the last place).
    int firstPlace() const;
    int lastPlace() const;
    // The place the cursor stands on; null while the table has none.
    const CursorPlace* current() const;
    int currentIndex() const { return current_; }
    void move(CursorMove move);
    // Puts the cursor on a card, or on a pile's place; false when it is not a place.
    bool moveToCard(int card);
    bool moveToPile(int pile);

private:
    int nearest(QPoint from, QPoint direction) const;

    std::vector<CursorPlace> places_;
    int current_ = -1;
};

// The piles row by row from the top, left to right: those the cursor visits, or all that have
// a name.
std::vector<int> readingOrder(const TablePiles& piles, bool visitedOnly);

// The part of a card that shows under the cards above it: the largest free rectangle, empty
// when none shows.
QRect visiblePart(const TableCard& card, const TablePiles& piles);

}  // namespace frame
