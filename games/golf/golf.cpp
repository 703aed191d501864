#include "golf.h"

#include "deck.h"
#include "golfwindow.h"
#include "rules.h"
#include "shared.h"

using namespace games;
using namespace cardlib;

namespace {

constexpr int Rows = 5;
constexpr QPoint WastePlace(350, 200);
constexpr QPoint StockPlace(218, 198);
// The deal draws the stock's back and the waste's mark two pixels right of and below where a
// repaint draws them.
constexpr QPoint DealtStockBack(220, 200);
constexpr QPoint DealtWasteMark(348, 198);

int columnX(int column) { return 85 * (column - 1) + 10; }

std::vector<PileDeclaration> golfPiles()
{
    std::vector<PileDeclaration> piles(Golf::Stock + 1);
    piles[Golf::Waste] = {.role = Role::Waste, .origin = WastePlace, .mark = EmptyPlace};
    for (int c : Golf::Columns)
        piles[c] = {.role = Role::Column, .origin = {columnX(c), 10}, .fan = {0, 16}};
    // A click here turns the stock, once through, one card at a time.
    piles[Golf::Stock] = {.role = Role::Stock,
                          .origin = StockPlace,
                          .area = cardArea(DealtStockBack),
                          .mark = StockUsedUp,
                          .onTable = false,
                          .passes = Passes::One,
                          .waste = Golf::Waste};
    return piles;
}

}  // namespace

Golf::Golf() : CardGame(GolfWindow, golfPiles()) {}

bool Golf::playsOnto(int card, int onto)
{
    // Nothing goes on a King, and Ace and King are 12 apart: no wrap.
    return onto != 0 && valueOf(onto) != King && isOneApart(card, onto);
}

void Golf::deal()
{
    startDeal();
    // The deal's own look of the stock and waste places; a repaint and every turn of the stock
    // draw the stock's place where the layout puts it, and take this back away.
    DrawSymbol(table(), StockUsedUp, StockPlace.x(), StockPlace.y());
    DrawSymbol(table(), EmptyPlace, DealtWasteMark.x(), DealtWasteMark.y());
    DrawBack(table(), app::cardBack(), DealtStockBack.x(), DealtStockBack.y());
    // Row by row: Deck(1) to Deck(7) are the top row, Deck(29) to Deck(35) the playable cards.
    int dealt = 0;
    for (int row = 1; row <= Rows; ++row)
        for (int column : Columns) piles().deal(games::Deck[++dealt], column);
    piles().deal(games::Deck[++dealt], Waste);
    // Deck(37) is turned first, so it lies on top of the stock.
    dealRestTo(Stock, dealt + 1);
}

bool Golf::mayLift(Place at) const
{
    // Only the last card of a column moves; the waste's cards never do.
    return at.pile != Waste && CardGame::mayLift(at);
}

bool Golf::acceptsOnCard(const Lift& lift, int pile) const
{
    return pile == Waste && playsOnto(lift.card, piles().top(Waste));
}

void Golf::placePressed(int pile)
{
    if (pile == Stock) piles().turnStock(Stock);
}

bool Golf::isWon() const { return piles().count(Waste) == CardCount; }
