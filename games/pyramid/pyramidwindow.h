// The Pyramid window: its caption, help topic, client size, menus and chooser button.
#pragma once

#include "chooserbutton.h"
#include "declaration.h"

inline constexpr frame::WindowDeclaration PyramidWindow{"Pyramid",
                                                        "Pyramid Solitaire",
                                                        41015,
                                                        9015,
                                                        6090,
                                                        frame::WindowFontPoints,
                                                        frame::NewGameClears::Window,
                                                        frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton PyramidChooserButton{"Command8", "Pyramid", 240, 1200};
