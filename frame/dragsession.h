// The cards a left press lifted, from the press to the release: one card or a block, bottom
// card first. Each game window has one.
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
    // Where the bottom card lay when it was picked up.
    QPoint home() const { return home_; }
    bool hasMoved() const { return moved_; }

    // Lifts the cards the card library's InitDrag has just found at the press.
    void lift(std::vector<std::int32_t> cards);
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

private:
    cardlib::Table* table_;
    std::vector<std::int32_t> cards_;
    QPoint home_;
    bool moved_ = false;
};

}  // namespace frame
