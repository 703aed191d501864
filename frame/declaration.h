// What a game window is: its name, caption, help topic, client size, font, menus or command
// buttons, and what New Game does before the deal. Each game declares one in its own folder.
#pragma once

#include <QKeyCombination>
#include <span>
#include <string_view>

namespace frame {

enum class Command { NewGame, CardBacks, Exit, Help, Catalog };

struct MenuItem {
    std::string_view name;     // object name, `mnuNew`
    std::string_view caption;  // empty for a separator
    QKeyCombination shortcut = Qt::Key_unknown;
    Command command = Command::NewGame;
    constexpr bool isSeparator() const { return caption.empty(); }
};

struct Menu {
    std::string_view name;
    std::string_view caption;
    std::span<const MenuItem> items;
};

// A command button in place of the menus.
struct CommandButton {
    std::string_view name;
    std::string_view caption;
    Command command;
    int leftTwips, topTwips, widthTwips, heightTwips;
    double fontPoints;
};

// What New Game does before the deal.
enum class NewGameClears { Nothing, Window };

struct WindowDeclaration {
    std::string_view window;  // `Klon`, `Monte`, ...
    std::string_view caption;
    int helpTopic;  // 0: the window has no help
    int widthTwips, heightTwips;
    double fontPoints;
    NewGameClears newGame;
    std::span<const Menu> menus;
    std::span<const CommandButton> buttons = {};
    // The sizes of the words on the table that have a font of their own, not the window's.
    std::span<const double> tableFontPoints = {};

    constexpr bool offers(Command command) const
    {
        for (const Menu& menu : menus)
            for (const MenuItem& item : menu.items)
                if (!item.isSeparator() && item.command == command) return true;
        for (const CommandButton& button : buttons)
            if (button.command == command) return true;
        return false;
    }
};

inline constexpr double WindowFontPoints = 8.25;

// The File and Help menus of most game windows.
inline constexpr MenuItem StandardFileItems[] = {
    {"mnuNew", QT_TRANSLATE_NOOP("Menus", "&New Game"), Qt::CTRL | Qt::Key_N, Command::NewGame},
    {"mnuBack", QT_TRANSLATE_NOOP("Menus", "Card &Backs"), Qt::CTRL | Qt::Key_B,
     Command::CardBacks},
    {"junk1", ""},
    {"mnuQuit", QT_TRANSLATE_NOOP("Menus", "E&xit"), Qt::CTRL | Qt::Key_X, Command::Exit},
};
inline constexpr MenuItem HelpItems[] = {
    {"mnuHelp", QT_TRANSLATE_NOOP("Menus", "&Help"), Qt::CTRL | Qt::Key_H, Command::Help},
    {"mnuCatalog", QT_TRANSLATE_NOOP("Menus", "Catalog"), Qt::Key_unknown, Command::Catalog},
};
inline constexpr Menu FileMenu(std::span<const MenuItem> items)
{
    return {"mnuFile", QT_TRANSLATE_NOOP("Menus", "&File"), items};
}
inline constexpr Menu HelpMenu{"mnuH", QT_TRANSLATE_NOOP("Menus", "&Help"), HelpItems};
inline constexpr Menu StandardMenus[] = {FileMenu(StandardFileItems), HelpMenu};

}  // namespace frame
