#include "tablewidget.h"

#include <QMouseEvent>
#include <QPainter>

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
    pending_ = QRect();
    QPainter painter(this);
    composeTable(painter, table_, event->rect(), devicePixelRatioF(), detail::nowMs());
}

static QPoint rounded(const QMouseEvent* event) { return event->position().toPoint(); }

void TableWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = rounded(event);
    emit pressed(event->button(), p.x(), p.y());
}

void TableWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = rounded(event);
    emit moved(p.x(), p.y());
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = rounded(event);
    emit released(event->button(), p.x(), p.y());
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = rounded(event);
    emit doubleClicked(event->button(), p.x(), p.y());
}

QRect TableWidget::flightArea() const
{
    QRect area;
    const auto& records = detail::lib().cards;
    for (const Flight& f : table_.flights()) {
        area |= cardRect(f.from.toPoint()) | cardRect(records[f.card].pos);
    }
    return area.adjusted(-1, -1, 1, 1);
}

void TableWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != flightTimer_.timerId()) return QWidget::timerEvent(event);
    const QRect before = flightArea();
    if (!table_.advanceFlights(detail::nowMs())) flightTimer_.stop();
    tableChanged(before);
}

void TableWidget::tableChanged(const QRect& area)
{
    pending_ = area.isEmpty() ? rect() : pending_ | area;
    update(pending_);
}

void TableWidget::flightsStarted()
{
    if (!flightTimer_.isActive()) flightTimer_.start(FlightFrameMs, this);
}

}  // namespace cardlib
