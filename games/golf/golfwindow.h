// The Golf window: its caption, help topic, client size and menus.
#pragma once

#include "declaration.h"

inline constexpr frame::WindowDeclaration GolfWindow{"Golf",
                                                     "Golf Solitaire",
                                                     41006,
                                                     9045,
                                                     4785,
                                                     frame::WindowFontPoints,
                                                     frame::NewGameClears::Nothing,
                                                     frame::StandardMenus};
