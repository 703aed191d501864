// The cards a left press lifted, from the press to the release: one card or a block, bottom
// card first, lifted by the mouse or by a key. Each game window has one; it is the frame's only
// record of a lift.
#pragma once

#include <QPoint>
#include <cstdint>
#include <vector>

namespace cardlib {
class Table;
}

namespace frame {

class DragSession {
public:
    explicit DragSession(cardlib::Table* table) : table_(table) {}

    bool isOpen() const { return !cards_.empty(); }
    const std::vector<std::int32_t>& cards() const { return cards_; }
    // Whether a key lifted the cards: they stay at the cursor until a key drops them.
    bool isByKey() const { return byKey_; }
    // Where the bottom card lies: its record's place, which a drag leaves alone until the drop.
    QPoint home() const;
    // Where the press took the cards, against their bottom card.
    QPoint grab() const { return pressedAt_ - home(); }
    // The card library draws the cards under the pointer from their first move on; its own drag
    // state cannot be read through its calls, so the session keeps whether that began.
    bool hasMoved() const { return moved_; }

    // Lifts the cards the card library's InitDrag has just found at the press.
    void lift(std::vector<std::int32_t> cards, QPoint pressedAt, bool byKey);
    // The lifted cards follow the pointer.
    void follow(QPoint pointer);
    // Lets go of the cards; returns the free face-up card under the pointer, other than them.
    int drop(QPoint pointer);
    // Flies the cards back to where they were picked up and closes the session.
    void flyHome();
    // Ends the session without moving anything.
    void close();
    // Puts an interrupted drag back where it was picked up.
    void putBack();
    // Takes the cards up again where they were pressed, after the table was sent afresh from the
    // game's piles, which ends the card library's drag; the next follow draws them lifted again.
    // False, and the session closed, when the press no longer finds them.
    bool liftAgain();

private:
    cardlib::Table* table_;
    // The card library learns the lifted cards only at their first move, and only to draw them:
    // what the game lifted is kept here.
    std::vector<std::int32_t> cards_;
    QPoint pressedAt_;
    bool byKey_ = false;
    bool moved_ = false;
};

}  // namespace frame
