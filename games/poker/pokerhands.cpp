/*
 * Finds the best poker hand in a line of two to five cards and gives its label text and points.
 * The search sorts a copy of the cards by value, flags every hand the line satisfies, and returns
 * the first flagged one in the order of the enum. That result then indexes the table of texts and
 * points, so enum and table must keep the same order.
 */
#include "pokerhands.h"

#include <QtGlobal>
#include <array>

#include "rules.h"

namespace poker {

namespace {

struct HandEntry {
    std::string_view text;
    int points;
};

// Indexed by Hand.
constexpr HandEntry Hands[] = {
    // Poker's hands as the labels beside the board name them, in a label 73 pixels wide.
    {QT_TRANSLATE_NOOP("Poker", "Royal Flush"), 100},
    {QT_TRANSLATE_NOOP("Poker", "Str. Flush"), 75},
    {QT_TRANSLATE_NOOP("Poker", "4 of a Kind"), 50},
    {QT_TRANSLATE_NOOP("Poker", "Full House"), 25},
    {QT_TRANSLATE_NOOP("Poker", "Flush"), 20},
    {QT_TRANSLATE_NOOP("Poker", "Straight"), 15},
    {QT_TRANSLATE_NOOP("Poker", "3 of a Kind"), 10},
    {QT_TRANSLATE_NOOP("Poker", "2 Pair"), 5},
    {QT_TRANSLATE_NOOP("Poker", "Pair"), 2},
    {"", 0},
};
// Catches a missing or extra entry but not two swapped ones, which would pair a hand with the
// wrong text and points.
static_assert(std::size(Hands) == std::size_t(Hand::None) + 1);

// None comes last in the enum, so its number is also the count of real hands.
constexpr int HandKinds = int(Hand::None);

}  // namespace

Hand bestHand(std::span<const int> cards)
{
    // Cards past the fifth are ignored, which keeps the indices inside the arrays below.
    const int n = int(std::min(cards.size(), std::size_t(MaxLineCards)));
    if (n < 2) return Hand::None;

    // Sorted by value, highest first; v[1] to v[n] and s[1] to s[n] as the positions 1 to n.
    std::array<int, MaxLineCards + 1> hand{};
    for (int i = 1; i <= n; ++i) hand[i] = cards[i - 1];
    // Sorting puts equal values side by side, so the tests below need to compare neighbours only.
    for (int i = 1; i <= n; ++i)
        for (int k = i; k <= n; ++k)
            if (games::valueOf(hand[k]) > games::valueOf(hand[i])) std::swap(hand[i], hand[k]);
    std::array<int, MaxLineCards + 1> v{}, s{};
    for (int i = 1; i <= n; ++i) {
        v[i] = games::valueOf(hand[i]);
        s[i] = games::suitOf(hand[i]);
    }

    // Hands overlap, and weaker ones stay flagged: values 9 9 9 4 4 flag Pair, TwoPair,
    // ThreeOfAKind and FullHouse, and FullHouse is returned.
    std::array<bool, HandKinds> found{};
    auto set = [&found](Hand h) { found[int(h)] = true; };
    switch (n) {
        case 2:
            if (v[1] == v[2]) set(Hand::Pair);
            break;
        case 3:
            if (v[1] == v[2] && v[2] == v[3]) set(Hand::ThreeOfAKind);
            if (v[1] == v[2] || v[2] == v[3]) set(Hand::Pair);
            break;
        case 4:
            if (v[1] == v[2] && v[2] == v[3] && v[3] == v[4]) set(Hand::FourOfAKind);
            if ((v[1] == v[2] && v[2] == v[3]) || (v[2] == v[3] && v[3] == v[4]))
                set(Hand::ThreeOfAKind);
            if (v[1] == v[2] || v[2] == v[3] || v[3] == v[4]) set(Hand::Pair);
            if (v[1] == v[2] && v[3] == v[4]) set(Hand::TwoPair);
            break;
        case 5: {
            if ((v[1] == v[2] && v[2] == v[3] && v[3] == v[4]) ||
                (v[2] == v[3] && v[3] == v[4] && v[4] == v[5]))
                set(Hand::FourOfAKind);
            if ((v[1] == v[2] && v[2] == v[3]) || (v[2] == v[3] && v[3] == v[4]) ||
                (v[3] == v[4] && v[4] == v[5]))
                set(Hand::ThreeOfAKind);
            if (v[1] == v[2] || v[2] == v[3] || v[3] == v[4] || v[4] == v[5]) set(Hand::Pair);
            // The odd card may sort last, in the middle or first: 9 9 4 4 2, 9 9 5 4 4 or 9 5 5 4
            // 4.
            if ((v[1] == v[2] && v[3] == v[4]) || (v[1] == v[2] && v[4] == v[5]) ||
                (v[2] == v[3] && v[4] == v[5]))
                set(Hand::TwoPair);
            if ((v[1] == v[2] && v[3] == v[4] && v[4] == v[5]) ||
                (v[4] == v[5] && v[1] == v[2] && v[2] == v[3]))
                set(Hand::FullHouse);
            // Tested for full lines only, so four cards of one suit count for nothing by
            // themselves.
            const bool flush = s[2] == s[1] && s[3] == s[1] && s[4] == s[1] && s[5] == s[1];
            if (flush) set(Hand::Flush);
            // Five values in a row, the Ace counting 1: Ace to Five is a straight.
            if (v[5] + 1 == v[4] && v[4] + 1 == v[3] && v[3] + 1 == v[2] && v[2] + 1 == v[1]) {
                set(Hand::Straight);
                if (flush) set(Hand::StraightFlush);
            }
            // Ten to Ace: the Ace counts high here only.
            if (v[5] == games::Ace && v[4] == 10 && v[3] == games::Jack && v[2] == games::Queen &&
                v[1] == games::King) {
                set(Hand::Straight);
                // The Ace sorts last here and 1 + 1 is not 10, so the run test above fails and
                // StraightFlush stays unflagged.
                if (flush) set(Hand::RoyalFlush);
            }
            break;
        }
        default: break;
    }
    for (int h = 0; h < HandKinds; ++h)
        if (found[h]) return Hand(h);
    return Hand::None;
}

// None is a valid index too, giving an empty text and 0 points.
std::string_view handText(Hand hand) { return Hands[int(hand)].text; }
int handPoints(Hand hand) { return Hands[int(hand)].points; }

}  // namespace poker
