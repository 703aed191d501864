// What a new game window does between opening and its first deal: the wait of `Timer1`, one
// second unless tests ask for less, and meanwhile, once the table has first been painted, the
// card pictures the deal will draw, prepared one per turn of the event loop.
#pragma once

#include <QObject>
#include <functional>

class QTimer;
class QWidget;

namespace cardlib {
class TableWidget;
}

namespace frame {

// How long a new game window waits before its first deal: one second unless tests ask for less
// (0 restores the second).
void setFirstDealDelay(int ms);

class FirstDealWait : public QObject {
    Q_OBJECT
public:
    // Starts the wait of this window with this table; `deal` runs when it is over.
    FirstDealWait(QWidget* window, cardlib::TableWidget* table, std::function<void()> deal);

    // The window's `Timer1`.
    QTimer* timer() const { return dealTimer_; }
    bool isWaiting() const;
    // The first deal comes another way (New Game before the timer fired): the wait is over.
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareNextPicture();

    cardlib::TableWidget* table_;
    std::function<void()> deal_;
    QTimer* dealTimer_;
    QTimer* artTimer_;
    bool tablePainted_ = false;
};

}  // namespace frame
