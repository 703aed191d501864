// A game on the frame, standing on its declared piles: the press, the drag, the drop and the
// double-click are done here for every game, which states only its rules.
#pragma once

#include <vector>

#include "gamewindow.h"
#include "piles.h"

namespace games {

// The cards a press lifted: the pressed card and all that lies on it in its pile.
struct Lift {
    int card = 0;  // the pressed card, the bottom one of the lift
    Place from;    // where it lay
    int count = 0;
};

class CardGame : public frame::GameWindow {
public:
    const Piles& piles() const { return piles_; }

protected:
    CardGame(const frame::WindowDeclaration& window, std::vector<PileDeclaration> piles);
    Piles& piles() { return piles_; }

    // The rules a game states.
    // Whether the card at this place may be picked up, with whatever lies on it. By default a
    // free face-up card, which is the top of its pile.
    virtual bool mayLift(Place at) const;
    // Whether the lifted cards may go onto the free top card of `pile`.
    virtual bool acceptsOnCard(const Lift& /*lift*/, int /*pile*/) const { return false; }
    // Whether the lifted cards may go to `pile`, released over its area.
    virtual bool acceptsOnPlace(const Lift& /*lift*/, int /*pile*/) const { return false; }
    // What an accepted drop does; by default the lifted cards go onto the pile.
    virtual void placeOnCard(const Lift& lift, int pile)
    {
        piles_.move(lift.from.pile, lift.count, pile);
    }
    virtual void placeOnPlace(const Lift& lift, int pile)
    {
        piles_.move(lift.from.pile, lift.count, pile);
    }
    // A press on a card that may not be lifted; true when it did something (turned it up, say).
    virtual bool cardPressed(Place /*at*/) { return false; }
    // A press that took no card, on a pile's area (or NoPile).
    virtual void placePressed(int /*pile*/) {}
    // Where a double-click sends a free card, else NoPile.
    virtual int homeFor(int /*card*/) const { return NoPile; }
    // Shuffles and deals a new game; the card library's flags and the places follow once it is
    // done.
    virtual void deal() = 0;
    // Draws what the pile declarations do not. Runs between the places and the cards.
    virtual void paintPlaces() {}

    // The whole table from the model, sent to the card library again.
    void resendTable() final;
    // The piles named by role and number, for the keyboard and screen readers.
    frame::TablePiles namedPiles() const final;

    // What opens every deal: a shuffled deck and empty piles.
    void startDeal();
    // Deals the deck from this position to its end to a pile, the last card first, so that the
    // card at the position lies on top: the order in which a stock is turned.
    void dealRestTo(int pile, int fromPosition);
    // Sends a pair to a pile (the discards): the dropped-on card first, so that the dragged one
    // shows on top.
    void discardPair(const Lift& lift, int onto, int discards);
    // Whether every card lies on piles of the role.
    bool isAllOn(Role role) const { return piles_.total(role) == cardlib::CardCount; }

    // After every release, of any button and with or without a drag, before the test for a win.
    void released() override {}
    // Over without a win when no card may go anywhere, no card lies face down on top of its
    // pile, no card that stays put might be pressed, and every stock is used up. A stock that
    // deals elsewhere than onto a waste may still act when pressed, so such a game is never
    // found over this way.
    bool isLost() const override;

private:
    void newDeal() final;
    // The table input's hooks, each a card number or a point put to the rules above.
    std::vector<std::int32_t> cardsToLift(int card) final;
    bool pressedOnCard(int card) final;
    void pressedOnPlace(QPoint at) final;
    bool dropped(const std::vector<std::int32_t>& cards, int target, QPoint at) final;
    void doubleClicked(int card) final;
    int tableRevision() const final { return piles_.revision(); }

    Piles piles_;
};

}  // namespace games
