// The castle window: its caption, help topic, client size, menus, its button in the chooser
// and its entry in the collection.
#pragma once

#include "beleagueredcastle.h"
#include "declaration.h"
#include "gameentry.h"
#include "gamewindow.h"

// No card back is ever shown: the File menu has no Card Backs.
inline constexpr frame::MenuItem CastleFileItems[] = {
    {"mnuNew", QT_TRANSLATE_NOOP("Menus", "&New Game"), Qt::CTRL | Qt::Key_N,
     frame::Command::NewGame},
    {"junk1", ""},
    {"mnuQuit", QT_TRANSLATE_NOOP("Menus", "E&xit"), Qt::CTRL | Qt::Key_X, frame::Command::Exit},
};
inline constexpr frame::Menu CastleMenus[] = {frame::FileMenu(CastleFileItems), frame::HelpMenu};

inline constexpr frame::WindowDeclaration CastleWindow{
    "castle",
    QT_TRANSLATE_NOOP("Windows", "The Beleaguered Castle"),
    41000,
    9270,
    6285,
    frame::WindowFontPoints,
    frame::NewGameClears::Nothing,
    CastleMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton CastleChooserButton{
    "Command4", QT_TRANSLATE_NOOP("Chooser", "Beleaguered Castle"), 2520, 1200};

// The game as the collection lists it.
inline constexpr games::Game CastleGame{"castle", CastleWindow, CastleChooserButton,
                                        &frame::GameWindow::create<BeleagueredCastle>};
