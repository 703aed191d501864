#include "fourseasons.h"

#include <iterator>

#include "deck.h"
#include "fourwindow.h"
#include "rules.h"

using namespace games;

namespace {

// The layout origin; every place is an offset from it.
constexpr QPoint TableOrigin(20, 20);
// The grid of the cross and the corners: columns 100 pixels apart, rows 120.
constexpr int GridColumnStep = 100;
constexpr int GridRowStep = 120;
// The stock and the waste stand in a column to the right of the grid.
constexpr int StockColumnOffset = 350;

// Cards dealt to the table, in the deck's order, and the pile each goes to.
constexpr int DealtPiles[] = {1, 2, 3, 4, 5, FourSeasons::BaseFoundation, FourSeasons::Waste};

constexpr QPoint gridCell(int row, int column)
{
    return TableOrigin + QPoint(GridColumnStep * (column - 1), GridRowStep * (row - 1));
}
constexpr QPoint StockPlace = TableOrigin + QPoint(StockColumnOffset, 0);
constexpr QPoint WastePlace = TableOrigin + QPoint(StockColumnOffset, GridRowStep);

std::vector<PileDeclaration> fourSeasonsPiles()
{
    struct Cell {
        int pile, row, column;
    };
    constexpr Cell Grid[] = {{6, 1, 1}, {1, 1, 2}, {7, 1, 3}, {2, 2, 1}, {3, 2, 2},
                             {4, 2, 3}, {8, 3, 1}, {5, 3, 2}, {9, 3, 3}};
    std::vector<PileDeclaration> piles(FourSeasons::Stock + 1);
    // Every mark stands up and to the left of its card position.
    for (const Cell& cell : Grid) {
        const QPoint at = gridCell(cell.row, cell.column);
        piles[cell.pile] = {
            .role = FourSeasons::Tableau.contains(cell.pile) ? Role::Column : Role::Foundation,
            .origin = at,
            .area = cardArea(at),
            .mark = cardlib::EmptyPlace,
            .markOffset = MarkOffset};
    }
    // Foundation 6 holds its base card from the deal on: a release there never means the place.
    piles[FourSeasons::BaseFoundation].area = QRect();
    // The waste takes no card by a release.
    piles[FourSeasons::Waste] = {.role = Role::Waste,
                                 .origin = WastePlace,
                                 .mark = cardlib::EmptyPlace,
                                 .markOffset = MarkOffset};
    // Gone through once, one card at a time. Its mark shows once the stock's back is no longer
    // drawn over it.
    piles[FourSeasons::Stock] = {.role = Role::Stock,
                                 .origin = StockPlace,
                                 .area = cardArea(StockPlace),
                                 .mark = cardlib::StockUsedUp,
                                 .markOffset = MarkOffset,
                                 .onTable = false,
                                 .passes = Passes::One,
                                 .waste = FourSeasons::Waste};
    return piles;
}

}  // namespace

FourSeasons::FourSeasons() : CardGame(FourWindow, fourSeasonsPiles()) {}

int FourSeasons::baseRank() const
{
    return piles().isEmpty(BaseFoundation) ? 0 : valueOf(piles().card(BaseFoundation, 1));
}

void FourSeasons::deal()
{
    startDeal();
    // Deck(8) lies on top of the stock, so it is turned first.
    constexpr int Dealt = int(std::size(DealtPiles));
    dealRestTo(Stock, Dealt + 1);
    piles().drawPlaces();
    for (int position = 1; position <= Dealt; ++position)
        piles().deal(games::Deck[position], DealtPiles[position - 1]);
}

void FourSeasons::placePressed(int pile)
{
    if (pile == Stock) piles().turnStock(Stock);
}

bool FourSeasons::isBaseRank(int card) const { return valueOf(card) == baseRank(); }

bool FourSeasons::mayLift(Place at) const
{
    // Only top cards move; foundation cards never do.
    return CardGame::mayLift(at) && !Foundations.contains(at.pile);
}

bool FourSeasons::buildsOnTableau(int card, int onto) const
{
    return isOneLower(card, onto, Wrap::KingAce);
}

bool FourSeasons::buildsOnFoundation(int card, int onto) const
{
    return isSameSuitOneHigher(card, onto, Wrap::KingAce);
}

bool FourSeasons::acceptsOnCard(const Lift& lift, int pile) const
{
    const int onto = piles().top(pile);
    switch (piles().role(pile)) {
        case Role::Column: return buildsOnTableau(lift.card, onto);
        case Role::Foundation: return buildsOnFoundation(lift.card, onto);
        default: return false;  // the waste
    }
}

bool FourSeasons::opensFoundation(int card, int pile) const
{
    return Foundations.contains(pile) && pile != BaseFoundation && isBaseRank(card);
}

bool FourSeasons::fillsTableau(int card, int pile) const
{
    return Tableau.contains(pile) && !isBaseRank(card);
}

bool FourSeasons::acceptsOnPlace(const Lift& lift, int pile) const
{
    if (!piles().isEmpty(pile)) return false;
    return opensFoundation(lift.card, pile) || fillsTableau(lift.card, pile);
}

bool FourSeasons::isWon() const { return isAllOn(Role::Foundation); }
