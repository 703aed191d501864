// Four Seasons: five tableau piles in a cross built down regardless of suit, a King on an Ace;
// four foundations in the corners built up by suit from the base rank, an Ace on a King; a
// stock turned one card at a time onto the waste, once.
#pragma once

#include "cardgame.h"

class FourSeasons : public games::CardGame {
public:
    // Piles: the waste, the tableau (top, left, centre, right, bottom), the foundations (top
    // left, top right, bottom left, bottom right), and the stock, whose cards are off the table.
    static constexpr int Waste = 0;
    static constexpr int FirstTableau = 1;
    static constexpr int LastTableau = 5;
    // Holds the base card from the deal on.
    static constexpr int BaseFoundation = 6;
    static constexpr int FirstFoundation = 6;
    static constexpr int LastFoundation = 9;
    static constexpr int Stock = 10;
    static constexpr games::PileRange Tableau{FirstTableau, LastTableau};
    static constexpr games::PileRange Foundations{FirstFoundation, LastFoundation};

    FourSeasons();

    // The value every foundation begins with: that of the card at the bottom of foundation 6;
    // 0 before the first deal.
    int baseRank() const;

protected:
    void deal() override;

    bool mayLift(games::Place at) const override;
    bool acceptsOnCard(const games::Lift& lift, int pile) const override;
    bool acceptsOnPlace(const games::Lift& lift, int pile) const override;
    void placePressed(int pile) override;
    bool isWon() const override;

private:
    bool isBaseRank(int card) const;
    // A tableau pile takes a card one lower than its top, a King on an Ace.
    bool buildsOnTableau(int card, int onto) const;
    // A foundation takes the next card of its suit, an Ace on a King.
    bool buildsOnFoundation(int card, int onto) const;
    // Only a card of the base rank opens an empty foundation, and only a card of another rank
    // fills an empty tableau pile.
    bool opensFoundation(int card, int pile) const;
    bool fillsTableau(int card, int pile) const;
};
