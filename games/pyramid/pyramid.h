// Pyramid: twenty-eight cards in a pyramid of seven overlapping rows; free pairs that add up to
// 13 and free Kings are discarded; the stock is turned one card at a time onto a waste heap,
// which turns back into the stock as often as the player likes.
#pragma once

#include "cardgame.h"

class QLabel;

class Pyramid : public games::CardGame {
public:
    // Piles: the stock, whose cards are off the table; the waste heap; the pyramid's 28 places,
    // each holding at most one card, row by row from the apex; the discards pile.
    static constexpr int Stock = 0;
    static constexpr int Waste = 1;
    static constexpr int Rows = 7;
    static constexpr int FirstPosition = 2;
    static constexpr int LastPosition = FirstPosition + Rows * (Rows + 1) / 2 - 1;
    static constexpr int Discards = LastPosition + 1;

    // The pile of the pyramid place at row 1..7, column 1..row.
    static constexpr int position(int row, int column)
    {
        return FirstPosition + row * (row - 1) / 2 + column - 1;
    }
    // The table place of the card at row, column.
    static QPoint positionPlace(int row, int column);

    Pyramid();

protected:
    void deal() override;

    bool mayLift(games::Place at) const override;
    bool acceptsOnCard(const games::Lift& lift, int pile) const override;
    void placeOnCard(const games::Lift& lift, int pile) override;
    bool cardPressed(games::Place at) override;
    void placePressed(int pile) override;
    void released() override;
    bool isWon() const override;

private:
    void turnStock();
    void updateCounts();
    bool isDealt() const { return piles().total() > 0; }

    QLabel* stockLabel_;    // Label2
    QLabel* wasteLabel_;    // Label3
    QLabel* discardLabel_;  // Label1
};
