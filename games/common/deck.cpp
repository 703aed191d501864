/*
 * Refills the deck in order, then either hands it to an arranger or shuffles it by repeated random
 * swaps from a seed.
 */
#include "deck.h"

#include <utility>

#include "shared.h"

namespace games {

namespace {

DeckArranger& arranger()
{
    static DeckArranger current;
    return current;
}

void fillDeck() { Deck = detail::orderedDeck(); }

// A position 1 to 52, drawn as Int(r x 52) + 1.
int drawPosition()
{
    // A draw of 0.5 gives 27. The cap turns 53, which a draw of 1 would give, into the last
    // position, 52.
    const int j = int(app::nextRandom() * DeckSize) + 1;
    return j > DeckSize ? DeckSize : j;
}

}  // namespace

void shuffleDeckWithSeed(std::uint64_t seed)
{
    fillDeck();
    app::seedRandom(seed);
    for (int pass = 1; pass <= ShufflePasses; ++pass) {
        for (int i = 1; i <= DeckSize; ++i) std::swap(Deck[i], Deck[drawPosition()]);
    }
}

void ShuffleDeck()
{
    if (arranger()) {
        fillDeck();
        arranger()(Deck);
        return;
    }
    shuffleDeckWithSeed(app::clockSeed());
}

void setDeckArranger(DeckArranger a) { arranger() = std::move(a); }

}  // namespace games
