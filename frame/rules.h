// Checks that several games share, asked of the card library.
#pragma once

#include "cardlib.h"

namespace frame {

// `card` goes on `onto` building up by suit: same suit, one higher.
inline bool isSameSuitOneHigher(int card, int onto)
{
    return onto != 0 && cardlib::GetCardSuit(card) == cardlib::GetCardSuit(onto) &&
           cardlib::GetCardValue(card) == cardlib::GetCardValue(onto) + 1;
}

// `card` goes on `onto` building down in alternating colours: other colour, one lower.
inline bool isOtherColourOneLower(int card, int onto)
{
    return onto != 0 && cardlib::GetCardColor(card) != cardlib::GetCardColor(onto) &&
           cardlib::GetCardValue(card) + 1 == cardlib::GetCardValue(onto);
}

}  // namespace frame
