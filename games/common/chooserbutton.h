// A game's button in the chooser, declared by the game beside its window.
#pragma once

#include <string_view>

namespace games {

struct ChooserButton {
    std::string_view name;  // the button's object name, `Command1`
    std::string_view caption;
    int leftTwips, topTwips;  // its place in the chooser
};

}  // namespace games
