// The Canf window: its caption, help topic, client size and menus.
#pragma once

#include "declaration.h"

inline constexpr frame::WindowDeclaration CanfWindow{"Canf",
                                                     "Canfield Solitaire",
                                                     41001,
                                                     8595,
                                                     5670,
                                                     frame::WindowFontPoints,
                                                     frame::NewGameClears::Window,
                                                     frame::StandardMenus};
