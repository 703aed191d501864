/*
 * Turns the table's piles into one flat list of places and moves an index through it. Each update
 * rebuilds the list from the piles in reading order, keeping cards that show and allowed empty
 * places, then puts the index back as near as it can to where it was. Moves, lookups and the
 * current place all read that list, so they are only as fresh as the last update.
 */
#include "keyboardcursor.h"

#include <QRegion>
#include <algorithm>
#include <cstdlib>

namespace frame {

namespace {

// Piles whose places lie closer than this in height are read as one row.
constexpr int RowTolerance = 48;
// How much a step across the direction of a move counts against a place, against a step along;
// a place further across than this many times along lies in another direction.
constexpr int AcrossWeight = 2;
constexpr int WidestAcross = 2;

}  // namespace

std::vector<int> readingOrder(const TablePiles& piles, bool visitedOnly)
{
    std::vector<int> order;
    for (int p = 0; p < int(piles.size()); ++p)
        if (visitedOnly ? piles[p].visited : !piles[p].name.isEmpty()) order.push_back(p);
    // Sorting by height first makes each row a contiguous run, which the search below relies on.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return piles[a].place.top() < piles[b].place.top(); });
    // Rows: each begins at the highest pile not yet placed; within a row, left to right.
    for (auto row = order.begin(); row != order.end();) {
        // The row is measured from its first pile, not from neighbour to neighbour: tops of 10, 50
        // and 60 give a row of 10 and 50, and 60 starts the next.
        const int top = piles[*row].place.top();
        auto end = std::find_if(row, order.end(),
                                [&](int p) { return piles[p].place.top() - top >= RowTolerance; });
        std::stable_sort(
            row, end, [&](int a, int b) { return piles[a].place.left() < piles[b].place.left(); });
        row = end;
    }
    return order;
}

// Only cards stacked strictly higher are cut away, so the card never hides itself. The result is
// the biggest of the rectangles QRegion splits the rest into: a 71 by 96 card covered from 14
// right and 20 down leaves 71 by 20 and 14 by 76, and the first wins.
QRect visiblePart(const TableCard& card, const TablePiles& piles)
{
    QRegion shown(card.rect);
    for (const TablePile& pile : piles)
        for (const TableCard& other : pile.cards)
            if (other.stack > card.stack) shown -= other.rect;
    QRect best;
    for (const QRect& part : shown) {
        if (qint64(part.width()) * part.height() > qint64(best.width()) * best.height())
            best = part;
    }
    return best;
}

void KeyboardCursor::update(const TablePiles& piles)
{
    // A copy, because current() points into the list that is cleared next.
    const CursorPlace before = current() ? *current() : CursorPlace();
    places_.clear();
    for (int p : readingOrder(piles, true)) {
        const TablePile& pile = piles[p];
        if (pile.cards.empty()) {
            if (pile.placeWhenEmpty) places_.push_back({p, 0, pile.place, pile.point, true});
            continue;
        }
        for (std::size_t i = 0; i < pile.cards.size(); ++i) {
            const TableCard& card = pile.cards[i];
            const bool top = i + 1 == pile.cards.size();
            // Inside a pile the cursor stops on its top card and on face-up cards that show.
            if (!top && !card.faceUp) continue;
            const QRect shows = visiblePart(card, piles);
            if (shows.isEmpty()) continue;
            // The centre of the showing part, not of the card, keeps a press there off the cards
            // lying over it.
            places_.push_back({p, card.card, card.rect, shows.center(), card.free || pile.stock});
        }
    }
    current_ = -1;
    if (places_.empty()) return;
    // Card 0 is shared by all places without a card, so it cannot identify one; the pile is tried
    // instead.
    if (before.card != 0 && moveToCard(before.card)) return;
    if (before.pile >= 0 && moveToPile(before.pile)) return;
    current_ = firstPlace();
    if (before.pile >= 0) {
        int best = 0;
        for (int i = 1; i < int(places_.size()); ++i) {
            if ((places_[i].point - before.point).manhattanLength() <
                (places_[best].point - before.point).manhattanLength())
                best = i;
        }
        current_ = best;
    }
}

int KeyboardCursor::firstPlace() const
{
    const auto found = std::find_if(places_.begin(), places_.end(),
                                    [](const CursorPlace& place) { return place.playable; });
    return found == places_.end() ? 0 : int(found - places_.begin());
}

int KeyboardCursor::lastPlace() const
{
    // Searching backwards, the distance to rend is one more than the index: with five places and
    // the last playable at 3, it is 4.
    const auto found = std::find_if(places_.rbegin(), places_.rend(),
                                    [](const CursorPlace& place) { return place.playable; });
    return found == places_.rend() ? int(places_.size()) - 1 : int(places_.rend() - found) - 1;
}

// The pointer holds only until the next update rebuilds the list.
const CursorPlace* KeyboardCursor::current() const
{
    return current_ >= 0 && current_ < int(places_.size()) ? &places_[current_] : nullptr;
}

// A failed search leaves the cursor where it was.
bool KeyboardCursor::moveToCard(int card)
{
    for (int i = 0; i < int(places_.size()); ++i) {
        if (places_[i].card == card) {
            current_ = i;
            return true;
        }
    }
    return false;
}

bool KeyboardCursor::moveToPile(int pile)
{
    // A pile's top place: the last of its places.
    for (int i = int(places_.size()) - 1; i >= 0; --i) {
        if (places_[i].pile == pile) {
            current_ = i;
            return true;
        }
    }
    return false;
}

// Direction is a unit step along one axis, so the two products give the distance along and across
// it. Going right from (100,100), (180,110) scores 80 + 2*10 = 100 and beats (150,140) with 50 +
// 2*40 = 130; (120,150) is skipped, as 50 across exceeds twice 20. Returns -1 when nothing
// qualifies.
int KeyboardCursor::nearest(QPoint from, QPoint direction) const
{
    int best = -1;
    qint64 bestScore = 0;
    for (int i = 0; i < int(places_.size()); ++i) {
        const QPoint d = places_[i].point - from;
        const int along = d.x() * direction.x() + d.y() * direction.y();
        // This also rules out the place the cursor stands on.
        if (along <= 0) continue;
        const int across = std::abs(d.x() * direction.y() - d.y() * direction.x());
        if (across > WidestAcross * along) continue;
        const qint64 score = along + qint64(AcrossWeight) * across;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

void KeyboardCursor::move(CursorMove move)
{
    if (places_.empty()) return;
    const int n = int(places_.size());
    if (current_ < 0) {
        current_ =
            move == CursorMove::Last || move == CursorMove::Previous ? lastPlace() : firstPlace();
        return;
    }
    const QPoint from = places_[current_].point;
    int to = -1;
    switch (move) {
        case CursorMove::Left: to = nearest(from, {-1, 0}); break;
        case CursorMove::Right: to = nearest(from, {1, 0}); break;
        case CursorMove::Up: to = nearest(from, {0, -1}); break;
        case CursorMove::Down: to = nearest(from, {0, 1}); break;
        case CursorMove::First: to = firstPlace(); break;
        case CursorMove::Last: to = lastPlace(); break;
        case CursorMove::Next: to = (current_ + 1) % n; break;
        // Adding n keeps the remainder from going negative: from 0 of 5 it gives 4.
        case CursorMove::Previous: to = (current_ + n - 1) % n; break;
    }
    // An arrow with nothing in its direction leaves the cursor still; only Next and Previous wrap.
    if (to >= 0) current_ = to;
}

}  // namespace frame
