// The Monte window: its caption, help topic, client size, menus, its button in the chooser
// and its entry in the collection.
#pragma once

#include "declaration.h"
#include "gameentry.h"
#include "gamewindow.h"
#include "montecarlo.h"

inline constexpr frame::WindowDeclaration MonteWindow{
    "Monte",
    QT_TRANSLATE_NOOP("Windows", "Monte Carlo Solitaire"),
    41011,
    8535,
    6105,
    frame::WindowFontPoints,
    frame::NewGameClears::Window,
    frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton MonteChooserButton{
    "Command7", QT_TRANSLATE_NOOP("Chooser", "Monte Carlo"), 2520, 360};

// The game as the collection lists it.
inline constexpr games::Game MonteGame{"montecarlo", MonteWindow, MonteChooserButton,
                                       &frame::GameWindow::create<MonteCarlo>};
