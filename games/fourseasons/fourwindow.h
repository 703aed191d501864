// The Four window: its caption, help topic, client size and menus.
#pragma once

#include "declaration.h"

inline constexpr frame::WindowDeclaration FourWindow{"Four",
                                                     "Four Seasons Solitaire",
                                                     41005,
                                                     8085,
                                                     5655,
                                                     frame::WindowFontPoints,
                                                     frame::NewGameClears::Nothing,
                                                     frame::StandardMenus};
