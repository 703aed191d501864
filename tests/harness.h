// Storms a game window with random mouse input and its commands, checking the game's
// invariants after every event. A failure names the seed and the event, so it can be replayed.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace frame {
class GameWindow;
}

namespace testing {

// Arranges the next decks: each pair puts a card at a position of the deck, the rest of the deck
// in order.
void arrangeDeck(std::vector<std::pair<int, int>> places);

// Sends a mouse event straight to a widget, at a point of its own.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held);

struct StormResult {
    bool ok = true;
    QString failure;  // seed, event number, the event and what broke
    int events = 0;
    int dialogsAnswered = 0;
};

// Sends `events` random events to the window (which must be shown). After each one, `check`
// (or, when empty, the window's own checker) must return an empty text.
StormResult stormWindow(frame::GameWindow& window, std::uint64_t seed, int events,
                        const std::function<QString()>& check = {});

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
