// Canfield: a reserve of thirteen cards feeding four tableau columns built down in alternating
// colours, four foundations built up by suit from the rank of the first card dealt to them, and
// a stock turned three cards at a time onto the waste, any number of passes. Two rules are
// enforced with a message: a vacancy is filled from the reserve first, and a card of the base
// rank goes to the foundations first.
#pragma once

#include "cardgame.h"

class Canfield : public games::CardGame {
public:
    // Piles: the reserve, the four columns, the four foundations (the first one receives the
    // base card at the deal), the waste, and the stock, whose cards are off the table.
    static constexpr int Reserve = 0;
    static constexpr int FirstColumn = 1;
    static constexpr int LastColumn = 4;
    static constexpr int FirstFoundation = 5;
    static constexpr int LastFoundation = 8;
    static constexpr int Waste = 9;
    static constexpr int Stock = 10;
    static constexpr games::PileRange Columns{FirstColumn, LastColumn};
    static constexpr games::PileRange Foundations{FirstFoundation, LastFoundation};

    Canfield();

    // The value every foundation starts with; 0 before the first deal.
    int baseRank() const { return baseRank_; }

protected:
    void deal() override;

    bool mayLift(games::Place at) const override;
    bool acceptsOnCard(const games::Lift& lift, int pile) const override;
    bool acceptsOnPlace(const games::Lift& lift, int pile) const override;
    void placeOnCard(const games::Lift& lift, int pile) override;
    void placeOnPlace(const games::Lift& lift, int pile) override;
    bool cardPressed(games::Place at) override;
    void placePressed(int pile) override;
    bool isWon() const override;

private:
    // Which cards a press may take at all: the top card of a pile, or a column's bottom card,
    // which takes the whole column.
    bool isTakeable(games::Place at) const;
    // The reserve rule: a vacancy in the tableau is filled from the reserve while it has cards.
    bool reserveRuleHolds() const;
    bool reserveRuleForbids(games::Place at) const;
    // The foundation rule: a card of the base rank on top of a column, the reserve or the waste
    // goes to the foundations before anything else is played.
    bool isBaseCardAvailable() const;
    bool hasOpenFoundation() const;
    bool foundationRuleHolds() const;
    bool foundationRuleForbids(games::Place at) const;
    // Who may fill an empty column: the reserve, and the waste once the reserve is empty.
    bool mayFillVacancy(int from) const;

    // Moves the lifted cards and turns up the reserve's new top card.
    void moveAndUncover(const games::Lift& lift, int pile);
    void warnReserveRule();
    void warnFoundationRule();

    int baseRank_ = 0;
};
