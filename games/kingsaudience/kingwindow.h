// The King window: its caption, help topic, client size, menus, its button in the chooser
// and its entry in the collection.
#pragma once

#include "declaration.h"
#include "gameentry.h"
#include "gamewindow.h"
#include "kingsaudience.h"

inline constexpr frame::WindowDeclaration KingWindow{
    "King",
    QT_TRANSLATE_NOOP("Windows", "King's Audience Solitaire"),
    41009,
    9585,
    6615,
    frame::WindowFontPoints,
    frame::NewGameClears::Nothing,
    frame::StandardMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton KingChooserButton{
    "Command2", QT_TRANSLATE_NOOP("Chooser", "King's Audience"), 4800, 1200};

// The game as the collection lists it.
inline constexpr games::Game KingGame{"kingsaudience", KingWindow, KingChooserButton,
                                      &frame::GameWindow::create<KingsAudience>};
