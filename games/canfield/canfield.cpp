#include "canfield.h"

#include <QCoreApplication>

#include "canfwindow.h"
#include "deck.h"
#include "rules.h"
#include "tablewords.h"

using namespace games;

namespace {

constexpr int TableLeft = 10;
constexpr int TableTop = 120;
constexpr int PileStep = 80;  // from one column (or foundation) to the next
constexpr int FanStep = 16;
constexpr int FoundationTop = TableTop - 110;
constexpr QPoint StockPlace(TableLeft + 400, TableTop);
constexpr QPoint WastePlace(TableLeft + 480, TableTop);
constexpr int TurnPerClick = 3;

// The deal: Deck(1) to Deck(12) hidden in the reserve, Deck(13) its top card, Deck(14) to
// Deck(17) the columns, Deck(18) the base card, the rest the stock in turning order.
constexpr int HiddenReserve = 12;
constexpr int ReserveTopPosition = 13;
constexpr int BaseCardPosition = 18;

//: The title of Canfield's warnings.
QString messageTitle()
{
    return QCoreApplication::translate("Canfield", "Quintara Canfield Solitaire");
}
QString reserveRuleText()
{
    return QCoreApplication::translate(
        "Canfield",
        "When there is a vacancy in the tableau, and a card is available in the reserve pile, you "
        "must play from the reserve to the vacancy!");
}
QString foundationRuleText()
{
    return QCoreApplication::translate(
        "Canfield",
        "If it is possible to play a foundation card on the tableau to the foundation row, you "
        "must play it immediately!");
}

int columnX(int column) { return TableLeft + PileStep * column; }
int foundationX(int foundation) { return TableLeft + PileStep * (foundation - 4); }

std::vector<PileDeclaration> canfieldPiles()
{
    std::vector<PileDeclaration> piles(Canfield::Stock + 1);
    // The reserve's and the stock's marks stand out a little from their cards.
    piles[Canfield::Reserve] = {.role = Role::Reserve,
                                .origin = {TableLeft, TableTop},
                                .mark = cardlib::EmptyPlace,
                                .markOffset = MarkOffset};
    for (int c : Canfield::Columns) {
        // A card released over a column's first card place may fill it when it is empty.
        piles[c] = {.role = Role::Column,
                    .origin = {columnX(c), TableTop},
                    .fan = {0, FanStep},
                    .area = cardArea({columnX(c), TableTop})};
    }
    for (int f : Canfield::Foundations) {
        // A base card released here may open an empty foundation.
        piles[f] = {.role = Role::Foundation,
                    .origin = {foundationX(f), FoundationTop},
                    .area = cardArea({foundationX(f), FoundationTop}),
                    .mark = cardlib::EmptyPlace};
    }
    piles[Canfield::Waste] = {
        .role = Role::Waste, .origin = WastePlace, .mark = cardlib::EmptyPlace};
    // A press here turns the stock: any number of passes, until stock and waste are both empty.
    piles[Canfield::Stock] = {.role = Role::Stock,
                              .origin = StockPlace,
                              .area = cardArea(StockPlace),
                              .mark = cardlib::StockTurnable,
                              .markOffset = MarkOffset,
                              .onTable = false,
                              .passes = Passes::Any,
                              .turn = TurnPerClick,
                              .waste = Canfield::Waste};
    return piles;
}

}  // namespace

Canfield::Canfield() : CardGame(CanfWindow, canfieldPiles()) { addTableWords(tableWidget()); }

void Canfield::deal()
{
    startDeal();
    int position = 0;
    while (position < HiddenReserve) piles().deal(games::Deck[++position], Reserve, false);
    piles().deal(games::Deck[++position], Reserve);
    for (int c : Columns) piles().deal(games::Deck[++position], c);
    const int base = games::Deck[BaseCardPosition];
    piles().deal(base, FirstFoundation);
    baseRank_ = valueOf(base);
    // Deck(19) is turned first, so it lies on top of the stock.
    dealRestTo(Stock, BaseCardPosition + 1);
    refresh();
    // The deal marks the reserve's place as one to be used up; a repaint marks it as a place.
    const QPoint reserveMark = piles().declaration(Reserve).origin + MarkOffset;
    cardlib::DrawSymbol(table(), cardlib::StockUsedUp, reserveMark.x(), reserveMark.y());
}

bool Canfield::isTakeable(Place at) const
{
    switch (piles().role(at.pile)) {
        case Role::Stock: return false;
        // A card in the middle of a column is never taken.
        case Role::Column: return at.depth == 1 || at.depth == piles().count(at.pile);
        default: return at.depth == piles().count(at.pile);
    }
}

bool Canfield::reserveRuleHolds() const
{
    if (piles().isEmpty(Reserve)) return false;
    for (int c : Columns)
        if (piles().isEmpty(c)) return true;
    return false;
}

bool Canfield::reserveRuleForbids(Place at) const
{
    return reserveRuleHolds() && at.pile != Reserve;
}

bool Canfield::isBaseCardAvailable() const
{
    for (int pile : {FirstColumn, FirstColumn + 1, FirstColumn + 2, LastColumn, Reserve, Waste}) {
        const int top = piles().top(pile);
        if (top != 0 && valueOf(top) == baseRank_) return true;
    }
    return false;
}

bool Canfield::hasOpenFoundation() const
{
    // The first foundation is never opened by a drop; it receives its card at the deal.
    for (int f = FirstFoundation + 1; f <= LastFoundation; ++f)
        if (piles().isEmpty(f)) return true;
    return false;
}

bool Canfield::foundationRuleHolds() const
{
    // A base card that has no foundation left to go to does not hold up the game.
    return !reserveRuleHolds() && isBaseCardAvailable() && hasOpenFoundation();
}

bool Canfield::foundationRuleForbids(Place at) const
{
    return foundationRuleHolds() && valueOf(piles().card(at.pile, at.depth)) != baseRank_;
}

bool Canfield::mayFillVacancy(int from) const
{
    return from == Reserve || (from == Waste && piles().isEmpty(Reserve));
}

bool Canfield::mayLift(Place at) const
{
    return isTakeable(at) && !reserveRuleForbids(at) && !foundationRuleForbids(at);
}

bool Canfield::cardPressed(Place at)
{
    if (!isTakeable(at)) return false;
    if (reserveRuleForbids(at)) {
        warnReserveRule();
        return true;
    }
    if (foundationRuleForbids(at)) {
        warnFoundationRule();
        return true;
    }
    return false;
}

void Canfield::placePressed(int pile)
{
    if (pile != Stock) return;
    if (reserveRuleHolds()) {
        warnReserveRule();
    } else if (foundationRuleHolds()) {
        warnFoundationRule();
    } else {
        piles().turnStock(Stock);
    }
}

void Canfield::warnReserveRule() { showMessage(reserveRuleText(), messageTitle()); }

void Canfield::warnFoundationRule() { showMessage(foundationRuleText(), messageTitle()); }

bool Canfield::acceptsOnCard(const Lift& lift, int pile) const
{
    const int onto = piles().top(pile);
    // A whole column goes only onto another column, exactly one lower: no King on an Ace.
    if (lift.count > 1)
        return piles().role(pile) == Role::Column && isOtherColourOneLower(lift.card, onto);
    switch (piles().role(pile)) {
        case Role::Foundation: return isSameSuitOneHigher(lift.card, onto, Wrap::KingAce);
        case Role::Column: return isOtherColourOneLower(lift.card, onto, Wrap::KingAce);
        default: return false;
    }
}

bool Canfield::acceptsOnPlace(const Lift& lift, int pile) const
{
    if (lift.count != 1 || !piles().isEmpty(pile)) return false;
    switch (piles().role(pile)) {
        case Role::Column: return mayFillVacancy(lift.from.pile);
        case Role::Foundation:
            return pile != FirstFoundation && valueOf(lift.card) == baseRank_ &&
                   piles().role(lift.from.pile) != Role::Foundation;
        default: return false;
    }
}

void Canfield::placeOnCard(const Lift& lift, int pile) { moveAndUncover(lift, pile); }

void Canfield::placeOnPlace(const Lift& lift, int pile) { moveAndUncover(lift, pile); }

void Canfield::moveAndUncover(const Lift& lift, int pile)
{
    piles().move(lift.from.pile, lift.count, pile);
    if (lift.from.pile == Reserve && !piles().isEmpty(Reserve))
        piles().turn(piles().top(Reserve), true);
}

bool Canfield::isWon() const { return isAllOn(Role::Foundation); }
