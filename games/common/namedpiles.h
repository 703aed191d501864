// A game's piles as a player names them: "Column 3", "Foundation 2", "Stock, 21 cards".
#pragma once

#include "piles.h"
#include "tableplaces.h"

namespace games {

// Every pile, in declaration order, with its cards bottom first; piles that are not places of
// the table (unused slots, cards kept out of play) have no name and are not visited.
frame::TablePiles nameTablePiles(const Piles& piles);

}  // namespace games
