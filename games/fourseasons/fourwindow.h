// The Four window: its caption, help topic, client size, menus, its button in the chooser
// and its entry in the collection.
#pragma once

#include "declaration.h"
#include "fourseasons.h"
#include "gameentry.h"
#include "gamewindow.h"

inline constexpr frame::WindowDeclaration FourWindow{
    "Four",
    QT_TRANSLATE_NOOP("Windows", "Four Seasons Solitaire"),
    41005,
    8085,
    5655,
    frame::WindowFontPoints,
    frame::NewGameClears::Nothing,
    frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton FourChooserButton{
    "Command9", QT_TRANSLATE_NOOP("Chooser", "Four Seasons"), 4800, 360};

// The game as the collection lists it.
inline constexpr games::Game FourGame{"fourseasons", FourWindow, FourChooserButton,
                                      &frame::GameWindow::create<FourSeasons>};
