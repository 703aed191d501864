// The Four window: its caption, help topic, client size, menus and chooser button.
#pragma once

#include "chooserbutton.h"
#include "declaration.h"

inline constexpr frame::WindowDeclaration FourWindow{"Four",
                                                     "Four Seasons Solitaire",
                                                     41005,
                                                     8085,
                                                     5655,
                                                     frame::WindowFontPoints,
                                                     frame::NewGameClears::Nothing,
                                                     frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton FourChooserButton{"Command9", "Four Seasons", 4800, 360};
