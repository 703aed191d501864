// What differs between the nine game windows' frames.
#pragma once

#include <array>
#include <string_view>

namespace frame {

enum class Menus { Standard, Klondike, Castle, PokerButtons };
// What New Game does before NewDeal, unless a game has steps of its own.
enum class NewGameClears { Nothing, Window };

struct WindowTraits {
    std::string_view window;
    int widthTwips, heightTwips;  // client area
    Menus menus;
    NewGameClears newGame;
    double fontPoints;
};

inline constexpr std::array<WindowTraits, 9> Windows = {{
    {"Klon", 8550, 6435, Menus::Klondike, NewGameClears::Nothing, 8.25},
    {"Monte", 8535, 6105, Menus::Standard, NewGameClears::Window, 8.25},
    {"Four", 8085, 5655, Menus::Standard, NewGameClears::Nothing, 8.25},
    {"Pyramid", 9015, 6090, Menus::Standard, NewGameClears::Window, 8.25},
    {"Canf", 8595, 5670, Menus::Standard, NewGameClears::Window, 8.25},
    {"King", 9585, 6615, Menus::Standard, NewGameClears::Nothing, 8.25},
    {"Poker", 9525, 7245, Menus::PokerButtons, NewGameClears::Window, 9.75},
    {"Golf", 9045, 4785, Menus::Standard, NewGameClears::Nothing, 8.25},
    {"castle", 9270, 6285, Menus::Castle, NewGameClears::Nothing, 8.25},
}};

const WindowTraits* findWindow(std::string_view window);

}  // namespace frame
