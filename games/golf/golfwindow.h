// The Golf window: its caption, help topic, client size, menus and chooser button.
#pragma once

#include "chooserbutton.h"
#include "declaration.h"

inline constexpr frame::WindowDeclaration GolfWindow{"Golf",
                                                     "Golf Solitaire",
                                                     41006,
                                                     9045,
                                                     4785,
                                                     frame::WindowFontPoints,
                                                     frame::NewGameClears::Nothing,
                                                     frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton GolfChooserButton{"Command6", "Golf Solitaire", 2520, 2040};
