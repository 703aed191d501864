// The Canf window: its caption, help topic, client size, menus and chooser button.
#pragma once

#include "chooserbutton.h"
#include "declaration.h"

inline constexpr frame::WindowDeclaration CanfWindow{"Canf",
                                                     "Canfield Solitaire",
                                                     41001,
                                                     8595,
                                                     5670,
                                                     frame::WindowFontPoints,
                                                     frame::NewGameClears::Window,
                                                     frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton CanfChooserButton{"Command3", "Canfield", 4800, 2040};
