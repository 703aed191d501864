/*
 * Turns the table's raw input, card numbers and points, into the rule questions a game answers,
 * and carries out what is accepted by moving cards in the piles. A press asks mayLift to build a
 * lift, a drop asks acceptsOnCard and then acceptsOnPlace, and a double-click asks homeFor. The
 * same rules, put to each possible lift in turn, tell whether a game is lost. Deals, presses and
 * drops run inside a batch, so flags and stock places are brought up to date once per action.
 */
#include "cardgame.h"

#include "deck.h"
#include "namedpiles.h"

namespace games {

CardGame::CardGame(const frame::WindowDeclaration& window, std::vector<PileDeclaration> piles)
    : GameWindow(window), piles_(table(), std::move(piles))
{
}

bool CardGame::mayLift(Place at) const
{
    const int card = piles_.card(at.pile, at.depth);
    return piles_.isFree(card) && piles_.isFaceUp(card);
}

std::vector<std::int32_t> CardGame::cardsToLift(int card)
{
    const Place at = piles_.place(card);
    if (at.pile == NoPile || !mayLift(at)) return {};
    const std::vector<int>& pile = piles_.cards(at.pile);
    // Depths count from 1 at the bottom: in a pile of six, a press at depth 4 skips three cards
    // and takes three.
    return std::vector<std::int32_t>(pile.begin() + (at.depth - 1), pile.end());
}

void CardGame::newDeal()
{
    const Piles::Batch batch(piles_);
    deal();
}

void CardGame::startDeal()
{
    games::ShuffleDeck();
    piles_.clear();
}

void CardGame::dealRestTo(int pile, int fromPosition)
{
    for (int position = games::DeckSize; position >= fromPosition; --position)
        piles_.deal(games::Deck[position], pile);
}

void CardGame::discardPair(const Lift& lift, int onto, int discards)
{
    piles_.moveTop(onto, discards);
    piles_.moveTop(lift.from.pile, discards);
}

bool CardGame::pressedOnCard(int card)
{
    const Place at = piles_.place(card);
    const Piles::Batch batch(piles_);
    return at.pile != NoPile && cardPressed(at);
}

void CardGame::pressedOnPlace(QPoint at)
{
    const Piles::Batch batch(piles_);
    placePressed(piles_.pileAt(at));
}

bool CardGame::dropped(const std::vector<std::int32_t>& cards, int target, QPoint at)
{
    const Piles::Batch batch(piles_);
    // Read before any move, since moving changes the cards' places; the front card is the bottom
    // one of the lift.
    const Lift lift{cards.front(), piles_.place(cards.front()), int(cards.size())};
    if (lift.from.pile == NoPile) return false;
    const int onto = target != 0 ? piles_.pileOf(target) : NoPile;
    if (onto != NoPile && onto != lift.from.pile && acceptsOnCard(lift, onto)) {
        placeOnCard(lift, onto);
        return true;
    }
    // Reached also when the card under the drop refused the lift, so a game can still accept by
    // area what it refused by card.
    const int place = piles_.pileAt(at);
    if (place != NoPile && place != lift.from.pile && acceptsOnPlace(lift, place)) {
        placeOnPlace(lift, place);
        return true;
    }
    return false;
}

void CardGame::doubleClicked(int card)
{
    if (card == 0 || !piles_.isFree(card)) return;
    const Piles::Batch batch(piles_);
    const int home = homeFor(card);
    if (home != NoPile && home != piles_.pileOf(card)) piles_.moveTop(piles_.pileOf(card), home);
}

bool CardGame::isLost() const
{
    if (isWon()) return false;
    for (int p = 0; p < piles_.size(); ++p) {
        const PileDeclaration& declared = piles_.declaration(p);
        if (declared.role == Role::Stock) {
            if (declared.waste == NoPile || !piles_.isUsedUp(p)) return false;
            continue;
        }
        const std::vector<int>& cards = piles_.cards(p);
        if (!cards.empty() && !piles_.isFaceUp(cards.back())) return false;
        // Cards that never move again: those on a waste, a foundation or the discards.
        const bool settled = declared.role == Role::Waste || declared.role == Role::Foundation ||
                             declared.role == Role::Discards || declared.role == Role::OutOfPlay;
        for (int depth = 1; depth <= int(cards.size()); ++depth) {
            const int card = cards[depth - 1];
            const Place at{p, depth};
            if (!mayLift(at)) {
                // A press on it may do what a lift cannot (a King that goes by itself).
                if (!settled && piles_.isFree(card) && piles_.isFaceUp(card)) return false;
                continue;
            }
            const int home = homeFor(card);
            if (home != NoPile && home != p) return false;
            // Depth 4 of six cards gives a count of 3, the same lift cardsToLift would make.
            const Lift lift{card, at, int(cards.size()) - depth + 1};
            for (int onto = 0; onto < piles_.size(); ++onto) {
                if (onto == p) continue;
                const int top = piles_.top(onto);
                if (top != 0 && piles_.isFree(top) && piles_.isFaceUp(top) &&
                    acceptsOnCard(lift, onto))
                    return false;
                // Asked of every other pile whatever its area, even one without an area that no
                // drop can hit; such an acceptance still keeps the game going.
                if (acceptsOnPlace(lift, onto)) return false;
            }
        }
    }
    return true;
}

frame::TablePiles CardGame::namedPiles() const { return nameTablePiles(piles_); }

void CardGame::resendTable()
{
    // The window is emptied first and the cards are sent last, so that they lie over the places.
    clearWindow();
    piles_.drawPlaces();
    paintPlaces();
    piles_.drawCards();
}

}  // namespace games
