#include "compose.h"

#include <QPainter>

#include "cardart.h"
#include "library_p.h"
#include "table.h"

namespace cardlib {

namespace {

const QPixmap& pictureOf(const PlacedCard& placed, qreal dpr)
{
    CardArt& art = CardArt::instance();
    return placed.faceUp ? art.face(placed.card, dpr) : art.back(placed.back, dpr);
}

bool isFlying(const Table& table, int card)
{
    for (const Flight& f : table.flights()) {
        if (f.card == card) return true;
    }
    return false;
}

}  // namespace

void composeTable(QPainter& painter, const Table& table, const QRect& clip, qreal dpr, qint64 nowMs)
{
    painter.fillRect(clip, table.background());
    CardArt& art = CardArt::instance();
    for (const TableMark& mark : table.marks()) {
        if (!cardRect(mark.pos).intersects(clip)) continue;
        painter.drawPixmap(mark.pos, mark.kind == TableMark::Back ? art.back(mark.id, dpr)
                                                                  : art.mark(mark.id, dpr));
    }
    const auto& records = detail::lib().cards;
    const bool anyFlights = !table.flights().empty();
    for (const PlacedCard& placed : table.cards()) {
        if (detail::isDragged(&table, placed.card)) continue;
        if (anyFlights && isFlying(table, placed.card)) continue;
        const QPoint at = records[placed.card].pos;
        if (cardRect(at).intersects(clip)) painter.drawPixmap(at, pictureOf(placed, dpr));
    }
    // Lifted cards go over everything, in deal order among themselves.
    for (const PlacedCard& placed : table.cards()) {
        const bool dragged = detail::isDragged(&table, placed.card);
        if (!dragged && !(anyFlights && isFlying(table, placed.card))) continue;
        const QPointF at = table.shownPosition(placed.card, nowMs);
        if (QRectF(at, QSizeF(CardWidth, CardHeight)).intersects(clip))
            painter.drawPixmap(at, pictureOf(placed, dpr));
    }
}

}  // namespace cardlib
