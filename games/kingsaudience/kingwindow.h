// The King window: its caption, help topic, client size and menus.
#pragma once

#include "declaration.h"

inline constexpr frame::WindowDeclaration KingWindow{"King",
                                                     "King's Audience Solitaire",
                                                     41009,
                                                     9585,
                                                     6615,
                                                     frame::WindowFontPoints,
                                                     frame::NewGameClears::Nothing,
                                                     frame::StandardMenus};
