// The Pyramid window: its caption, help topic, client size and menus.
#pragma once

#include "declaration.h"

inline constexpr frame::WindowDeclaration PyramidWindow{"Pyramid",
                                                        "Pyramid Solitaire",
                                                        41015,
                                                        9015,
                                                        6090,
                                                        frame::WindowFontPoints,
                                                        frame::NewGameClears::Window,
                                                        frame::StandardMenus};
