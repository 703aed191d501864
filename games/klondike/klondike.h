// Klondike: seven columns built down in alternating colours, four foundations built up by suit,
// a stock turned three cards at a time onto the waste, any number of passes.
#pragma once

#include "cardgame.h"

class Klondike : public games::CardGame {
public:
    // Piles: the waste, the seven columns, the four foundations (clubs, diamonds, hearts,
    // spades), and the stock, whose cards are off the table.
    static constexpr int Waste = 0;
    static constexpr int FirstColumn = 1;
    static constexpr int LastColumn = 7;
    static constexpr int FirstFoundation = 8;
    static constexpr int LastFoundation = 11;
    static constexpr int Stock = 12;
    static constexpr games::PileRange Columns{FirstColumn, LastColumn};
    static constexpr games::PileRange Foundations{FirstFoundation, LastFoundation};

    Klondike();

protected:
    void deal() override;
    void newGame() override;

    bool mayLift(games::Place at) const override;
    bool acceptsOnCard(const games::Lift& lift, int pile) const override;
    bool acceptsOnPlace(const games::Lift& lift, int pile) const override;
    bool cardPressed(games::Place at) override;
    void placePressed(int pile) override;
    int homeFor(int card) const override;
    bool isWon() const override;
};
