#include "kingsaudience.h"

#include "deck.h"
#include "kingwindow.h"
#include "rules.h"

using namespace games;

namespace {

constexpr int WasteDealt = KingsAudience::Audience.size() + 1;  // Deck(17) starts the waste
// The last audience place of the top row, the left side and the bottom row.
constexpr int TopRowEnd = 4;
constexpr int LeftSideEnd = 8;
constexpr int BottomRowEnd = 12;
constexpr int AudienceStep = 90;  // across the top and bottom rows
constexpr int SideStep = 100;     // down the left and right sides
constexpr int SideTop = 20;
constexpr int BottomRow = 340;
constexpr int SideBottom = 320;
constexpr int RightSide = 450;
constexpr int FoundationRow = 110;
constexpr int AcesLayer = -1;  // drawn before the foundations, so each Ace lies under its Jack
constexpr int WasteLayer = 1;

// A King and a Queen of one suit, either on the other.
bool isKingAndQueen(int card, int onto) { return isSameSuitPairOf(card, onto, King, Queen); }

// A Jack and an Ace of one suit, either on the other.
bool isJackAndAce(int card, int onto) { return isSameSuitPairOf(card, onto, Jack, Ace); }

// A foundation builds down in its suit.
bool buildsOnFoundation(int card, int onto)
{
    return isSameSuit(card, onto) && isOneLower(card, onto);
}

std::vector<PileDeclaration> kingPiles()
{
    std::vector<PileDeclaration> piles(KingsAudience::Stock + 1);
    // Drawn after the others, as the turns of the stock leave it.
    piles[KingsAudience::Waste] = {.role = Role::Waste,
                                   .origin = KingsAudience::WastePlace,
                                   .mark = cardlib::EmptyPlace,
                                   .markOffset = MarkOffset,
                                   .layer = WasteLayer};
    for (int p : KingsAudience::Audience) {
        const QPoint at = KingsAudience::audiencePlace(p);
        // The top card of the waste released over this place fills it when it is empty.
        piles[p] = {.role = Role::Reserve,
                    .origin = at,
                    .area = cardArea(at),
                    .mark = cardlib::EmptyPlace,
                    .markOffset = MarkOffset};
    }
    for (int suit = 1; suit <= 4; ++suit) {
        const QPoint at = KingsAudience::foundationPlace(suit);
        piles[KingsAudience::foundationOf(suit)] = {
            .role = Role::Foundation, .origin = at, .mark = cardlib::EmptyPlace};
        // The suit's Ace lies under the Jack at the same place, blocked, and counts for nothing.
        piles[KingsAudience::aceUnder(suit)] = {
            .role = Role::OutOfPlay, .origin = at, .freeing = Freeing::None, .layer = AcesLayer};
    }
    piles[KingsAudience::Departed] = {.role = Role::Discards, .onTable = false};
    // A press here with no card under it turns the next card, once through; the used-up mark
    // shows once the back is no longer drawn over it.
    piles[KingsAudience::Stock] = {.role = Role::Stock,
                                   .origin = KingsAudience::StockPlace,
                                   .area = cardArea(KingsAudience::StockPlace),
                                   .mark = cardlib::StockUsedUp,
                                   .markOffset = MarkOffset,
                                   .onTable = false,
                                   .passes = Passes::One,
                                   .waste = KingsAudience::Waste};
    return piles;
}

}  // namespace

QPoint KingsAudience::audiencePlace(int pile)
{
    // The top row from the left, the left side downwards, the bottom row from the left, the
    // right side upwards.
    if (pile <= TopRowEnd) return {TableLeft + AudienceStep * pile, TableTop};
    if (pile <= LeftSideEnd)
        return {TableLeft, TableTop + SideTop + SideStep * (pile - TopRowEnd - 1)};
    if (pile <= BottomRowEnd)
        return {TableLeft + AudienceStep * (pile - LeftSideEnd), TableTop + BottomRow};
    return {TableLeft + RightSide, TableTop + SideBottom - SideStep * (pile - BottomRowEnd - 1)};
}

QPoint KingsAudience::foundationPlace(int suit)
{
    return {TableLeft + AudienceStep * suit, TableTop + FoundationRow};
}

KingsAudience::KingsAudience() : CardGame(KingWindow, kingPiles()) {}

void KingsAudience::deal()
{
    // Every card leaves the table, the Aces under the Jacks too, so that nothing of the last
    // game is left showing.
    startDeal();
    for (int p : Audience) piles().deal(games::Deck[p], p);
    piles().deal(games::Deck[WasteDealt], Waste);
    // Deck(18) is turned first, so it lies on top of the stock.
    dealRestTo(Stock, WasteDealt + 1);
    refresh();
}

void KingsAudience::placePressed(int pile)
{
    if (pile == Stock) piles().turnStock(Stock);
}

bool KingsAudience::mayLift(Place at) const
{
    // The audience cards and the top card of the waste; foundation cards never move.
    const Role role = piles().role(at.pile);
    return (role == Role::Reserve || role == Role::Waste) && CardGame::mayLift(at);
}

bool KingsAudience::acceptsOnCard(const Lift& lift, int pile) const
{
    const int onto = piles().top(pile);
    if (isJackAndAce(lift.card, onto) || isKingAndQueen(lift.card, onto)) return true;
    return piles().role(pile) == Role::Foundation && buildsOnFoundation(lift.card, onto);
}

bool KingsAudience::acceptsOnPlace(const Lift& lift, int pile) const
{
    // An empty audience place is filled only from the waste.
    return piles().role(pile) == Role::Reserve && piles().isEmpty(pile) &&
           piles().role(lift.from.pile) == Role::Waste;
}

void KingsAudience::placeOnCard(const Lift& lift, int pile)
{
    const int onto = piles().top(pile);
    if (isJackAndAce(lift.card, onto)) {
        // The Ace goes under, the Jack on top: the suit's foundation is open.
        const bool aceDragged = valueOf(lift.card) == Ace;
        const int acePile = aceDragged ? lift.from.pile : pile;
        const int jackPile = aceDragged ? pile : lift.from.pile;
        const int suit = suitOf(lift.card);
        piles().moveTop(acePile, aceUnder(suit));
        piles().moveTop(jackPile, foundationOf(suit));
        return;
    }
    if (isKingAndQueen(lift.card, onto)) {
        piles().moveTop(lift.from.pile, Departed);
        piles().moveTop(pile, Departed);
        return;
    }
    CardGame::placeOnCard(lift, pile);
}

bool KingsAudience::isWon() const { return piles().total(Role::Foundation) == WinningCount; }
