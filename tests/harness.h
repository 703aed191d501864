// What every game's test works with: arranged decks, dealt windows, the program set up for
// tests and what the table and the card library show; with the storms, the input and the edges
// of press areas, each in a header of its own.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <utility>
#include <vector>

#include "edges.h"
#include "input.h"
#include "storm.h"

namespace frame {
class GameWindow;
}
namespace games {
class CardGame;
class Piles;
}  // namespace games

namespace testing {

// Cards placed at positions of the deck (position, card), the rest of the deck in order.
using Layout = std::vector<std::pair<int, int>>;
// Arranges the next decks: each pair puts a card at a position of the deck, the rest of the deck
// in order.
void arrangeDeck(Layout places);

// What every game's test program sets up first: its own runtime folder, the shared texts, a
// known card back and a short wait before a window's first deal.
void prepareGameTests(int cardBack);
// What every game's test function leaves behind it: decks shuffled again, the short first deal.
void finishGameTest();

// What every game's test program does around its tests: before the first, prepareGameTests with
// the game's card back; after each, finishGameTest.
class GameTest : public QObject {
    Q_OBJECT

public:
    explicit GameTest(int cardBack) : cardBack_(cardBack) {}

private slots:
    void initTestCase() { prepareGameTests(cardBack_); }
    void cleanup() { finishGameTest(); }

private:
    int cardBack_;
};

// A game window, shown and dealt from an arranged deck.
template <class Game>
struct Dealt {
    Game window;
    explicit Dealt(const Layout& layout = {})
    {
        arrangeDeck(layout);
        window.load();
        window.show();
        window.newGameCommand();
    }
};

// How long a game window waits before its first deal, in the tests.
constexpr int TestDealDelayMs = 50;
// How long a test waits at most for a window's real one-second deal.
constexpr int DealWaitMs = 30000;
// The earliest a window's real one-second timer may deal, measured from before its load: a
// timer may fire a little early, never half a second early; a loaded machine only makes it late.
constexpr int FirstDealEarliestMs = 950;

// A point on the top strip of a card, which shows even when cards lie on it.
QPoint on(int card);
// Where the card library last dealt a card.
QPoint placeOf(int card);
// What the table shows at a place: "back N", "mark N" or "none".
QString markAt(const frame::GameWindow& window, QPoint at);
// The card library's records of every card: place, blocked and face flags.
QList<int> records();
// The layout model: each pile's count and cards, pile by pile.
QList<int> model(const games::CardGame& game);
// Everything a move could change: the layout model, the card library's records and what the
// table shows, cards and marks.
QList<int> snapshot(const games::CardGame& game);
// What the table shows: its cards in order with their faces; its marks and backs.
QList<int> shownCards(const frame::GameWindow& window);
QList<int> shownMarks(const frame::GameWindow& window);

}  // namespace testing
