// The castle window: its caption, help topic, client size and menus.
#pragma once

#include "declaration.h"

// No card back is ever shown: the File menu has no Card Backs.
inline constexpr frame::MenuItem CastleFileItems[] = {
    {"mnuNew", "&New Game", Qt::CTRL | Qt::Key_N, frame::Command::NewGame},
    {"junk1", ""},
    {"mnuQuit", "E&xit", Qt::CTRL | Qt::Key_X, frame::Command::Exit},
};
inline constexpr frame::Menu CastleMenus[] = {frame::FileMenu(CastleFileItems), frame::HelpMenu};

inline constexpr frame::WindowDeclaration CastleWindow{"castle",
                                                       "The Beleaguered Castle",
                                                       41000,
                                                       9270,
                                                       6285,
                                                       frame::WindowFontPoints,
                                                       frame::NewGameClears::Nothing,
                                                       CastleMenus};
