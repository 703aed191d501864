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
    const Lift lift{cards.front(), piles_.place(cards.front()), int(cards.size())};
    if (lift.from.pile == NoPile) return false;
    const int onto = target != 0 ? piles_.pileOf(target) : NoPile;
    if (onto != NoPile && onto != lift.from.pile && acceptsOnCard(lift, onto)) {
        placeOnCard(lift, onto);
        return true;
    }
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

frame::TablePiles CardGame::namedPiles() const { return nameTablePiles(piles_); }

void CardGame::resendTable()
{
    clearWindow();
    piles_.drawPlaces();
    paintPlaces();
    piles_.drawCards();
}

}  // namespace games
