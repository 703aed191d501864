// Golf: seven columns of five played onto the waste one higher or one lower, never onto a King,
// Ace and King not following each other; one pass through the stock, one card at a time.
#pragma once

#include "cardgame.h"

class Golf : public games::CardGame {
public:
    // Piles: the waste, the seven columns, and the stock, whose cards are off the table.
    static constexpr int Waste = 0;
    static constexpr int FirstColumn = 1;
    static constexpr int LastColumn = 7;
    static constexpr int Stock = 8;
    static constexpr games::PileRange Columns{FirstColumn, LastColumn};

    Golf();

    // The rule of play: `card` goes on the waste's top card `onto`.
    static bool playsOnto(int card, int onto);

protected:
    void deal() override;

    bool mayLift(games::Place at) const override;
    bool acceptsOnCard(const games::Lift& lift, int pile) const override;
    void placePressed(int pile) override;
    bool isWon() const override;
};
