// The King window: its caption, help topic, client size, menus and chooser button.
#pragma once

#include "chooserbutton.h"
#include "declaration.h"

inline constexpr frame::WindowDeclaration KingWindow{"King",
                                                     "King's Audience Solitaire",
                                                     41009,
                                                     9585,
                                                     6615,
                                                     frame::WindowFontPoints,
                                                     frame::NewGameClears::Nothing,
                                                     frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton KingChooserButton{"Command2", "King's Audience", 4800, 1200};
