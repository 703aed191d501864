// The collection's games, as each game folder declares its own beside its window. Adding a game
// is its folder and its line in registry.cpp.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "gameentry.h"

class QDialog;

namespace games {

// Every game, in the order the chooser lays out their buttons: row by row, left to right.
std::span<const Game> collection();
// The game whose window has this name, or null.
const Game* findGame(std::string_view window);

// A new window of the game whose window has this name, or null when there is none.
QDialog* createGameWindow(std::string_view window);
// Tests make a game's windows their own way here; an empty factory restores the game's.
using WindowFactory = std::function<QDialog*()>;
void setWindowFactory(std::string_view window, WindowFactory factory);

}  // namespace games
