// The Klon window: its caption, help topic, client size, menus, its button in the chooser
// and its entry in the collection.
#pragma once

#include "declaration.h"
#include "gameentry.h"
#include "gamewindow.h"
#include "klondike.h"

// Klondike's File menu reads "Card &Back", and its exit item is `mnuExit`.
inline constexpr frame::MenuItem KlonFileItems[] = {
    {"mnuNew", QT_TRANSLATE_NOOP("Menus", "&New Game"), Qt::CTRL | Qt::Key_N,
     frame::Command::NewGame},
    {"mnuBack", QT_TRANSLATE_NOOP("Menus", "Card &Back"), Qt::CTRL | Qt::Key_B,
     frame::Command::CardBacks},
    {"junk1", ""},
    {"mnuExit", QT_TRANSLATE_NOOP("Menus", "E&xit"), Qt::CTRL | Qt::Key_X, frame::Command::Exit},
};
inline constexpr frame::Menu KlonMenus[] = {frame::FileMenu(KlonFileItems), frame::HelpMenu};

inline constexpr frame::WindowDeclaration KlonWindow{
    "Klon",
    QT_TRANSLATE_NOOP("Windows", "Klondike Solitaire"),
    41010,
    8550,
    6435,
    frame::WindowFontPoints,
    frame::NewGameClears::Nothing,
    KlonMenus};

// Its button in the chooser.
inline constexpr games::ChooserButton KlonChooserButton{
    "Command1", QT_TRANSLATE_NOOP("Chooser", "Klondike"), 240, 360};

// The game as the collection lists it.
inline constexpr games::Game KlonGame{"klondike", KlonWindow, KlonChooserButton,
                                      &frame::GameWindow::create<Klondike>};
