#include "pokersolitaire.h"

#include <QLabel>
#include <algorithm>

#include "deck.h"
#include "pokerhands.h"
#include "pokerwindow.h"
#include "shared.h"

using namespace games;

namespace {

// The board: column j and row r (1 to 5) are drawn at TableLeft + 72 × (j − 1),
// TableTop + 95 × (r − 1); a press or release means row r over a pitch of 94 only, so the lowest
// pixels of each drawn row belong to the row below.
constexpr int TableLeft = 50;
constexpr int TableTop = 1;
constexpr int ColumnPitch = 72;
constexpr int RowPitch = 95;
constexpr int PressRowPitch = 94;
constexpr QPoint CardToPlayPlace(430, 200);
constexpr QPoint StockPlace(532, 202);

constexpr QPoint cellPlace(int column, int row)
{
    return {TableLeft + ColumnPitch * (column - 1), TableTop + RowPitch * (row - 1)};
}

// Where a press or a release means the cell: the cell under a point is
// (⌊(x − TableLeft) / 72⌋ + 1, ⌊(y − TableTop) / 94⌋ + 1).
constexpr QRect cellArea(int column, int row)
{
    const int left = TableLeft + ColumnPitch * (column - 1);
    const int top = TableTop + PressRowPitch * (row - 1);
    return area(left, top, left + ColumnPitch - 1, top + PressRowPitch - 1);
}

std::vector<PileDeclaration> pokerPiles()
{
    std::vector<PileDeclaration> piles(PokerSolitaire::Unused + 1);
    // Its place's mark tells whether the game goes on, so it is drawn with the stock's back.
    piles[PokerSolitaire::CardToPlay] = {.role = Role::Reserve,
                                         .origin = CardToPlayPlace,
                                         .name = QT_TRANSLATE_NOOP("games", "Card to Play")};
    for (int row = 1; row <= PokerSolitaire::Lines; ++row) {
        for (int column = 1; column <= PokerSolitaire::Lines; ++column) {
            piles[PokerSolitaire::cellPile(column, row)] = {.role = Role::Cell,
                                                            .origin = cellPlace(column, row),
                                                            .area = cellArea(column, row),
                                                            .mark = cardlib::EmptyPlace,
                                                            .freeing = Freeing::None};
        }
    }
    // The cards come from it one by one with no turn by the player: its back always shows.
    piles[PokerSolitaire::Stock] = {.role = Role::Stock,
                                    .origin = StockPlace,
                                    .mark = cardlib::StockTurnable,
                                    .markOffset = MarkOffset,
                                    .onTable = false};
    piles[PokerSolitaire::Unused] = {.role = Role::OutOfPlay, .onTable = false};
    return piles;
}

}  // namespace

PokerSolitaire::PokerSolitaire()
    : CardGame(PokerWindow, pokerPiles()), labels_(addBoardLabels(tableWidget()))
{
}

void PokerSolitaire::deal()
{
    startDeal();
    dealIndex_ = 0;
    score_ = 0;
    winTold_ = false;
    // A label already empty is left alone: clearing it would repaint it and the table under it.
    for (int i = 0; i < Lines; ++i) {
        for (QLabel* label : {labels_.across[i], labels_.down[i]})
            if (!label->text().isEmpty()) label->clear();
    }
    // Deck(1) is the first card to play and Deck(2) to Deck(25) follow it in order; Deck(26)
    // to Deck(52) are never used.
    for (int k = games::DeckSize; k > BoardCards; --k) piles().deal(games::Deck[k], Unused);
    for (int k = BoardCards; k >= 2; --k) piles().deal(games::Deck[k], Stock);
    dealIndex_ = 1;
    piles().deal(games::Deck[1], CardToPlay);
    showScore();
    refresh();
}

void PokerSolitaire::paintPlaces()
{
    using namespace cardlib;
    DrawSymbol(table(), isOver() ? StockUsedUp : EmptyPlace, CardToPlayPlace.x(),
               CardToPlayPlace.y());
}

int PokerSolitaire::cardAt(int column, int row) const
{
    if (column < 1 || column > Lines || row < 1 || row > Lines) return 0;
    return piles().top(cellPile(column, row));
}

// Any of the eight cells around, corners included.
bool PokerSolitaire::touchesACard(int column, int row) const
{
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if ((dr != 0 || dc != 0) && cardAt(column + dc, row + dr) != 0) return true;
    return false;
}

// An empty cell touching a card already placed; the first card goes anywhere.
bool PokerSolitaire::canPlace(int cell) const
{
    if (!isPlaying() || !piles().isEmpty(cell)) return false;
    return dealIndex_ == 1 || touchesACard(columnOf(cell), rowOf(cell));
}

bool PokerSolitaire::mayLift(Place at) const
{
    return at.pile == CardToPlay && CardGame::mayLift(at);
}

bool PokerSolitaire::acceptsOnPlace(const Lift& lift, int pile) const
{
    return lift.from.pile == CardToPlay && isCell(pile) && canPlace(pile);
}

void PokerSolitaire::placeOnPlace(const Lift& /*lift*/, int pile) { placeCard(pile); }

// A click on an allowed empty cell places the card to play there without a drag.
void PokerSolitaire::placePressed(int pile)
{
    if (!isCell(pile) || !canPlace(pile)) return;
    placeCard(pile);
    if (isWon()) {
        winTold_ = true;
        gameWon();
    }
}

void PokerSolitaire::placeCard(int cell)
{
    piles().moveTop(CardToPlay, cell);
    scoreLines();
    if (dealIndex_ < BoardCards) {
        ++dealIndex_;
        piles().moveTop(Stock, CardToPlay);  // Deck(DealIndex)
        return;
    }
    // The board is full: the game is over.
    cardlib::DrawSymbol(table(), cardlib::StockUsedUp, CardToPlayPlace.x(), CardToPlayPlace.y());
    dealIndex_ = BoardCards + 1;
}

bool PokerSolitaire::isWon() const { return isOver() && score_ >= WinningScore && !winTold_; }

// Every row and column from scratch. A line's label names its best hand; a line without one
// keeps its label, which the deal left empty.
void PokerSolitaire::scoreLines()
{
    score_ = 0;
    auto scoreLine = [this](auto cellOf, QLabel* label) {
        std::array<int, Lines> cards{};
        int n = 0;
        for (int i = 1; i <= Lines; ++i) {
            const auto [column, row] = cellOf(i);
            if (const int card = cardAt(column, row)) cards[n++] = card;
        }
        const poker::Hand hand = poker::bestHand(std::span<const int>(cards.data(), n));
        if (hand == poker::Hand::None) return;
        score_ += poker::handPoints(hand);
        const std::string_view text = poker::handText(hand);
        label->setText(app::translated("Poker", text));
    };
    for (int row = 1; row <= Lines; ++row)
        scoreLine([row](int i) { return std::pair{i, row}; }, labels_.across[row - 1]);
    for (int column = 1; column <= Lines; ++column)
        scoreLine([column](int i) { return std::pair{column, i}; }, labels_.down[column - 1]);
    showScore();
}

void PokerSolitaire::showScore() { showBoardScore(labels_, score_); }
