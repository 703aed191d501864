#include "compose.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <vector>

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

// Where a card dealt later leaves part of `showing` in sight: nothing when it lies squarely on
// it; a strip when it is fanned over it to the right or below. A card's rounded corners show
// what lies under them, so the strip reaches that far under the card above.
QRect uncovered(QRect showing, const QRect& above)
{
    constexpr int UnderCorner = 8;
    if (above.contains(showing)) return QRect();
    const bool sameRows = above.top() <= showing.top() && above.bottom() >= showing.bottom();
    const bool sameColumns = above.left() <= showing.left() && above.right() >= showing.right();
    if (sameRows && above.left() > showing.left() && above.left() <= showing.right() &&
        above.right() >= showing.right())
        showing.setRight(std::min(showing.right(), above.left() + UnderCorner));
    else if (sameColumns && above.top() > showing.top() && above.top() <= showing.bottom() &&
             above.bottom() >= showing.bottom())
        showing.setBottom(std::min(showing.bottom(), above.top() + UnderCorner));
    return showing;
}

// A place shows one mark: a mark drawn again a little off an earlier one (a deal and a repaint
// that draw it 2 pixels apart) hides it, which would otherwise show through as a second ring.
constexpr int OneMarkReach = 2;

bool isRedrawnNearby(const std::vector<TableMark>& marks, std::size_t i)
{
    const TableMark& mark = marks[i];
    if (mark.kind != TableMark::Symbol) return false;
    for (std::size_t j = i + 1; j < marks.size(); ++j) {
        const QPoint apart = marks[j].pos - mark.pos;
        if (marks[j].kind == TableMark::Symbol && std::abs(apart.x()) <= OneMarkReach &&
            std::abs(apart.y()) <= OneMarkReach)
            return true;
    }
    return false;
}

}  // namespace

void composeTable(QPainter& painter, const Table& table, const QRect& clip, qreal dpr, qint64 nowMs)
{
    painter.fillRect(clip, table.background());
    CardArt& art = CardArt::instance();
    const auto& records = detail::lib().cards;
    const bool anyFlights = !table.flights().empty();
    // The cards lying still, bottom first.
    std::vector<const PlacedCard*> lying;
    lying.reserve(table.cards().size());
    for (const PlacedCard& placed : table.cards()) {
        if (detail::isDragged(&table, placed.card)) continue;
        if (anyFlights && isFlying(table, placed.card)) continue;
        lying.push_back(&placed);
    }
    // What lies under a card shows only where the cards dealt after it leave it in sight.
    auto showing = [&](QRect area, std::size_t firstAbove) {
        for (std::size_t j = firstAbove; j < lying.size() && !area.isEmpty(); ++j)
            area = uncovered(area, cardRect(records[lying[j]->card].pos));
        return area;
    };
    const std::vector<TableMark>& marks = table.marks();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const TableMark& mark = marks[i];
        if (isRedrawnNearby(marks, i)) continue;
        const QRect area = showing(cardRect(mark.pos) & clip, 0);
        if (area.isEmpty()) continue;
        painter.setClipRect(area);
        painter.drawPixmap(mark.pos, mark.kind == TableMark::Back ? art.back(mark.id, dpr)
                                                                  : art.mark(mark.id, dpr));
    }
    for (std::size_t i = 0; i < lying.size(); ++i) {
        const QPoint at = records[lying[i]->card].pos;
        const QRect area = showing(cardRect(at) & clip, i + 1);
        if (area.isEmpty()) continue;
        painter.setClipRect(area);
        painter.drawPixmap(at, pictureOf(*lying[i], dpr));
    }
    painter.setClipRect(clip);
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
