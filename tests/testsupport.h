// Helpers shared by the tests.
#pragma once

#include <QImage>
#include <QTemporaryDir>
#include <QtGlobal>

#include "cardlib.h"

namespace testing {

// Each test program gets its own runtime folder, so the card library's lock of one test never
// meets another's or a running program's.
inline void isolateRuntimeFolder()
{
    static QTemporaryDir folder;
    qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
}

// The card of a value and suit, asked of the card library.
inline int cardOf(int value, int suit)
{
    for (int card = 1; card <= cardlib::CardCount; ++card) {
        if (cardlib::GetCardValue(card) == value && cardlib::GetCardSuit(card) == suit)
            return card;
    }
    return 0;
}

enum Suit { Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4 };

}  // namespace testing
