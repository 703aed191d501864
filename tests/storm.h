// Storms a game window with random mouse input, keys and its commands, checking the game's
// invariants after every event. A failure names the seed and the event, so it can be replayed.
// Also random play a test aims at its game's moves, and the answers to every dialog on the way.
#pragma once

#include <QString>
#include <QTest>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "cardlib.h"

namespace frame {
class GameWindow;
}

namespace testing {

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
