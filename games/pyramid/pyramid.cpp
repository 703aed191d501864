#include "pyramid.h"

#include <QCoreApplication>
#include <QLabel>

#include "deck.h"
#include "pyramidwindow.h"
#include "rules.h"
#include "tablelabel.h"

using namespace games;

namespace {

constexpr int PairTotal = 13;
constexpr QPoint StockPlace(10, 15);
constexpr QPoint WastePlace(90, 15);
constexpr QPoint DiscardsPlace(510, 15);

// Each row starts 38 pixels left of the one above (half a card and two pixels, rounded to
// even); its cards stand 75 pixels apart, and the rows 50 pixels apart.
constexpr int ApexLeft = 282;
constexpr int ApexTop = 5;
constexpr int RowShift = 38;
constexpr int RowStep = 50;
constexpr int ColumnStep = 75;

const QRect StockLabelRect(0, 0, 89, 15);
const QRect WasteLabelRect(88, 112, 81, 25);
// The discards count is 105 pixels wide by the window's own measure; it reaches on to the
// table's right edge so that "Discards Pile (52)" shows whole in the sans serif we draw with.
const QRect DiscardLabelRect(488, 0, 113, 15);

bool isKing(int card) { return valueOf(card) == King; }
// Two cards that are discarded together.
bool isPair(int a, int b) { return a != 0 && b != 0 && valueOf(a) + valueOf(b) == PairTotal; }

std::vector<PileDeclaration> pyramidPiles()
{
    std::vector<PileDeclaration> piles(Pyramid::Discards + 1);
    // A press here with no card under it turns the stock, one card at a time, any number of
    // passes; it lies 5 pixels above the stock.
    piles[Pyramid::Stock] = {.role = Role::Stock,
                             .origin = StockPlace,
                             .area = area(10, 10, 81, 106),
                             .mark = cardlib::StockTurnable,
                             .onTable = false,
                             .passes = Passes::Any,
                             .waste = Pyramid::Waste,
                             // The heap turns back without end: the stock never looks used up,
                             // not even before the first deal.
                             .usedUpMark = cardlib::StockTurnable};
    piles[Pyramid::Waste] = {
        .role = Role::Waste, .origin = WastePlace, .mark = cardlib::EmptyPlace};
    for (int row = 1; row <= Pyramid::Rows; ++row) {
        for (int column = 1; column <= row; ++column) {
            // A place of at most one card.
            PileDeclaration& place = piles[Pyramid::position(row, column)];
            place = {.role = Role::Cell, .origin = Pyramid::positionPlace(row, column)};
            // A card is free once both cards of the next row that overlap it are gone.
            if (row < Pyramid::Rows)
                place.coveredBy = {Pyramid::position(row + 1, column),
                                   Pyramid::position(row + 1, column + 1)};
        }
    }
    piles[Pyramid::Discards] = {.role = Role::Discards,
                                .origin = DiscardsPlace,
                                .mark = cardlib::EmptyPlace,
                                .freeing = Freeing::None};
    return piles;
}

// The labels' captions with their piles' counts.
QString stockText(int n) { return QCoreApplication::translate("Table", "Stock (%1)").arg(n); }
QString wasteText(int n) { return QCoreApplication::translate("Table", "Waste Heap (%1)").arg(n); }
QString discardsText(int n)
{
    return QCoreApplication::translate("Table", "Discards Pile (%1)").arg(n);
}

}  // namespace

QPoint Pyramid::positionPlace(int row, int column)
{
    return QPoint(ApexLeft - RowShift * (row - 1) + ColumnStep * (column - 1),
                  ApexTop + RowStep * (row - 1));
}

Pyramid::Pyramid() : CardGame(PyramidWindow, pyramidPiles())
{
    const LabelStyle centred{.alignment = Qt::AlignHCenter | Qt::AlignTop};
    const LabelStyle wrapped{.alignment = Qt::AlignHCenter | Qt::AlignTop, .wrap = true};
    stockLabel_ = addLabel(tableWidget(), "Label2", stockText(28), StockLabelRect, centred);
    wasteLabel_ = addLabel(tableWidget(), "Label3", wasteText(0), WasteLabelRect, wrapped);
    discardLabel_ = addLabel(tableWidget(), "Label1", discardsText(0), DiscardLabelRect);
}

void Pyramid::deal()
{
    startDeal();
    // Deck(1) is the apex, Deck(2) and Deck(3) form row 2, Deck(22) to Deck(28) row 7.
    int dealt = 0;
    for (int row = 1; row <= Rows; ++row)
        for (int column = 1; column <= row; ++column)
            piles().deal(games::Deck[++dealt], position(row, column));
    piles().deal(games::Deck[++dealt], Waste);
    // The stock turns Deck(30) first, so it lies on top.
    dealRestTo(Stock, dealt + 1);
    updateCounts();
    refresh();
}

bool Pyramid::mayLift(Place at) const
{
    // A King is never dragged: a press discards it.
    return CardGame::mayLift(at) && !isKing(piles().card(at.pile, at.depth));
}

bool Pyramid::acceptsOnCard(const Lift& lift, int pile) const
{
    // The card library reports only a free card under the pointer.
    return isPair(lift.card, piles().top(pile));
}

void Pyramid::placeOnCard(const Lift& lift, int pile)
{
    discardPair(lift, pile, Discards);
    refresh();
}

bool Pyramid::cardPressed(Place at)
{
    const int card = piles().card(at.pile, at.depth);
    if (!piles().isFree(card) || !isKing(card)) return false;
    // The counts follow at the release.
    piles().moveTop(at.pile, Discards);
    return true;
}

void Pyramid::placePressed(int pile)
{
    if (pile == Stock) turnStock();
    updateCounts();
    testForWin();
}

void Pyramid::turnStock()
{
    if (!piles().isEmpty(Stock)) {
        const int card = piles().top(Stock);
        if (isPair(card, piles().top(Waste))) {
            // The turned card never lies on the waste heap: both go, the turned card last.
            piles().moveTop(Waste, Discards);
            piles().moveTop(Stock, Discards);
        } else {
            piles().moveTop(Stock, Waste);
        }
        return;
    }
    // Turned over one by one, the cards come back in the order they were first turned; the
    // first of them is turned again at once, with no pairing. With no waste heap to turn over,
    // nothing happens: the stock never shows itself used up.
    if (!piles().isEmpty(Waste)) piles().turnStock(Stock);
}

void Pyramid::released() { updateCounts(); }

void Pyramid::updateCounts()
{
    // Until the first deal the labels keep their first captions.
    if (!isDealt()) return;
    wasteLabel_->setText(wasteText(piles().count(Waste)));
    discardLabel_->setText(discardsText(piles().count(Discards)));
    stockLabel_->setText(stockText(piles().count(Stock)));
}

bool Pyramid::isWon() const { return piles().count(Discards) == cardlib::CardCount; }
