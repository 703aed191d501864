// The Poker window: no menus and no help, three command buttons in their place; its button in
// the chooser and its entry in the collection.
#pragma once

#include "declaration.h"
#include "gameentry.h"
#include "gamewindow.h"
#include "pokersolitaire.h"

inline constexpr double PokerFontPoints = 9.75;
// The words on the table: the hands and the card to play's place, and the score.
inline constexpr double PokerHandPoints = 8.25;
inline constexpr double PokerScorePoints = 18;
inline constexpr double PokerTableFontPoints[] = {PokerHandPoints, PokerScorePoints};
inline constexpr frame::CommandButton PokerButtons[] = {
    {"Command1", QT_TRANSLATE_NOOP("Menus", "&New Game"), frame::Command::NewGame, 7320, 4680, 1215,
     495, 8.25},
    {"Command2", QT_TRANSLATE_NOOP("Menus", "Card &Backs"), frame::Command::CardBacks, 7320, 5280,
     1215, 495, 8.25},
    {"Command3", QT_TRANSLATE_NOOP("Menus", "&Quit"), frame::Command::Exit, 7320, 5880, 1215, 495,
     8.25},
};

inline constexpr frame::WindowDeclaration PokerWindow{
    "Poker",
    QT_TRANSLATE_NOOP("Windows", "Poker Solitaire"),
    0,
    9525,
    7245,
    PokerFontPoints,
    frame::NewGameClears::Window,
    {},
    PokerButtons,
    PokerTableFontPoints};

// Its button in the chooser.
inline constexpr games::ChooserButton PokerChooserButton{
    "Command5", QT_TRANSLATE_NOOP("Chooser", "Poker Solitaire"), 240, 2040};

// The game as the collection lists it.
inline constexpr games::Game PokerGame{"poker", PokerWindow, PokerChooserButton,
                                       &frame::GameWindow::create<PokerSolitaire>};
