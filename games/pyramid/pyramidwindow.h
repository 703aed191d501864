// The Pyramid window: its caption, help topic, client size, menus, its button in the chooser
// and its entry in the collection.
#pragma once

#include "declaration.h"
#include "gameentry.h"
#include "gamewindow.h"
#include "pyramid.h"

inline constexpr frame::WindowDeclaration PyramidWindow{
    "Pyramid",
    QT_TRANSLATE_NOOP("Windows", "Pyramid Solitaire"),
    41015,
    9015,
    6090,
    frame::WindowFontPoints,
    frame::NewGameClears::Window,
    frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton PyramidChooserButton{
    "Command8", QT_TRANSLATE_NOOP("Chooser", "Pyramid"), 240, 1200};

// The game as the collection lists it.
inline constexpr games::Game PyramidGame{"pyramid", PyramidWindow, PyramidChooserButton,
                                         &frame::GameWindow::create<Pyramid>};
