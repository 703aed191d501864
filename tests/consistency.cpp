/*
 * Compares four accounts of one game: the piles, the card library's records, the table's list of
 * cards and the rules in an oracle. checkConsistency first walks the piles to prove them sound,
 * then uses them as the reference for the library and the table, and ends with the game's own
 * order and any drag under way. The first mismatch ends the check and comes back as text, so later
 * steps may rely on what earlier ones proved.
 */
#include "consistency.h"

#include <algorithm>
#include <map>

#include "table.h"

namespace testing {

using namespace cardlib;
using games::NoPile;
using games::Place;

QString describe(int card)
{
    // Entry 0 serves a suit outside 1 to 4, so a bad card still gets a name instead of a read past
    // the array.
    static const char* const suits[] = {"?", "clubs", "diamonds", "hearts", "spades"};
    const int suit = GetCardSuit(card);
    return QStringLiteral("card %1 (%2 of %3)")
        .arg(card)
        .arg(GetCardValue(card))
        .arg(QLatin1String(suits[suit >= 1 && suit <= 4 ? suit : 0]));
}

QString checkConsistency(const games::CardGame& game, const Oracle& oracle)
{
    const games::Piles& piles = game.piles();
    const Table* table = game.table();

    // Every card in exactly one place, and its place says so.
    std::array<int, CardCount + 1> seen{};
    for (int pile = 0; pile < piles.size(); ++pile) {
        for (int depth = 1; depth <= piles.count(pile); ++depth) {
            const int card = piles.card(pile, depth);
            // The range is checked before the card indexes seen, which has slots 0 to CardCount.
            if (card < 1 || card > CardCount)
                return QStringLiteral("pile %1 holds %2 at depth %3")
                    .arg(pile)
                    .arg(card)
                    .arg(depth);
            if (++seen[card] > 1)
                return QStringLiteral("%1 lies in two places").arg(describe(card));
            if (piles.place(card) != Place{pile, depth})
                return QStringLiteral("%1 lies in pile %2 at depth %3 but its place says %4/%5")
                    .arg(describe(card))
                    .arg(pile)
                    .arg(depth)
                    .arg(piles.place(card).pile)
                    .arg(piles.place(card).depth);
        }
    }
    const int total = piles.total();
    // An undealt game ends here, before the oracle is consulted, since cardsInPlay counts a dealt
    // one.
    if (total == 0) {
        // Before the first deal.
        if (!table->cards().empty()) return QStringLiteral("cards on the table before the deal");
        return {};
    }
    if (total != oracle.cardsInPlay)
        return QStringLiteral("the piles hold %1 cards, not %2").arg(total).arg(oracle.cardsInPlay);
    // A game may play with fewer than CardCount cards, but those left out must then report NoPile.
    for (int card = 1; card <= CardCount; ++card) {
        if (seen[card] == 0 && piles.place(card).pile != NoPile)
            return QStringLiteral("%1 is in no pile but has a place").arg(describe(card));
    }

    // The card library and the table show the model, with the flags the rules give.
    std::map<int, int> tableIndex;
    // An index in the table's list doubles as stacking order: a card at 7 lies over one at 4. A
    // card listed twice keeps its last index here, and the count after the loops exposes it.
    for (int i = 0; i < int(table->cards().size()); ++i) tableIndex[table->cards()[i].card] = i;
    int onTable = 0;
    for (int pile = 0; pile < piles.size(); ++pile) {
        const bool shown = piles.declaration(pile).onTable;
        for (int depth = 1; depth <= piles.count(pile); ++depth) {
            const int card = piles.card(pile, depth);
            const Place at{pile, depth};
            const bool faceUp = !oracle.faceUp || oracle.faceUp(piles, at);
            if (piles.isFaceUp(card) != faceUp || (GetCardStatus(card) != 0) != faceUp)
                return QStringLiteral("%1 should be face %2")
                    .arg(describe(card), faceUp ? "up" : "down");
            // A card in a pile that is off the table must be blocked whatever the rules say. The
            // free rule is called without a test for empty, so an oracle must set it for a game
            // with shown piles.
            const bool free = shown && oracle.free(piles, at);
            if ((GetCardBlocked(card) == 0) != free)
                return QStringLiteral("%1 should be %2")
                    .arg(describe(card), free ? "free" : "blocked");
            const auto index = tableIndex.find(card);
            if (!shown) {
                if (index != tableIndex.end())
                    return QStringLiteral("%1 is on the table but its pile is not")
                        .arg(describe(card));
                continue;
            }
            ++onTable;
            if (index == tableIndex.end())
                return QStringLiteral("%1 is not on the table").arg(describe(card));
            if (table->cards()[index->second].faceUp != faceUp)
                return QStringLiteral("%1 is shown with the wrong face").arg(describe(card));
            const QPoint expected =
                oracle.position ? oracle.position(at) : piles.position(pile, depth);
            if (QPoint(GetCardX(card), GetCardY(card)) != expected)
                return QStringLiteral("%1 lies at %2,%3, not at its place %4,%5")
                    .arg(describe(card))
                    .arg(GetCardX(card))
                    .arg(GetCardY(card))
                    .arg(expected.x())
                    .arg(expected.y());
            // Upper cards cover lower ones.
            if (depth > 1 && tableIndex[piles.card(pile, depth - 1)] > index->second)
                return QStringLiteral("%1 lies under the card below it").arg(describe(card));
        }
    }
    // Every shown card was found above, so a different size means extra entries: a stray card or
    // one listed twice.
    if (int(table->cards().size()) != onTable)
        return QStringLiteral("%1 cards on the table, %2 in its piles")
            .arg(table->cards().size())
            .arg(onTable);

    if (oracle.order) {
        const QString broken = oracle.order(piles);
        if (!broken.isEmpty()) return broken;
    }

    // A drag carries a movable card and everything on it.
    const auto& dragged = game.input().draggedCards();
    if (!dragged.empty()) {
        const Place from = piles.place(dragged.front());
        if (from.pile == NoPile)
            return QStringLiteral("%1 is dragged from nowhere").arg(describe(dragged.front()));
        // The drag must reach the pile's top: three cards from depth 5 need a count of 7, since 5
        // + 3 - 1 = 7. This also keeps the depths read below inside the pile.
        if (from.depth + int(dragged.size()) - 1 != piles.count(from.pile))
            return QStringLiteral("a drag from %1 leaves cards on it")
                .arg(describe(dragged.front()));
        for (int i = 0; i < int(dragged.size()); ++i) {
            if (piles.card(from.pile, from.depth + i) != dragged[i])
                return QStringLiteral("the dragged cards are not the pile's");
        }
        // Only the lowest dragged card's place is put to the rule, which answers for the cards on
        // it too; without a rule this test is skipped.
        if (oracle.movable && !oracle.movable(piles, from))
            return QStringLiteral("%1 is dragged but may not move").arg(describe(dragged.front()));
    }
    return {};
}

}  // namespace testing
