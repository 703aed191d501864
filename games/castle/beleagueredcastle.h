// Beleaguered Castle: the four Aces start the foundations in the middle of the table, the other
// cards lie face up in eight rows fanned to the right. A row's last card goes onto the last card
// of another row one higher, whatever the suit, onto the next card of its suit on a foundation,
// or into an empty row. No stock.
#pragma once

#include "cardgame.h"

class BeleagueredCastle : public games::CardGame {
public:
    // Piles: the left rows from top to bottom, the right rows from top to bottom, the
    // foundations from top to bottom. Slot 0 is unused.
    static constexpr int FirstRow = 1;
    static constexpr int LastLeftRow = 4;
    static constexpr int LastRow = 8;
    static constexpr int FirstFoundation = 9;
    static constexpr int LastFoundation = 12;
    static constexpr games::PileRange Rows{FirstRow, LastRow};
    static constexpr games::PileRange Foundations{FirstFoundation, LastFoundation};

    // The layout origin.
    static constexpr int TableLeft = 10;
    static constexpr int TableTop = 10;

    BeleagueredCastle();

    // Where a row's first card lies, and where a foundation's cards lie.
    static QPoint rowPlace(int row);
    static QPoint foundationPlace(int foundation);

protected:
    void deal() override;

    bool mayLift(games::Place at) const override;
    bool acceptsOnCard(const games::Lift& lift, int pile) const override;
    bool acceptsOnPlace(const games::Lift& lift, int pile) const override;
    bool isWon() const override;

private:
    bool acceptsOnFoundation(int card, int pile) const;
};
