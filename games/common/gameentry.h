// How a game folder declares its game to the collection: its button in the chooser, and its
// entry beside its window declaration.
#pragma once

#include <string_view>

#include "declaration.h"

class QDialog;

namespace games {

struct ChooserButton {
    std::string_view name;  // the button's object name, `Command1`
    std::string_view caption;
    int leftTwips, topTwips;  // its place in the chooser
};

struct Game {
    std::string_view folder;  // its folder under games/, which names its library and test program
    const frame::WindowDeclaration& window;
    const ChooserButton& button;
    QDialog* (*create)();  // a new window of the game
};

}  // namespace games
