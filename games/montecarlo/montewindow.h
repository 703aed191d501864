// The Monte window: its caption, help topic, client size, menus and chooser button.
#pragma once

#include "chooserbutton.h"
#include "declaration.h"

inline constexpr frame::WindowDeclaration MonteWindow{"Monte",
                                                      "Monte Carlo Solitaire",
                                                      41011,
                                                      8535,
                                                      6105,
                                                      frame::WindowFontPoints,
                                                      frame::NewGameClears::Window,
                                                      frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton MonteChooserButton{"Command7", "Monte Carlo", 2520, 360};
