/*
 * Holds which card lies where and keeps the card library's pictures and blocked flags in step with
 * it. Each card is recorded twice, in its pile's list and in places_, and the two must change
 * together, before show reads them. Moving cards draws them at once, while blocked flags and stock
 * places wait: changed notes what is stale, and update settles it when no batch is open. To spare
 * work, only touched cards have their flags set again, so a change to a pile must touch the cards
 * whose freedom it may alter.
 */
#include "piles.h"

#include <algorithm>

#include "shared.h"
#include "table.h"

namespace games {

Piles::Piles(cardlib::Table* table, std::vector<PileDeclaration> declarations)
    : table_(table), usedUp_(declarations.size(), true), stockChanged_(declarations.size(), false)
{
    for (PileDeclaration& declaration : declarations) piles_.push_back({declaration, {}});
    faceUp_.fill(true);
    // The reverse of coveredBy: for each pile, the piles whose top card it blocks while it holds
    // cards.
    covers_.resize(piles_.size());
    for (int pile = 0; pile < size(); ++pile)
        for (int by : declaration(pile).coveredBy)
            if (by != NoPile) covers_[by].push_back(pile);
    // The first update sets every card's flag: those in no pile are blocked.
    allTouched_ = true;
}

int Piles::total(Role role) const
{
    int cards = 0;
    for (const Pile& pile : piles_)
        if (pile.declaration.role == role) cards += int(pile.cards.size());
    return cards;
}

int Piles::total() const
{
    int cards = 0;
    for (const Pile& pile : piles_) cards += int(pile.cards.size());
    return cards;
}

bool Piles::isUsedUp(int stock) const
{
    // With any number of passes an empty stock may still take the waste back, so a flag decides;
    // otherwise empty means used up.
    return declaration(stock).passes == Passes::Any ? bool(usedUp_[stock]) : isEmpty(stock);
}

bool Piles::isTop(int card) const
{
    const Place at = places_[card];
    return at.pile != NoPile && at.depth == count(at.pile);
}

bool Piles::isFree(int card) const
{
    const Place at = places_[card];
    if (at.pile == NoPile || !isTop(card)) return false;
    const PileDeclaration& declared = declaration(at.pile);
    if (!declared.onTable || declared.freeing == Freeing::None) return false;
    return std::all_of(declared.coveredBy.begin(), declared.coveredBy.end(),
                       [this](int pile) { return pile == NoPile || isEmpty(pile); });
}

QPoint Piles::position(int pile, int depth) const
{
    const PileDeclaration& declared = declaration(pile);
    // Depth 1 lies on the origin; with a fan of (16, 0) the third card lies 32 pixels to its
    // right.
    return declared.origin + declared.fan * (depth - 1);
}

int Piles::pileAt(QPoint point) const
{
    // Where areas overlap, the pile declared first wins.
    for (int pile = 0; pile < size(); ++pile)
        if (declaration(pile).area.contains(point)) return pile;
    return NoPile;
}

void Piles::show(int card) const
{
    const Place at = places_[card];
    if (!declaration(at.pile).onTable) return;
    const QPoint p = position(at.pile, at.depth);
    cardlib::SetCardStatus(card, faceUp_[card] ? -1 : 0);
    cardlib::DealCard(table_, card, p.x(), p.y());
}

void Piles::unshow(int card) const
{
    if (declaration(places_[card].pile).onTable) cardlib::RemoveCard(table_, card);
}

void Piles::touch(int card)
{
    if (card != 0) touched_[card] = true;
}

// Filling or emptying a pile may block or free the top cards of the piles it covers.
void Piles::touchCovered(int pile)
{
    for (int covered : covers_[pile]) touch(top(covered));
}

void Piles::updateFreedom()
{
    for (int card = 1; card <= cardlib::CardCount; ++card) {
        if (!allTouched_ && !touched_[card]) continue;
        touched_[card] = false;
        // The library's flag is the reverse of isFree: -1 means blocked.
        cardlib::AdjustCardBlocked(card, isFree(card) ? 0 : -1);
    }
    allTouched_ = false;
}

void Piles::changed(int pile)
{
    ++revision_;
    freedomChanged_ = true;
    if (pile != NoPile && role(pile) == Role::Stock && !dealing_) stockChanged_[pile] = true;
    if (batches_ == 0) update();
}

void Piles::update()
{
    if (freedomChanged_) updateFreedom();
    freedomChanged_ = false;
    for (int pile = 0; pile < size(); ++pile) {
        if (!stockChanged_[pile]) continue;
        stockChanged_[pile] = false;
        drawStock(pile);
    }
}

void Piles::setUsedUp(int stock, bool usedUp)
{
    if (usedUp_[stock] == usedUp) return;
    usedUp_[stock] = usedUp;
    changed(stock);
}

void Piles::clear()
{
    for (Pile& pile : piles_) {
        for (auto it = pile.cards.rbegin(); it != pile.cards.rend(); ++it) {
            if (pile.declaration.onTable) cardlib::RemoveCard(table_, *it);
        }
        pile.cards.clear();
    }
    places_.fill(Place());
    faceUp_.fill(true);
    // Dealing a card to a pile sets its flag back, so a stock that gets no cards stays used up.
    std::fill(usedUp_.begin(), usedUp_.end(), true);
    // The deal that follows draws the places.
    std::fill(stockChanged_.begin(), stockChanged_.end(), false);
    for (int card = 1; card <= cardlib::CardCount; ++card) cardlib::SetCardStatus(card, -1);
    allTouched_ = true;
    changed(NoPile);
}

void Piles::deal(int card, int pile, bool faceUp)
{
    // A number without a card value, or a card already in a pile, is passed over, so no card lies
    // in two places.
    if (!cardlib::GetCardValue(card) || places_[card].pile != NoPile) return;
    if (!allTouched_) {
        touch(top(pile));
        touch(card);
        touchCovered(pile);
    }
    piles_[pile].cards.push_back(card);
    places_[card] = {pile, count(pile)};
    faceUp_[card] = faceUp;
    show(card);
    // A deal draws its places itself, once it is done.
    dealing_ = true;
    usedUp_[pile] = false;
    changed(pile);
    dealing_ = false;
}

void Piles::move(int from, int n, int to)
{
    n = std::min(n, count(from));
    if (n <= 0 || from == to) return;
    std::vector<int>& source = piles_[from].cards;
    // Copied because the source shrinks before the cards reach the new pile; the copy keeps them
    // bottom first, so their order is unchanged.
    const std::vector<int> moving(source.end() - n, source.end());
    for (auto it = moving.rbegin(); it != moving.rend(); ++it) unshow(*it);
    source.resize(source.size() - n);
    if (!allTouched_) {
        // After the resize this is the card just uncovered; the top of the target must be touched
        // before the new cards cover it.
        touch(top(from));
        touch(top(to));
        touchCovered(from);
        touchCovered(to);
        for (int card : moving) touch(card);
    }
    for (int card : moving) {
        piles_[to].cards.push_back(card);
        // The card is already counted, so the count is its depth; show needs this entry to find
        // the place.
        places_[card] = {to, count(to)};
        show(card);
    }
    changed(from);
    changed(to);
}

int Piles::turnCards(int from, int n, int to)
{
    int moved = 0;
    // One at a time, so the order is reversed: a turn of three puts the former top card lowest and
    // the third on top.
    for (; moved < n && !isEmpty(from); ++moved) moveTop(from, to);
    return moved;
}

bool Piles::turnStock(int stock)
{
    const PileDeclaration& declared = declaration(stock);
    if (declared.passes == Passes::Never) return false;
    if (isEmpty(stock)) {
        // An empty stock takes the waste back only when any number of passes is allowed; with the
        // waste empty too, the stock is used up.
        if (declared.passes != Passes::Any || isEmpty(declared.waste)) {
            if (declared.passes == Passes::Any) setUsedUp(stock, true);
            return false;
        }
        turnPileOver(declared.waste, stock);
    }
    turnCards(stock, declared.turn, declared.waste);
    return true;
}

void Piles::turn(int card, bool faceUp)
{
    if (places_[card].pile == NoPile || faceUp_[card] == faceUp) return;
    faceUp_[card] = faceUp;
    // Removed and shown again, so that the card is drawn with its new face.
    unshow(card);
    show(card);
    changed(places_[card].pile);
}

void Piles::drawMarks() const
{
    for (const Pile& pile : piles_) {
        const PileDeclaration& declared = pile.declaration;
        // A stock's mark is part of its place, which drawStocks draws.
        if (declared.mark == 0 || declared.role == Role::Stock) continue;
        const QPoint at = declared.origin + declared.markOffset;
        cardlib::DrawSymbol(table_, declared.mark, at.x(), at.y());
    }
}

void Piles::drawStocks() const
{
    for (int pile = 0; pile < size(); ++pile)
        if (role(pile) == Role::Stock) drawStock(pile);
}

void Piles::drawStock(int stock) const
{
    const PileDeclaration& declared = declaration(stock);
    const QPoint at = declared.origin;
    const QPoint markAt = at + declared.markOffset;
    // What the place showed before goes first, so that it shows one thing.
    table_->takeMarks(cardlib::Table::placeAround(at) | cardlib::Table::placeAround(markAt));
    if (declared.mark != 0) cardlib::DrawSymbol(table_, declared.mark, markAt.x(), markAt.y());
    if (!isEmpty(stock) || declared.passes == Passes::Never) {
        cardlib::DrawBack(table_, app::cardBack(), at.x(), at.y());
    } else if (isUsedUp(stock)) {
        // Already drawn above when the two symbols are the same.
        if (declared.mark != declared.usedUpMark)
            cardlib::DrawSymbol(table_, declared.usedUpMark, at.x(), at.y());
    } else if (declared.passes == Passes::Any) {
        // The pass is over: the next turn takes the waste back.
        cardlib::DrawSymbol(table_, cardlib::StockTurnable, at.x(), at.y());
    }
}

void Piles::drawCards() const
{
    std::vector<const Pile*> order;
    for (const Pile& pile : piles_)
        if (pile.declaration.onTable) order.push_back(&pile);
    // Lower layers are sent first; the stable sort keeps declaration order within a layer.
    std::stable_sort(order.begin(), order.end(), [](const Pile* a, const Pile* b) {
        return a->declaration.layer < b->declaration.layer;
    });
    ++revision_;
    for (const Pile* pile : order)
        for (int card : pile->cards) show(card);
}

}  // namespace games
