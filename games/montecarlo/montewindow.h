// The Monte window: its caption, help topic, client size and menus.
#pragma once

#include "declaration.h"

inline constexpr frame::WindowDeclaration MonteWindow{"Monte",
                                                      "Monte Carlo Solitaire",
                                                      41011,
                                                      8535,
                                                      6105,
                                                      frame::WindowFontPoints,
                                                      frame::NewGameClears::Window,
                                                      frame::StandardMenus};
