// The Golf window: its caption, help topic, client size, menus, its button in the chooser
// and its entry in the collection.
#pragma once

#include "declaration.h"
#include "gameentry.h"
#include "gamewindow.h"
#include "golf.h"

inline constexpr frame::WindowDeclaration GolfWindow{"Golf",
                                                     QT_TRANSLATE_NOOP("Windows", "Golf Solitaire"),
                                                     41006,
                                                     9045,
                                                     4785,
                                                     frame::WindowFontPoints,
                                                     frame::NewGameClears::Nothing,
                                                     frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton GolfChooserButton{
    "Command6", QT_TRANSLATE_NOOP("Chooser", "Golf Solitaire"), 2520, 2040};

// The game as the collection lists it.
inline constexpr games::Game GolfGame{"golf", GolfWindow, GolfChooserButton,
                                      &frame::GameWindow::create<Golf>};
