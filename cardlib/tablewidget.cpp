#include "tablewidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "compose.h"
#include "durations.h"
#include "library_p.h"

namespace cardlib {

TableWidget::TableWidget(QColor background, QWidget* parent) : QWidget(parent), table_(background)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    table_.setView(this);
}

TableWidget::~TableWidget() { table_.setView(nullptr); }

void TableWidget::paintEvent(QPaintEvent* event)
{
    pending_.clear();
    QPainter painter(this);
    composeTable(painter, table_, event->region(), devicePixelRatioF(), detail::nowMs());
}

static QPoint rounded(const QMouseEvent* event) { return event->position().toPoint(); }

// The time between two frames of the widget's screen, within sane bounds.
static int frameMs(const QWidget* widget)
{
    constexpr qreal FallbackHz = 60;
    constexpr int FewestMs = 4, MostMs = 50;
    const QScreen* screen = widget->screen();
    const qreal hz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : FallbackHz;
    return std::clamp(qRound(1000 / hz), FewestMs, MostMs);
}

void TableWidget::passHeldMotion()
{
    // What follows a press or release (the first frame of a drag, say) comes at once.
    lastPassed_.invalidate();
    heldFrame_.stop();
    if (!heldMotion_) return;
    const QPoint p = *heldMotion_;
    heldMotion_.reset();
    emit moved(p.x(), p.y());
}

void TableWidget::mousePressEvent(QMouseEvent* event)
{
    passHeldMotion();
    const QPoint p = rounded(event);
    emit pressed(event->button(), p.x(), p.y());
}

void TableWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = rounded(event);
    // Motion the program sends itself is passed on at once.
    if (!event->spontaneous()) return emit moved(p.x(), p.y());
    const int frame = frameMs(this);
    if (!lastPassed_.isValid() || lastPassed_.elapsed() >= frame) {
        heldMotion_.reset();
        heldFrame_.stop();
        lastPassed_.start();
        return emit moved(p.x(), p.y());
    }
    heldMotion_ = p;
    if (!heldFrame_.isActive())
        heldFrame_.start(2 * frame - int(lastPassed_.elapsed()), Qt::PreciseTimer, this);
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The drop lands where the pointer was last seen, without waiting for the frame.
    passHeldMotion();
    const QPoint p = rounded(event);
    emit released(event->button(), p.x(), p.y());
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    passHeldMotion();
    const QPoint p = rounded(event);
    emit doubleClicked(event->button(), p.x(), p.y());
}

QRect TableWidget::flightArea() const
{
    QRect area;
    for (const Flight& f : table_.flights()) area |= flightPath(f);
    return area;
}

void TableWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == heldFrame_.timerId()) {
        // The pointer rests: the motion held is passed on, and an idle pointer wakes nothing.
        heldFrame_.stop();
        if (!heldMotion_) return;
        const QPoint p = *heldMotion_;
        heldMotion_.reset();
        lastPassed_.start();
        emit moved(p.x(), p.y());
        return;
    }
    if (event->timerId() != flightTimer_.timerId()) return QWidget::timerEvent(event);
    const QRect before = flightArea();
    if (!table_.advanceFlights(detail::nowMs())) flightTimer_.stop();
    // Flights that ended early have repainted their paths already.
    if (!before.isEmpty()) tableChanged(before);
}

void TableWidget::tableChanged(const QRect& area)
{
    QRect gathered = area.isEmpty() ? rect() : area;
    // Changes this close to one another are repainted as one.
    constexpr int Near = 16;
    constexpr std::size_t MostRects = 6;
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->adjusted(-Near, -Near, Near, Near).intersects(gathered)) {
                gathered |= *it;
                pending_.erase(it);
                merged = true;
                break;
            }
        }
    }
    pending_.push_back(gathered);
    if (pending_.size() > MostRects) {
        QRect all;
        for (const QRect& r : pending_) all |= r;
        pending_ = {all};
    }
    update(pending_.back());
}

void TableWidget::flightsStarted()
{
    if (!flightTimer_.isActive()) flightTimer_.start(FlightFrameMs, this);
}

}  // namespace cardlib
