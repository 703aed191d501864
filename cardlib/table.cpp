/*
 * Keeps one table's marks, cards and flights in lists whose later entries lie on top, while card
 * positions and the current drag live in the state shared through lib(). A table enters itself
 * there when built and withdraws when destroyed. Marks, flights and clearing report the area they
 * touch to the view, but placing or taking a card reports no rectangle for the card itself, so
 * that is left to the caller.
 */
#include "table.h"

#include <algorithm>
#include <cmath>

#include "durations.h"
#include "library_p.h"

namespace cardlib {

using detail::lib;

QRect flightPath(const Flight& flight)
{
    // Reads the record's current position, so end a flight before moving its card's record. From x
    // 10.5 to x 100 the union spans pixels 10 to 170, widened to 9 to 171.
    const QRect from = QRectF(flight.from, QSizeF(cardRect({}).size())).toAlignedRect();
    return (from | cardRect(lib().cards[flight.card].pos)).adjusted(-1, -1, 1, 1);
}

Table::Table(QColor background) : background_(background) { lib().tables.push_back(this); }

Table::~Table()
{
    // Records, drag and lastTable hold plain pointers to this table, which would dangle if left.
    auto& l = lib();
    for (auto& record : l.cards) {
        if (record.table == this) record.table = nullptr;
    }
    if (l.drag.table == this) l.drag = detail::DragState();
    if (l.lastTable == this) l.lastTable = nullptr;
    std::erase(l.tables, this);
}

void Table::setBackground(QColor colour)
{
    background_ = colour;
    changed();
}

void Table::clear()
{
    auto& l = lib();
    // Only where something lay changes; the words and buttons on the table need no repaint.
    std::vector<QRect> areas;
    for (const TableMark& mark : marks_) areas.push_back(cardRect(mark.pos));
    for (const PlacedCard& placed : cards_) {
        // Measured while the drag and flights still exist, since shownPosition needs both. The
        // extra pixel covers rounding: a card at x 10.6 rounds to 11 but also touches pixel 10.
        areas.push_back(
            cardRect(shownPosition(placed.card, detail::nowMs()).toPoint()).adjusted(-1, -1, 1, 1));
        l.cards[placed.card].table = nullptr;
    }
    for (const Flight& flight : flights_) areas.push_back(flightPath(flight));
    if (l.drag.table == this) l.drag = detail::DragState();
    cards_.clear();
    marks_.clear();
    flights_.clear();
    for (const QRect& area : areas) changed(area);
}

bool Table::holds(int card) const
{
    return std::any_of(cards_.begin(), cards_.end(),
                       [card](const PlacedCard& p) { return p.card == card; });
}

int Table::cardAt(QPoint p) const
{
    for (auto it = cards_.rbegin(); it != cards_.rend(); ++it) {
        if (cardRect(lib().cards[it->card].pos).contains(p)) return it->card;
    }
    return 0;
}

int Table::freeCardAt(QPoint p, const int* skip, int skipCount) const
{
    const auto& records = lib().cards;
    for (auto it = cards_.rbegin(); it != cards_.rend(); ++it) {
        const int card = it->card;
        const auto& record = records[card];
        // A card passed over here does not stop the search, so a free card beneath it can be
        // returned.
        if (record.blocked || record.status == 0) continue;
        if (std::find(skip, skip + skipCount, card) != skip + skipCount) continue;
        if (cardRect(record.pos).contains(p)) return card;
    }
    return 0;
}

QPointF Table::shownPosition(int card, qint64 nowMs) const
{
    const auto& l = lib();
    const auto& record = l.cards[card];
    if (detail::isDragged(this, card)) {
        // The first dragged card anchors the rest. With pointer (200,150), grab (10,20), base
        // (50,60) and this card's record at (50,80), it shows at (190,150).
        const QPoint base = l.cards[l.drag.cards.front()].pos;
        return QPointF(l.drag.pointer - l.drag.grab + (record.pos - base));
    }
    for (const Flight& f : flights_) {
        if (f.card != card) continue;
        const double t = detail::flightProgress(nowMs - f.startMs);
        return f.from + (QPointF(record.pos) - f.from) * t;
    }
    return QPointF(record.pos);
}

QRect Table::placeAround(QPoint at)
{
    // The two-point rectangle is one pixel, so the result is 5 by 5: around x 100 it holds 98 to
    // 102.
    return QRect(at, at).adjusted(-PlaceReach, -PlaceReach, PlaceReach, PlaceReach);
}

void Table::addMark(TableMark mark)
{
    auto same = std::find_if(marks_.begin(), marks_.end(),
                             [&](const TableMark& m) { return m.pos == mark.pos; });
    // Must be worked out before the erase, which invalidates the iterator.
    const bool markReplaced = same != marks_.end() && same->kind == TableMark::Symbol;
    if (same != marks_.end()) marks_.erase(same);
    mark.hidden = false;
    if (mark.kind == TableMark::Symbol) {
        // The latest mark hides every earlier one at its place, those the mark it replaces hid
        // among them, and changes nothing elsewhere.
        const QRect place = placeAround(mark.pos);
        for (TableMark& earlier : marks_) {
            if (earlier.kind == TableMark::Symbol && place.contains(earlier.pos))
                earlier.hidden = true;
        }
        marks_.push_back(mark);
    } else {
        marks_.push_back(mark);
        if (markReplaced) hideRedrawnMarks();
    }
    changed(cardRect(mark.pos));
}

void Table::takeMarks(const QRect& area)
{
    bool markTaken = false;
    std::erase_if(marks_, [&](const TableMark& m) {
        if (!area.contains(m.pos)) return false;
        markTaken = markTaken || m.kind == TableMark::Symbol;
        // Called while marks_ is being compacted, so a view may only note the area here, not read
        // the marks.
        changed(cardRect(m.pos));
        return true;
    });
    if (markTaken) hideRedrawnMarks();
}

void Table::hideRedrawnMarks()
{
    // A back stays under a mark drawn near it (a stock's back over its place's mark, say); only
    // a place mark hides another.
    for (auto it = marks_.begin(); it != marks_.end(); ++it) {
        const QRect place = placeAround(it->pos);
        // A hidden mark still hides earlier ones: drawn in order at x 0, 2 and 4, only the last
        // shows.
        it->hidden = it->kind == TableMark::Symbol &&
                     std::any_of(it + 1, marks_.end(), [&](const TableMark& later) {
                         return later.kind == TableMark::Symbol && place.contains(later.pos);
                     });
    }
}

void Table::placeOnTop(int card, bool faceUp, int back)
{
    // Removing first keeps each card in the list once; dealing it again raises it to the top.
    std::erase_if(cards_, [card](const PlacedCard& p) { return p.card == card; });
    cards_.push_back({card, faceUp, back});
}

void Table::take(int card)
{
    std::erase_if(cards_, [card](const PlacedCard& p) { return p.card == card; });
    endFlight(card);
}

void Table::startFlight(int card, QPointF from, qint64 nowMs)
{
    // A card has at most one flight, so shownPosition can stop at the first match.
    endFlight(card);
    flights_.push_back({card, from, nowMs});
    if (view_) view_->flightsStarted();
}

void Table::endFlight(int card)
{
    QRect drawn;
    std::erase_if(flights_, [&](const Flight& f) {
        if (f.card != card) return false;
        drawn |= flightPath(f);
        return true;
    });
    // An empty rectangle would mean the whole table, so nothing is reported when no flight was
    // found.
    if (!drawn.isEmpty()) changed(drawn);
}

void Table::endAllFlights()
{
    if (flights_.empty()) return;
    flights_.clear();
    changed();
}

bool Table::advanceFlights(qint64 nowMs)
{
    // Reports no repaint, so the caller must measure the flight paths beforehand, as
    // TableWidget::timerEvent does.
    std::erase_if(flights_, [nowMs](const Flight& f) { return nowMs - f.startMs >= FlyBackMs; });
    return !flights_.empty();
}

void Table::changed(const QRect& area)
{
    // Without a view the change is simply dropped.
    if (view_) view_->tableChanged(area);
}

}  // namespace cardlib
