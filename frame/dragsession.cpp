#include "dragsession.h"

#include "cardlib.h"

namespace frame {

void DragSession::lift(std::vector<std::int32_t> cards)
{
    cards_ = std::move(cards);
    moved_ = false;
    if (!cards_.empty())
        home_ = QPoint(cardlib::GetCardX(cards_.front()), cardlib::GetCardY(cards_.front()));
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
    if (cards_.size() == 1) {
        cardlib::ReturnDrag(table_, cards_.front(), home_.x(), home_.y());
    } else if (!cards_.empty()) {
        cardlib::ReturnBlockDrag(table_, cards_.data(), int(cards_.size()), home_.x(), home_.y());
    }
    close();
}

void DragSession::close()
{
    cards_.clear();
    moved_ = false;
}

void DragSession::putBack()
{
    if (!isOpen()) return;
    if (!moved_) {
        cardlib::AbortDrag();
        close();
        return;
    }
    drop(home_);
    flyHome();
}

}  // namespace frame
