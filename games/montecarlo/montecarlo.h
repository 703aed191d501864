// Monte Carlo: twenty cards face up in a grid of four rows of five. Two cards of the same value
// that touch, side by side, one above the other or corner to corner, go to the discards; a click
// on the stock closes up the grid in reading order and fills the slots left at its end.
#pragma once

#include "cardgame.h"

class MonteCarlo : public games::CardGame {
public:
    // Piles: the twenty grid slots in reading order (slot 0 unused), the discards, and the
    // stock, whose cards are off the table.
    static constexpr int Rows = 4;
    static constexpr int Columns = 5;
    static constexpr int FirstSlot = 1;
    static constexpr int LastSlot = Rows * Columns;
    static constexpr int Discards = LastSlot + 1;
    static constexpr int Stock = Discards + 1;

    static constexpr int slot(int row, int column) { return Columns * (row - 1) + column; }
    static constexpr int rowOf(int slot) { return (slot - 1) / Columns + 1; }
    static constexpr int columnOf(int slot) { return (slot - 1) % Columns + 1; }
    static constexpr games::PileRange Grid{FirstSlot, LastSlot};
    static constexpr bool isGridSlot(int pile) { return Grid.contains(pile); }

    MonteCarlo();

protected:
    void deal() override;

    bool acceptsOnCard(const games::Lift& lift, int pile) const override;
    void placeOnCard(const games::Lift& lift, int pile) override;
    void placePressed(int pile) override;
    bool isWon() const override;

private:
    // Whether the two grid slots touch: the eight slots around one, diagonals included.
    static bool isAdjacent(int slot, int other);
    // Whether the dragged card and the card under it make a pair to discard.
    bool isPair(int dragged, int dropped) const;
    // Closes up the grid in reading order and fills the slots left at its end from the stock.
    void consolidate();
};
