// The deck every deal is dealt from, and its shuffle.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace games {

constexpr int DeckSize = 52;
constexpr int ShufflePasses = 20;

namespace detail {
constexpr std::array<int, DeckSize + 1> orderedDeck()
{
    std::array<int, DeckSize + 1> deck{};
    for (int i = 1; i <= DeckSize; ++i) deck[i] = i;
    return deck;
}
}  // namespace detail

// Card numbers in dealing order, indices 1 to 52 (slot 0 unused); 1 to 52 in order until the
// first shuffle.
inline std::array<int, 53> Deck = detail::orderedDeck();

void ShuffleDeck();

// The shuffle itself with a given seed: Deck is refilled with 1 to 52 first.
void shuffleDeckWithSeed(std::uint64_t seed);

// Tests arrange a known deck here: after Deck is refilled with 1 to 52, ShuffleDeck calls the
// arranger instead of shuffling. An empty function restores the real shuffle.
using DeckArranger = std::function<void(std::array<int, 53>& deck)>;
void setDeckArranger(DeckArranger arranger);

}  // namespace games
