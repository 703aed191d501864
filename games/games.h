// The collection's games, each with its chooser button, its window declaration and the maker of
// its window. Adding a game is its folder and its line in registry.cpp.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "chooserbutton.h"
#include "declaration.h"

class QDialog;

namespace games {

struct Game {
    std::string_view folder;  // its folder under games/, which names its library and test program
    const frame::WindowDeclaration& window;
    const ChooserButton& button;
    QDialog* (*create)();
};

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
