/*
 * Keeps the lifted cards from press to release and passes each move to the card library, using its
 * single-card calls for one card and its block calls for more. An open session is simply a
 * non-empty card list. A lift leads to follow, then drop, and drop leaves the session open, so the
 * caller must still end it with flyHome or close.
 */
#include "dragsession.h"

#include <algorithm>

#include "cardlib.h"

namespace frame {

QPoint DragSession::home() const
{
    if (cards_.empty()) return {};
    return QPoint(cardlib::GetCardX(cards_.front()), cardlib::GetCardY(cards_.front()));
}

void DragSession::lift(std::vector<std::int32_t> cards, QPoint pressedAt, bool byKey)
{
    cards_ = std::move(cards);
    pressedAt_ = pressedAt;
    byKey_ = byKey && !cards_.empty();
    moved_ = false;
}

void DragSession::follow(QPoint pointer)
{
    if (!isOpen()) return;
    moved_ = true;
    if (cards_.size() == 1) {
        cardlib::DoDrag(table_, pointer.x(), pointer.y());
    } else {
        cardlib::BlockDrag(table_, cards_.data(), int(cards_.size()), pointer.x(), pointer.y());
    }
}

int DragSession::drop(QPoint pointer)
{
    if (!isOpen()) return 0;
    if (cards_.size() == 1) return cardlib::EndDrag(table_, pointer.x(), pointer.y());
    return cardlib::EndBlockDrag(table_, cards_.data(), int(cards_.size()), pointer.x(),
                                 pointer.y());
}

void DragSession::flyHome()
{
    const QPoint to = home();
    if (cards_.size() == 1) {
        cardlib::ReturnDrag(table_, cards_.front(), to.x(), to.y());
    } else if (!cards_.empty()) {
        cardlib::ReturnBlockDrag(table_, cards_.data(), int(cards_.size()), to.x(), to.y());
    }
    close();
}

void DragSession::close()
{
    cards_.clear();
    byKey_ = false;
    moved_ = false;
}

// The new InitDrag starts a drag even if it finds another card, so a mismatch has to abort it
// before the session closes.
bool DragSession::liftAgain()
{
    if (!isOpen()) return false;
    const int card = cardlib::InitDrag(table_, pressedAt_.x(), pressedAt_.y());
    // A single card is drawn as the one the press finds; a block names its cards itself.
    const bool found = cards_.size() == 1
                           ? card == cards_.front()
                           : std::find(cards_.begin(), cards_.end(), card) != cards_.end();
    if (!found) {
        cardlib::AbortDrag();
        close();
        return false;
    }
    moved_ = false;
    return true;
}

void DragSession::putBack()
{
    if (!isOpen()) return;
    if (!moved_) {
        cardlib::AbortDrag();
        close();
        return;
    }
    // The library's drag is ended first, at the cards' own place and with the card found there
    // ignored; flyHome then returns them and closes the session.
    drop(home());
    flyHome();
}

}  // namespace frame
