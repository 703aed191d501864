// The nine games: the chooser's buttons and the windows they open.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string_view>

class QDialog;

namespace app {

struct GameEntry {
    std::string_view button;  // the chooser's button
    std::string_view buttonCaption;
    int leftTwips, topTwips;  // the button's place in the chooser
    std::string_view window;  // the game window it opens
};

inline constexpr std::array<GameEntry, 9> Games = {{
    {"Command1", "Klondike", 240, 360, "Klon"},
    {"Command7", "Monte Carlo", 2520, 360, "Monte"},
    {"Command9", "Four Seasons", 4800, 360, "Four"},
    {"Command8", "Pyramid", 240, 1200, "Pyramid"},
    {"Command4", "Beleaguered Castle", 2520, 1200, "castle"},
    {"Command2", "King's Audience", 4800, 1200, "King"},
    {"Command5", "Poker Solitaire", 240, 2040, "Poker"},
    {"Command6", "Golf Solitaire", 2520, 2040, "Golf"},
    {"Command3", "Canfield", 4800, 2040, "Canf"},
}};

constexpr int CollectionHelpTopic = 41003;
constexpr int GameButtonWidthTwips = 2055;
constexpr int GameButtonHeightTwips = 495;

namespace detail {
constexpr bool gameTableIsSound()
{
    for (std::size_t i = 0; i < Games.size(); ++i) {
        const GameEntry& a = Games[i];
        if (a.button.empty() || a.window.empty()) return false;
        for (std::size_t j = i + 1; j < Games.size(); ++j) {
            const GameEntry& b = Games[j];
            if (a.button == b.button || a.window == b.window) return false;
            if (a.leftTwips == b.leftTwips && a.topTwips == b.topTwips) return false;
        }
    }
    return true;
}
}  // namespace detail
static_assert(detail::gameTableIsSound(), "game table: names and places must be unique");

// Game windows are made by the games' libraries; the program registers them at start.
using WindowFactory = std::function<QDialog*()>;
void setWindowFactory(std::string_view window, WindowFactory factory);
// A new window of that game, or null while the game has none.
QDialog* createGameWindow(std::string_view window);

inline QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace app
