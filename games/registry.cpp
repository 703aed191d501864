/*
 * Holds the table of games, checks it for clashes at compile time, and opens game windows by
 * window name. A request goes first to a map of replacement factories that can change while the
 * program runs, and only a name with no entry there falls back to the constant table. Lookup by
 * name alone reads the table and ignores replacements.
 */
#include "games.h"

#include <QDialog>
#include <map>
#include <string>

// Every game folder's window header, which declares its game: the build lists them.
#include "gamedeclarations.h"

namespace games {

namespace {

// One line per game, in the order the chooser lays out their buttons.
// clang-format off
constexpr Game Games[] = {
    KlonGame,
    MonteGame,
    FourGame,
    PyramidGame,
    CastleGame,
    KingGame,
    PokerGame,
    GolfGame,
    CanfGame,
};
// clang-format on

constexpr bool collectionIsSound()
{
    for (std::size_t i = 0; i < std::size(Games); ++i) {
        const Game& a = Games[i];
        if (a.folder.empty() || a.window.window.empty() || a.button.name.empty()) return false;
        for (std::size_t j = i + 1; j < std::size(Games); ++j) {
            const Game& b = Games[j];
            if (a.folder == b.folder || a.window.window == b.window.window ||
                a.button.name == b.button.name)
                return false;
            // Two buttons clash only when both coordinates match; sharing a column or a row is
            // fine.
            if (a.button.leftTwips == b.button.leftTwips && a.button.topTwips == b.button.topTwips)
                return false;
        }
    }
    return true;
}
static_assert(collectionIsSound(), "games: folders, windows, buttons and places must be unique");

// The map is built on the first call, so callers need not care about initialisation order. The
// transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, WindowFactory, std::less<>>& factories()
{
    static std::map<std::string, WindowFactory, std::less<>> replaced;
    return replaced;
}

}  // namespace

std::span<const Game> collection() { return Games; }

const Game* findGame(std::string_view window)
{
    for (const Game& game : Games)
        if (game.window.window == window) return &game;
    return nullptr;
}

QDialog* createGameWindow(std::string_view window)
{
    const auto replaced = factories().find(window);
    if (replaced != factories().end()) return replaced->second ? replaced->second() : nullptr;
    const Game* game = findGame(window);
    return game ? game->create() : nullptr;
}

void setWindowFactory(std::string_view window, WindowFactory factory)
{
    // An empty factory withdraws the replacement, so the name opens its table entry again.
    if (factory)
        factories()[std::string(window)] = std::move(factory);
    else if (const auto found = factories().find(window); found != factories().end())
        factories().erase(found);
}

}  // namespace games
