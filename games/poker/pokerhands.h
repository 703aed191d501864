// The poker hands a line of the board can hold, from two to five cards, and what each scores.
#pragma once

#include <span>
#include <string_view>

namespace poker {

// In the order in which a line's hand is picked: the first one found wins.
enum class Hand {
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPair,
    Pair,
    None,
};

inline constexpr int MaxLineCards = 5;

// The best hand among the cards of one line (up to five card numbers, in any order).
Hand bestHand(std::span<const int> cards);

// The hand's name as its line's label shows it; empty for no hand.
std::string_view handText(Hand hand);
int handPoints(Hand hand);

}  // namespace poker
