#include "montecarlo.h"

#include <QCoreApplication>
#include <cstdlib>

#include "deck.h"
#include "montewindow.h"
#include "rules.h"
#include "tablelabel.h"

using namespace games;

namespace {

constexpr QPoint DiscardPlace(450, 55);
constexpr QPoint StockCardPlace(452, 202);
constexpr QRect StockClickArea = area(450, 200, 521, 296);
constexpr QSize LabelSize(81, 15);
constexpr QPoint DiscardsLabelPlace(444, 40);
constexpr QPoint StockLabelPlace(445, 184);

constexpr int slotX(int column) { return 80 * column - 70; }
constexpr int slotY(int row) { return 100 * row - 95; }

std::vector<PileDeclaration> monteCarloPiles()
{
    std::vector<PileDeclaration> piles(MonteCarlo::Stock + 1);
    for (int s : MonteCarlo::Grid) {
        piles[s] = {.role = Role::Cell,
                    .origin = {slotX(MonteCarlo::columnOf(s)), slotY(MonteCarlo::rowOf(s))},
                    .mark = cardlib::EmptyPlace};
    }
    // Every discarded card lies at one place; only the top one shows and none is ever used.
    piles[MonteCarlo::Discards] = {
        .role = Role::Discards, .origin = DiscardPlace, .freeing = Freeing::None};
    // A press here with no card under it consolidates the grid; the stock is gone through once.
    piles[MonteCarlo::Stock] = {.role = Role::Stock,
                                .origin = StockCardPlace,
                                .area = StockClickArea,
                                .mark = cardlib::StockTurnable,
                                .markOffset = MarkOffset,
                                .onTable = false,
                                .passes = Passes::One};
    return piles;
}

const LabelStyle PlaceLabel{.colour = LabelYellow, .alignment = Qt::AlignHCenter | Qt::AlignTop};

}  // namespace

MonteCarlo::MonteCarlo() : CardGame(MonteWindow, monteCarloPiles())
{
    addLabel(tableWidget(), "Label1", QCoreApplication::translate("Table", "Discards Pile"),
             QRect(DiscardsLabelPlace, LabelSize), PlaceLabel);
    addLabel(tableWidget(), "Label2", QCoreApplication::translate("Table", "Stock Pile"),
             QRect(StockLabelPlace, LabelSize), PlaceLabel);
}

void MonteCarlo::deal()
{
    startDeal();  // every card face up and blocked
    // The stock is Deck(21) to Deck(52), taken in that order: Deck(21) lies on top.
    dealRestTo(Stock, LastSlot + 1);
    piles().drawPlaces();
    // Row by row, each from left to right: Deck(1) to Deck(5) fill row 1.
    for (int s : Grid) piles().deal(games::Deck[s], s);
}

bool MonteCarlo::isAdjacent(int slot, int other)
{
    if (!isGridSlot(slot) || !isGridSlot(other)) return false;
    return std::abs(rowOf(slot) - rowOf(other)) < 2 &&
           std::abs(columnOf(slot) - columnOf(other)) < 2;
}

bool MonteCarlo::isPair(int dragged, int dropped) const
{
    // Suits do not matter.
    return dropped != 0 && isSameValue(dragged, dropped) &&
           isAdjacent(piles().pileOf(dragged), piles().pileOf(dropped));
}

bool MonteCarlo::acceptsOnCard(const Lift& lift, int pile) const
{
    return isGridSlot(pile) && isPair(lift.card, piles().top(pile));
}

void MonteCarlo::placeOnCard(const Lift& lift, int pile) { discardPair(lift, pile, Discards); }

void MonteCarlo::placePressed(int pile)
{
    if (pile == Stock) consolidate();
}

void MonteCarlo::consolidate()
{
    std::vector<int> remaining;  // the slots still holding a card, in reading order
    for (int s : Grid)
        if (!piles().isEmpty(s)) remaining.push_back(s);
    if (int(remaining.size()) == LastSlot) return;
    // Each card moves to the j-th slot, which is empty by then or its own.
    int next = FirstSlot;
    for (int from : remaining) {
        if (from != next) piles().moveTop(from, next);
        ++next;
    }
    for (; next <= LastSlot && !piles().isEmpty(Stock); ++next) piles().moveTop(Stock, next);
}

bool MonteCarlo::isWon() const { return piles().count(Discards) == cardlib::CardCount; }
