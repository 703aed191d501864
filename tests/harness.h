// Storms a game window with random mouse input and its commands, checking the game's
// invariants after every event. A failure names the seed and the event, so it can be replayed.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>
#include <QTest>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "cardlib.h"

class QWidget;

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

// Sends a mouse event straight to a widget, at a point of its own.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held);
// Sends a mouse event to a game window at a point of its table, as the window system does: to
// the widget that lies on top there (a label over the table, say), or to the one the press went
// to while a button is held.
void sendToWindowAt(frame::GameWindow& window, QEvent::Type type, QPoint at, Qt::MouseButton button,
                    Qt::MouseButtons held);

struct StormResult {
    bool ok = true;
    QString failure;  // seed, event number, the event and what broke
    int events = 0;
    int dialogsAnswered = 0;
};

// Sends `events` random events to the window (which must be shown). After each one, `check`
// must return an empty text.
StormResult stormWindow(frame::GameWindow& window, std::uint64_t seed, int events,
                        const std::function<QString()>& check);

// A storm's seeds and length: the defaults, unless QUINTARA_STORM_SEED_LIST (seeds, separated by
// commas), QUINTARA_STORM_SEEDS (a count of seeds) or QUINTARA_STORM_EVENTS say otherwise.
std::vector<std::uint64_t> stormSeeds(std::vector<std::uint64_t> defaults);
int stormEvents(int defaultEvents);

// Test data: a `seed` column and one row per seed.
void addSeedRows(const std::vector<std::uint64_t>& seeds);
// The test data of a storm: the default seeds, or as many as QUINTARA_STORM_SEEDS asks for.
void addStormRows(std::vector<std::uint64_t> defaultSeeds);
// Every deal from now on comes from a deck shuffled by this seed's generator.
void arrangeShuffledDecks(std::uint64_t seed);

constexpr int StormEventsPerSeed = 20000;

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

// A shown, dealt window of the game stormed with the seed's events; `check` gets the window.
template <class Game, class Check>
StormResult stormGame(std::uint64_t seed, Check check)
{
    arrangeShuffledDecks(seed);
    Game window;
    window.load();
    window.show();
    window.newGameCommand();
    return stormWindow(window, seed, stormEvents(StormEventsPerSeed),
                       [&] { return check(window); });
}

// How long a game window waits before its first deal, in the tests.
constexpr int TestDealDelayMs = 50;
// How long a test waits at most for a window's real one-second deal.
constexpr int DealWaitMs = 30000;
// The earliest a window's real one-second timer may deal, measured from before its load: a
// timer may fire a little early, never half a second early; a loaded machine only makes it late.
constexpr int FirstDealEarliestMs = 950;

// Answers every modal dialog that opens over a game window (the card back chooser, the winner
// dialog, message boxes) while it lives, choosing at random from the seed.
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::uint64_t seed);
    ~DialogAnswerer();
    int answered() const;

private:
    struct Impl;
    Impl* d;
};

}  // namespace testing

namespace testing {

// Mouse events at points of a game window's table, as the window system sends them.
void press(frame::GameWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void release(frame::GameWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void moveTo(frame::GameWindow& window, QPoint at);
void click(frame::GameWindow& window, QPoint at);
// Press, two moves and a release.
void drag(frame::GameWindow& window, QPoint from, QPoint to);
// Press, release, double-click, release: the second press comes only as the double-click.
void doubleClick(frame::GameWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);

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
// Whether the piles' hit test finds `pile` over exactly `expected` (bounds included): at the first
// and last pixels inside on every side, corners too, and not at the first pixel outside each
// side. Empty when it does, else what differs.
QString placeEdges(const games::Piles& piles, int pile, const QRect& expected);
// Clicks through the window at those points of a stock's place on a dealt game: none of the
// points outside turns the stock, each inside does. Empty when so, else the first point that
// differs.
QString stockEdgeClicks(games::CardGame& game, int stock, const QRect& area);
struct EdgePoints {
    QList<QPoint> inside, outside;
};
EdgePoints edgePoints(const QRect& area);
// The test data of placeEdges: a `pile` and an `area` column; rows are added by the test.
void addPlaceEdgeColumns();
// A test function on those columns: the row's pile of a new window of the game has that area.
template <class Game>
void verifyPlaceEdges()
{
    QFETCH(int, pile);
    QFETCH(QRect, area);
    Game window;
    QCOMPARE(placeEdges(std::as_const(window).piles(), pile, area), QString());
}
// What the table shows: its cards in order with their faces; its marks and backs.
QList<int> shownCards(const frame::GameWindow& window);
QList<int> shownMarks(const frame::GameWindow& window);

}  // namespace testing

namespace testing {

// A storm of the seed's events on a dealt window of the game: no invariant may break, and every
// event must be sent.
template <class Game>
void verifyStorm(std::uint64_t seed, QString (*check)(const Game&))
{
    const StormResult result = stormGame<Game>(seed, check);
    QVERIFY2(result.ok, qPrintable(result.failure));
    QCOMPARE(result.events, stormEvents(StormEventsPerSeed));
}

// Random play aimed by a test at its game's moves, steered by a seed: a shown window dealt from
// decks the seed shuffles, every dialog answered, and the first broken invariant kept with the
// step and the action that broke it.
template <class Game>
class Guided {
public:
    using Check = QString (*)(const Game&);
    static constexpr int StripHeight = 16;

    Guided(std::uint64_t seed, Check check)
        : answerer(seed), seed_(seed), random_(seed), check_(check)
    {
        arrangeShuffledDecks(seed);
        window.load();
        window.show();
        window.newGameCommand();
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    // A point on the top strip of a card, which shows even when cards lie on it.
    QPoint strip(int card)
    {
        return QPoint(cardlib::GetCardX(card) + pick(0, cardlib::CardWidth - 1),
                      cardlib::GetCardY(card) + pick(0, StripHeight - 1));
    }
    // Checks the invariants after an action; the first failure is kept.
    void check(const QString& what)
    {
        if (!failure_.isEmpty()) return;
        if (const QString broken = check_(window); !broken.isEmpty()) fail(what + ": " + broken);
    }
    void fail(const QString& what)
    {
        if (failure_.isEmpty())
            failure_ = QStringLiteral("seed %1, step %2, %3").arg(seed_).arg(step).arg(what);
    }
    bool ok() const { return failure_.isEmpty(); }
    const QString& failure() const { return failure_; }

    Game window;
    DialogAnswerer answerer;
    int step = 0;

private:
    std::uint64_t seed_;
    std::mt19937_64 random_;
    Check check_;
    QString failure_;
};

}  // namespace testing

namespace testing {

// Keyboard play, with keys sent to a game window's table as the window system sends them.
void key(frame::GameWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Shows the cursor if it is hidden, then moves it with Tab to the place a press at this point of
// the table would act on. False when no place is there.
bool cursorTo(frame::GameWindow& window, QPoint at);

// While one lives, click, drag and doubleClick play by keys alone: the cursor goes by Tab to the
// place under the point, Space lifts or acts, Space drops, H does what a double-click does.
// A mouse event sent to a window's table meanwhile fails the test.
class ByKeys {
public:
    explicit ByKeys(bool on = true);
    ~ByKeys();
    ByKeys(const ByKeys&) = delete;
    ByKeys& operator=(const ByKeys&) = delete;
    static bool active();

private:
    bool before_;
};

}  // namespace testing
