// Checks that several games share, asked of the card library.
#pragma once

#include "cardlib.h"

namespace games {

inline constexpr int Ace = 1;
inline constexpr int Jack = 11;
inline constexpr int Queen = 12;
inline constexpr int King = 13;

// Whether building runs on from the King to the Ace (and back).
enum class Wrap { No, KingAce };

inline int valueOf(int card) { return cardlib::GetCardValue(card); }
inline int suitOf(int card) { return cardlib::GetCardSuit(card); }
inline bool isSameSuit(int a, int b) { return suitOf(a) == suitOf(b); }
inline bool isOtherColour(int a, int b)
{
    return cardlib::GetCardColor(a) != cardlib::GetCardColor(b);
}
inline bool isSameValue(int a, int b) { return valueOf(a) == valueOf(b); }

// `card` is one higher than `than`; with the wrap an Ace is one higher than a King.
inline bool isOneHigher(int card, int than, Wrap wrap = Wrap::No)
{
    if (card == 0 || than == 0) return false;
    if (valueOf(card) == valueOf(than) + 1) return true;
    return wrap == Wrap::KingAce && valueOf(card) == Ace && valueOf(than) == King;
}
inline bool isOneLower(int card, int than, Wrap wrap = Wrap::No)
{
    return isOneHigher(than, card, wrap);
}

// `card` is one away from `onto`, higher or lower.
inline bool isOneApart(int card, int onto, Wrap wrap = Wrap::No)
{
    return isOneHigher(card, onto, wrap) || isOneLower(card, onto, wrap);
}

// Two cards of one suit, one of each of the two values, in either order.
inline bool isSameSuitPairOf(int a, int b, int value, int otherValue)
{
    const int va = valueOf(a), vb = valueOf(b);
    return a != 0 && b != 0 && isSameSuit(a, b) &&
           ((va == value && vb == otherValue) || (va == otherValue && vb == value));
}

// `card` goes on `onto` building up by suit: same suit, one higher.
inline bool isSameSuitOneHigher(int card, int onto, Wrap wrap = Wrap::No)
{
    return onto != 0 && isSameSuit(card, onto) && isOneHigher(card, onto, wrap);
}

// `card` goes on `onto` building down in alternating colours: other colour, one lower.
inline bool isOtherColourOneLower(int card, int onto, Wrap wrap = Wrap::No)
{
    return onto != 0 && isOtherColour(card, onto) && isOneLower(card, onto, wrap);
}

}  // namespace games
