// The four suit symbols, drawn by our code so that no picture depends on the fonts at hand.
#pragma once

#include <QPainterPath>

namespace symbols {

// The symbol of a suit (1 clubs, 2 diamonds, 3 hearts, 4 spades) in the unit square.
QPainterPath suitShape(int suit);

}  // namespace symbols
