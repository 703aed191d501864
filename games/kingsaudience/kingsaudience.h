// King's Audience: sixteen audience cards frame the table; a Jack and an Ace of one suit open
// that suit's foundation, a King and a Queen of one suit leave the table, the foundations are
// built down in suit from the Jack to the Two, and the stock is turned once, one card at a time.
#pragma once

#include "cardgame.h"

class KingsAudience : public games::CardGame {
public:
    // Piles: the waste, the sixteen audience places, the foundations of suits 1 to 4. Then the
    // piles kept apart from the play: the Aces that lie under the Jacks, one per suit, the King
    // and Queen pairs that have left the table, and the stock, whose cards are off the table.
    static constexpr int Waste = 0;
    static constexpr int FirstAudience = 1;
    static constexpr int LastAudience = 16;
    static constexpr int FirstFoundation = 17;
    static constexpr int LastFoundation = 20;
    static constexpr int FirstAceUnder = 21;
    static constexpr int LastAceUnder = 24;
    static constexpr int Departed = 25;
    static constexpr int Stock = 26;
    static constexpr games::PileRange Audience{FirstAudience, LastAudience};

    // The layout origin; every place lies at an offset from it.
    static constexpr int TableLeft = 60;
    static constexpr int TableTop = 2;

    // Where a card of an audience place, a foundation, the stock and the waste lies.
    static QPoint audiencePlace(int pile);
    static QPoint foundationPlace(int suit);
    static constexpr QPoint StockPlace{TableLeft + 180, TableTop + 230};
    static constexpr QPoint WastePlace{TableLeft + 270, TableTop + 230};

    static int foundationOf(int suit) { return FirstFoundation + suit - 1; }
    static int aceUnder(int suit) { return FirstAceUnder + suit - 1; }

    // The foundations full: the Jack down to the Two of every suit.
    static constexpr int WinningCount = 40;

    KingsAudience();

protected:
    void deal() override;

    bool mayLift(games::Place at) const override;
    bool acceptsOnCard(const games::Lift& lift, int pile) const override;
    bool acceptsOnPlace(const games::Lift& lift, int pile) const override;
    void placeOnCard(const games::Lift& lift, int pile) override;
    void placePressed(int pile) override;
    bool isWon() const override;
};
