#include "klondike.h"

#include "deck.h"
#include "klonwindow.h"
#include "rules.h"
#include "suitpictures.h"

using namespace games;

namespace {

constexpr int TurnPerClick = 3;

int columnX(int column) { return 80 * (column - 1) + 10; }
int foundationX(int foundation) { return 80 * (foundation - 7) + 170; }
int foundationOfSuit(int suit) { return Klondike::FirstFoundation + suit - 1; }
int suitOfFoundation(int foundation) { return foundation - Klondike::FirstFoundation + 1; }

std::vector<PileDeclaration> klondikePiles()
{
    std::vector<PileDeclaration> piles(Klondike::Stock + 1);
    piles[Klondike::Waste] = {.role = Role::Waste, .origin = {95, 13}};
    for (int c : Klondike::Columns) {
        // A King released over this band may fill the empty column.
        piles[c] = {.role = Role::Column,
                    .origin = {columnX(c), 136},
                    .fan = {0, 16},
                    .area = area(columnX(c), 136, columnX(c) + 70, 230)};
    }
    for (int f : Klondike::Foundations) {
        // An Ace released here may open its own foundation.
        piles[f] = {.role = Role::Foundation,
                    .origin = {foundationX(f), 10},
                    .area = area(foundationX(f), 10, foundationX(f) + 70, 105),
                    .mark = cardlib::EmptyPlace,
                    .suit = suitOfFoundation(f)};
    }
    // A press here with no card under it turns the stock.
    // Any number of passes; once stock and waste are both empty, for good.
    piles[Klondike::Stock] = {.role = Role::Stock,
                              .origin = {10, 10},
                              .area = area(10, 10, 85, 110),
                              .mark = cardlib::StockTurnable,
                              .onTable = false,
                              .passes = Passes::Any,
                              .turn = TurnPerClick,
                              .waste = Klondike::Waste};
    return piles;
}

}  // namespace

Klondike::Klondike() : CardGame(KlonWindow, klondikePiles()) { addSuitPictures(tableWidget()); }

void Klondike::newGame()
{
    cardlib::SetDefaultValues();
    CardGame::newGame();
}

void Klondike::deal()
{
    startDeal();
    // Row by row: Deck(1) to Deck(7) form the bottom row, Deck(28) tops column 7.
    int dealt = 0;
    for (int row = 1; row <= LastColumn; ++row) {
        for (int column = row; column <= LastColumn; ++column)
            piles().deal(games::Deck[++dealt], column, row == column);
    }
    // Deck(29) is turned first, so it lies on top of the stock.
    dealRestTo(Stock, dealt + 1);
    piles().drawPlaces();
}

bool Klondike::mayLift(Place at) const
{
    // A face-up card with cards on it lifts them too; that happens only in a column.
    const int card = piles().card(at.pile, at.depth);
    return piles().isFaceUp(card) && (piles().isTop(card) || piles().role(at.pile) == Role::Column);
}

bool Klondike::cardPressed(Place at)
{
    // A face-down card on top of its column turns up; that takes no drag.
    const int card = piles().card(at.pile, at.depth);
    if (piles().isFaceUp(card) || !piles().isFree(card)) return false;
    piles().turn(card, true);
    return true;
}

void Klondike::placePressed(int pile)
{
    if (pile == Stock) piles().turnStock(Stock);
}

bool Klondike::acceptsOnCard(const Lift& lift, int pile) const
{
    const int onto = piles().top(pile);
    switch (piles().role(pile)) {
        case Role::Column: return isOtherColourOneLower(lift.card, onto);
        case Role::Foundation: return lift.count == 1 && isSameSuitOneHigher(lift.card, onto);
        default: return false;
    }
}

bool Klondike::acceptsOnPlace(const Lift& lift, int pile) const
{
    if (!piles().isEmpty(pile)) return false;
    switch (piles().role(pile)) {
        // Only a King, alone or with the cards on it, fills an empty column.
        case Role::Column: return valueOf(lift.card) == King;
        // An Ace opens its own foundation.
        case Role::Foundation:
            return lift.count == 1 && valueOf(lift.card) == Ace &&
                   pile == foundationOfSuit(suitOf(lift.card)) &&
                   piles().role(lift.from.pile) != Role::Foundation;
        default: return false;
    }
}

int Klondike::homeFor(int card) const
{
    if (piles().role(piles().pileOf(card)) == Role::Foundation) return NoPile;
    const int foundation = foundationOfSuit(suitOf(card));
    return valueOf(card) == piles().count(foundation) + 1 ? foundation : NoPile;
}

bool Klondike::isWon() const { return isAllOn(Role::Foundation); }
