// The Canf window: its caption, help topic, client size, menus, its button in the chooser
// and its entry in the collection.
#pragma once

#include "canfield.h"
#include "declaration.h"
#include "gameentry.h"
#include "gamewindow.h"

inline constexpr frame::WindowDeclaration CanfWindow{
    "Canf",
    QT_TRANSLATE_NOOP("Windows", "Canfield Solitaire"),
    41001,
    8595,
    5670,
    frame::WindowFontPoints,
    frame::NewGameClears::Window,
    frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton CanfChooserButton{
    "Command3", QT_TRANSLATE_NOOP("Chooser", "Canfield"), 4800, 2040};

// The game as the collection lists it.
inline constexpr games::Game CanfGame{"canfield", CanfWindow, CanfChooserButton,
                                      &frame::GameWindow::create<Canfield>};
