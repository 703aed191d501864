#include "beleagueredcastle.h"

#include "castlewindow.h"
#include "deck.h"
#include "rules.h"
#include "table.h"

using namespace games;

namespace {

constexpr int RowsPerSide = 4;
constexpr int DealtPerRow = 6;
constexpr int RightRowsOffset = 350;   // from the left rows to the right rows
constexpr int FoundationOffset = 250;  // from the left rows to the foundation column
constexpr int RowPitch = 100;          // from one row (or foundation) to the next below
constexpr QPoint RowFan(16, 0);

std::vector<PileDeclaration> castlePiles()
{
    std::vector<PileDeclaration> piles(BeleagueredCastle::LastFoundation + 1);
    for (int r : BeleagueredCastle::Rows) {
        const QPoint at = BeleagueredCastle::rowPlace(r);
        // A release over its first place fills the row while it is empty.
        piles[r] = {.role = Role::Column,
                    .origin = at,
                    .fan = RowFan,
                    .area = cardArea(at),
                    .mark = cardlib::EmptyPlace};
    }
    // A release over a foundation's card means the foundation, where a long left row covers it.
    for (int f : BeleagueredCastle::Foundations) {
        const QPoint at = BeleagueredCastle::foundationPlace(f);
        piles[f] = {.role = Role::Foundation, .origin = at, .area = cardlib::cardRect(at)};
    }
    return piles;
}

}  // namespace

BeleagueredCastle::BeleagueredCastle() : CardGame(CastleWindow, castlePiles()) {}

QPoint BeleagueredCastle::rowPlace(int row)
{
    const int side = (row - 1) / RowsPerSide;  // 0 left, 1 right
    const int fromTop = (row - 1) % RowsPerSide;
    return QPoint(TableLeft + RightRowsOffset * side, TableTop + RowPitch * fromTop);
}

QPoint BeleagueredCastle::foundationPlace(int foundation)
{
    return QPoint(TableLeft + FoundationOffset,
                  TableTop + RowPitch * (foundation - FirstFoundation));
}

void BeleagueredCastle::deal()
{
    // Takes the old layout off the table; every card is face up.
    startDeal();
    piles().drawMarks();
    // The Aces open the foundations from top to bottom as they come; the other cards go to the
    // rows 1 to 8 in turn, six times over.
    int aces = 0;
    int dealt = 0;
    for (int position = 1; position <= games::DeckSize; ++position) {
        const int card = games::Deck[position];
        if (valueOf(card) == Ace) {
            piles().deal(card, FirstFoundation + aces++);
        } else {
            piles().deal(card, FirstRow + dealt++ % LastRow);
        }
    }
    static_assert(DealtPerRow * LastRow + 4 == cardlib::CardCount);
}

// Only a row's last card moves; a card on a foundation stays there.
bool BeleagueredCastle::mayLift(Place at) const
{
    return Rows.contains(at.pile) && piles().isFree(piles().card(at.pile, at.depth));
}

// A row builds down, whatever the suit; a foundation builds up in its Ace's suit.
bool BeleagueredCastle::acceptsOnCard(const Lift& lift, int pile) const
{
    if (Rows.contains(pile)) return isOneLower(lift.card, piles().top(pile));
    return acceptsOnFoundation(lift.card, pile);
}

bool BeleagueredCastle::acceptsOnFoundation(int card, int pile) const
{
    return Foundations.contains(pile) && isSameSuitOneHigher(card, piles().top(pile));
}

// Any card fills an empty row, released over its first place; a card released over a
// foundation's card builds on it there, even where a long left row covers it.
bool BeleagueredCastle::acceptsOnPlace(const Lift& lift, int pile) const
{
    if (Rows.contains(pile)) return piles().isEmpty(pile);
    return acceptsOnFoundation(lift.card, pile);
}

bool BeleagueredCastle::isWon() const { return isAllOn(Role::Foundation); }
