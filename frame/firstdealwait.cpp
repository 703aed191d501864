#include "firstdealwait.h"

#include <QEvent>
#include <QTimer>

#include "cardart.h"
#include "platform.h"
#include "tablewidget.h"
#include "window.h"

namespace frame {

namespace {

constexpr int FirstDealDelayMs = 1000;
// No picture is prepared this close to the deal, which draws whatever is left itself: a turn
// of preparation (the deck's reading takes about 9 ms) would hold the deal past its second.
constexpr int NoPreparationBeforeDealMs = 25;
int firstDealDelayMs = FirstDealDelayMs;

}  // namespace

void setFirstDealDelay(int ms) { firstDealDelayMs = ms > 0 ? ms : FirstDealDelayMs; }

FirstDealWait::FirstDealWait(QWidget* window, cardlib::TableWidget* table,
                             std::function<void()> deal)
    : QObject(window),
      table_(table),
      deal_(std::move(deal)),
      dealTimer_(new QTimer(window)),
      artTimer_(new QTimer(this))
{
    dealTimer_->setObjectName(QStringLiteral("Timer1"));
    dealTimer_->setInterval(firstDealDelayMs);
    dealTimer_->setTimerType(Qt::PreciseTimer);
    connect(dealTimer_, &QTimer::timeout, this, [this] {
        stop();
        deal_();
    });
    app::startOnTime(*dealTimer_);
    // The card pictures are prepared once the table has been painted, so that the window shows
    // as soon as it would without them.
    artTimer_->setInterval(0);
    connect(artTimer_, &QTimer::timeout, this, &FirstDealWait::prepareNextPicture);
    table_->installEventFilter(this);
}

bool FirstDealWait::isWaiting() const { return dealTimer_->isActive(); }

void FirstDealWait::stop()
{
    dealTimer_->setInterval(0);
    dealTimer_->stop();
}

bool FirstDealWait::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::Paint && !tablePainted_) {
        tablePainted_ = true;
        table_->removeEventFilter(this);
        // The icon, too, waits for the window's first picture.
        app::setProgramIconLater(table_->window());
        if (isWaiting()) artTimer_->start();
    }
    return QObject::eventFilter(watched, event);
}

void FirstDealWait::prepareNextPicture()
{
    if (!isWaiting() || dealTimer_->remainingTime() < NoPreparationBeforeDealMs ||
        !cardlib::CardArt::instance().prepareNext(table_->devicePixelRatioF()))
        artTimer_->stop();
}

}  // namespace frame
