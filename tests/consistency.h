// A check that a game's model, the card library's records and the table agree, with a small
// oracle per game that says, from the game's rules alone, which cards must be free and face up.
#pragma once

#include <QString>
#include <functional>

#include "cardgame.h"

namespace testing {

struct Oracle {
    using Rule = std::function<bool(const games::Piles&, games::Place)>;
    // Whether the card at a place must be free (not blocked).
    Rule free;
    // Whether it must be face up; empty: every card is face up.
    Rule faceUp;
    // Whether a drag may carry the cards from this place up.
    Rule movable;
    // The game's own order of cards (foundations in suit, ...): an empty text when it holds.
    std::function<QString(const games::Piles&)> order;
    // Where the card at a place lies, from the game's layout as its rules give it; empty: where
    // the pile declarations put it.
    std::function<QPoint(games::Place)> position;
    // Cards in the piles once dealt.
    int cardsInPlay = 52;
};

// An empty text when everything agrees, else what does not.
QString checkConsistency(const games::CardGame& game, const Oracle& oracle);

// A card named for a failure text: "card 14 (1 of diamonds)".
QString describe(int card);

}  // namespace testing
