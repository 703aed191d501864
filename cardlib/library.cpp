/*
 * Carries out the card library's calls on one shared record per card and a single drag at a time,
 * and tells the tables which areas changed. InitDrag() notes the pressed card, the first DoDrag()
 * lifts it, and EndDrag() lets go and reports a card at the pointer; BlockDrag() can lift several
 * cards without a press before it. A card's recorded place stays as it was throughout a drag: here
 * only DealCard() and the return calls write it. The return calls also start a flight from where
 * the card was let go, which the end of the drag has recorded.
 */
#include <algorithm>
#include <cmath>

#include "cardlib.h"
#include "durations.h"
#include "library_p.h"
#include "table.h"

namespace cardlib {

namespace detail {

// Built at the first call, whose constructor also starts the clock behind nowMs(), so all times
// count from then.
Library& lib()
{
    static Library library;
    return library;
}

bool isDragged(const Table* table, int card)
{
    const DragState& drag = lib().drag;
    // A card that is pressed but not yet moved does not count as dragged.
    return drag.moving && drag.table == table &&
           std::find(drag.cards.begin(), drag.cards.end(), card) != drag.cards.end();
}

double flightProgress(qint64 elapsedMs)
{
    // Clamping makes a late call give exactly 1. Halfway through, t = 0.5 gives 1 - 0.125 = 0.875,
    // so most of the way is covered early.
    const double t = std::clamp(double(elapsedMs) / FlyBackMs, 0.0, 1.0);
    return 1.0 - std::pow(1.0 - t, 3.0);  // ease out
}

}  // namespace detail

namespace {

using detail::lib;
using detail::validCard;

QRect liftedArea()
{
    const auto& drag = lib().drag;
    QRect area;
    if (!drag.moving || !drag.table) return area;
    for (int card : drag.cards) {
        // The shown position may lie between whole pixels, so a margin of one pixel makes up for
        // the rounding.
        area |= cardRect(drag.table->shownPosition(card, detail::nowMs()).toPoint())
                    .adjusted(-1, -1, 1, 1);
    }
    return area;
}

// Puts the lifted cards down where their records say, without a flight.
void cancelDrag()
{
    auto& drag = lib().drag;
    const QRect area = liftedArea();
    Table* table = drag.table;
    // The reset wipes the table and the lifted cards, so the area and the table are taken before
    // it.
    drag = detail::DragState();
    if (table && !area.isEmpty()) table->changed(area);
}

// A card that a call names leaves any drag or flight it is part of.
void release(int card)
{
    auto& l = lib();
    // This puts down the whole lifted block, not just the named card.
    if (detail::isDragged(l.drag.table, card)) cancelDrag();
    // A press that has not moved yet is forgotten too, so a later DoDrag() does not lift a card
    // that has just been dealt or removed.
    if (l.drag.pressedCard == card) l.drag.pressedCard = 0;
    auto& record = l.cards[card];
    record.hasDrop = false;
    if (record.table) record.table->endFlight(card);
}

void use(Table* table)
{
    if (table) lib().lastTable = table;
}

// Marks the end of a drag: the lifted cards keep where they were let go for a fly-back.
void finishDrag()
{
    auto& l = lib();
    auto& drag = l.drag;
    if (drag.moving && drag.table) {
        const QRect area = liftedArea();
        for (int card : drag.cards) {
            auto& record = l.cards[card];
            // Must be read before the drag state is reset, while the card still counts as lifted.
            record.dropPos = drag.table->shownPosition(card, detail::nowMs());
            record.hasDrop = true;
        }
        Table* table = drag.table;
        drag = detail::DragState();
        table->changed(area);
    } else {
        drag = detail::DragState();
    }
}

void flyBack(Table* table, int card, QPoint to)
{
    auto& record = lib().cards[card];
    // Without a recorded drop the flight starts at the card's recorded place. The drop serves one
    // fly-back only and is cleared below.
    const QPointF from = record.hasDrop ? record.dropPos : QPointF(record.pos);
    const QPoint old = record.pos;
    record.hasDrop = false;
    // A flight already under way is ended while its path is still the one it drew.
    if (record.table) record.table->endFlight(card);
    record.pos = to;
    // A card that is not on this table only gets its new place recorded: no flight starts and
    // nothing is repainted.
    if (record.table != table) return;
    if (from != QPointF(to)) table->startFlight(card, from, detail::nowMs());
    table->changed(cardRect(old) | cardRect(to) | cardRect(from.toPoint()).adjusted(-1, -1, 1, 1));
}

std::vector<int> validBlock(Table* table, const std::int32_t* cards, int count)
{
    std::vector<int> block;
    if (!table || !cards || count <= 0) return block;
    for (int i = 0; i < count; ++i) {
        // One invalid card, or one lying elsewhere, empties the whole block, and the callers then
        // do nothing.
        if (!validCard(cards[i]) || lib().cards[cards[i]].table != table) return {};
        block.push_back(cards[i]);
    }
    return block;
}

}  // namespace

void SetCurrentBack(int design)
{
    if (design >= 1 && design <= BackDesigns) lib().currentBack = design;
}

void SetDefaultValues()
{
    auto& l = lib();
    cancelDrag();
    for (Table* table : l.tables) table->endAllFlights();
    // Places, tables and the chosen back are kept; only the face, the block flag and the drop are
    // reset.
    for (auto& record : l.cards) {
        record.status = -1;
        record.blocked = false;
        record.hasDrop = false;
    }
}

void DrawBack(Table* table, int design, int x, int y)
{
    if (!table || design < 1 || design > BackDesigns) return;
    use(table);
    table->addMark({TableMark::Back, design, QPoint(x, y)});
}

void DrawSymbol(Table* table, int mark, int x, int y)
{
    if (!table || mark < StockUsedUp || mark > EmptyPlace) return;
    use(table);
    table->addMark({TableMark::Symbol, mark, QPoint(x, y)});
}

void DealCard(Table* table, int card, int x, int y)
{
    if (!table || !validCard(card)) return;
    use(table);
    // Any drag or flight has to end while the record still holds the old place and table.
    release(card);
    auto& record = lib().cards[card];
    // Where the card lay changes only when it lay on this table: a card dealt from off it (a
    // stock kept off the table, a new game's first deal) changes only the place it lands on.
    QRect area = cardRect(QPoint(x, y));
    if (record.table == table) area |= cardRect(record.pos);
    if (record.table && record.table != table) {
        record.table->take(card);
        record.table->changed(cardRect(record.pos));
    }
    record.pos = QPoint(x, y);
    record.table = table;
    table->placeOnTop(card, record.status != 0, lib().currentBack);
    table->changed(area);
}

void RemoveCard(Table* table, int card)
{
    if (!table || !validCard(card)) return;
    use(table);
    auto& record = lib().cards[card];
    if (record.table != table) return;
    release(card);
    table->take(card);
    record.table = nullptr;
    // The place stays in the record, so GetCardX() and GetCardY() go on giving the last one.
    table->changed(cardRect(record.pos));
}

// Cards run through 13 values suit by suit: card 13 is value 13 of suit 1, card 14 is value 1 of
// suit 2. An invalid card gives 0.
int GetCardValue(int card) { return validCard(card) ? (card - 1) % 13 + 1 : 0; }
int GetCardSuit(int card) { return validCard(card) ? (card - 1) / 13 + 1 : 0; }

int GetCardColor(int card)
{
    const int suit = GetCardSuit(card);
    return (suit == 2 || suit == 3) ? 1 : 0;  // diamonds and hearts are red
}

void SetCardStatus(int card, int status)
{
    if (validCard(card)) lib().cards[card].status = status != 0 ? -1 : 0;
}

// An invalid card gives 0, the same as a card lying face down.
int GetCardStatus(int card) { return validCard(card) ? lib().cards[card].status : 0; }

void AdjustCardBlocked(int card, int blocked)
{
    if (validCard(card)) lib().cards[card].blocked = blocked != 0;
}

int GetCardBlocked(int card) { return validCard(card) && lib().cards[card].blocked ? 1 : 0; }
int GetCardX(int card) { return validCard(card) ? lib().cards[card].pos.x() : 0; }
int GetCardY(int card) { return validCard(card) ? lib().cards[card].pos.y() : 0; }

int InitDrag(Table* table, int x, int y)
{
    cancelDrag();
    if (!table) return 0;
    use(table);
    // Flights end before the hit test, so that the press is not tested against cards still under
    // way.
    table->endAllFlights();
    auto& drag = lib().drag;
    drag.table = table;
    drag.pressPoint = QPoint(x, y);
    drag.pressedCard = table->cardAt(drag.pressPoint);
    return drag.pressedCard;
}

void AbortDrag() { cancelDrag(); }

void DoDrag(Table* table, int x, int y)
{
    auto& l = lib();
    auto& drag = l.drag;
    if (!table || drag.table != table || !drag.pressedCard) return;
    if (l.cards[drag.pressedCard].table != table) return;
    QRect area = liftedArea();
    if (!drag.moving) {
        drag.moving = true;
        drag.cards = {drag.pressedCard};
        // Pressing at (110, 60) on a card at (100, 50) gives a grab of (10, 10), which keeps the
        // same spot of the card under the pointer.
        drag.grab = drag.pressPoint - l.cards[drag.pressedCard].pos;
        area |= cardRect(l.cards[drag.pressedCard].pos);
    }
    drag.pointer = QPoint(x, y);
    table->changed(area | liftedArea());
}

int EndDrag(Table* table, int x, int y)
{
    auto& drag = lib().drag;
    // Copied before finishDrag() empties the state. The pressed card is added because a press
    // without movement has no lifted cards.
    std::vector<int> skip = drag.cards;
    if (drag.pressedCard) skip.push_back(drag.pressedCard);
    finishDrag();
    if (!table) return 0;
    use(table);
    return table->freeCardAt(QPoint(x, y), skip.data(), int(skip.size()));
}

void ReturnDrag(Table* table, int card, int x, int y)
{
    if (!table || !validCard(card)) return;
    use(table);
    if (detail::isDragged(table, card)) finishDrag();
    flyBack(table, card, QPoint(x, y));
}

void BlockDrag(Table* table, const std::int32_t* cards, int count, int x, int y)
{
    const std::vector<int> block = validBlock(table, cards, count);
    if (block.empty()) return;
    use(table);
    auto& l = lib();
    auto& drag = l.drag;
    QRect area = liftedArea();
    // Repeated calls with the same cards in the same order only move the pointer; any other list
    // starts a new lift.
    if (!drag.moving || drag.table != table || drag.cards != block) {
        const bool pressedInBlock =
            drag.table == table &&
            std::find(block.begin(), block.end(), drag.pressedCard) != block.end();
        // Read before cancelDrag() clears the press. With the press at (110, 80), the bottom card
        // at (100, 50) and the pointer now at (115, 90), the grab is (10, 30), so the block has
        // already moved by (5, 10).
        const QPoint start = pressedInBlock ? drag.pressPoint : QPoint(x, y);
        cancelDrag();
        for (int card : block) table->endFlight(card);
        drag.table = table;
        drag.pressedCard = block.front();
        drag.pressPoint = start;
        drag.moving = true;
        drag.cards = block;
        drag.grab = start - l.cards[block.front()].pos;
        for (int card : block) area |= cardRect(l.cards[card].pos);
    }
    drag.pointer = QPoint(x, y);
    table->changed(area | liftedArea());
}

int EndBlockDrag(Table* table, const std::int32_t* cards, int count, int x, int y)
{
    auto& drag = lib().drag;
    std::vector<int> skip = drag.cards;
    if (drag.pressedCard) skip.push_back(drag.pressedCard);
    // The named cards are skipped even if no drag had lifted them.
    if (cards && count > 0) skip.insert(skip.end(), cards, cards + count);
    finishDrag();
    if (!table) return 0;
    use(table);
    return table->freeCardAt(QPoint(x, y), skip.data(), int(skip.size()));
}

void ReturnBlockDrag(Table* table, const std::int32_t* cards, int count, int x, int y)
{
    const std::vector<int> block = validBlock(table, cards, count);
    if (block.empty()) return;
    use(table);
    if (lib().drag.moving && lib().drag.table == table) finishDrag();
    // Taken once, before flyBack() overwrites the bottom card's place. If that card goes from
    // (100, 50) to (300, 50), one at (100, 70) goes to (300, 70), so the spacing is kept.
    const QPoint delta = QPoint(x, y) - lib().cards[block.front()].pos;
    for (int card : block) flyBack(table, card, lib().cards[card].pos + delta);
}

int PointInFreeCard(int x, int y)
{
    // No table is passed in, so the one last named in a call that notes it is searched; before any
    // such call the answer is 0.
    Table* table = lib().lastTable;
    return table ? table->freeCardAt(QPoint(x, y)) : 0;
}

}  // namespace cardlib
