/*
 * Installs deck arrangements and turns a window's state into flat lists of numbers, which a test
 * can compare before and after an action. The deck arranger and the first deal's delay are set for
 * the whole program, not for one window, so they outlast the test that set them until
 * finishGameTest puts them back.
 */
#include "harness.h"

#include "testsupport.h"

#include <algorithm>

#include "cardgame.h"
#include "deck.h"
#include "gamewindow.h"
#include "shared.h"
#include "table.h"

namespace testing {

void arrangeDeck(Layout places)
{
    // The pairs are captured by value, since the arranger runs at later deals, after this call has
    // returned.
    games::setDeckArranger([places](std::array<int, 53>& deck) {
        for (auto [position, card] : places) {
            const auto at = std::find(deck.begin() + 1, deck.end(), card);
            // A swap keeps every card in the deck once: with 1 to 52 in order, the pair (1, 5)
            // leaves 5 at position 1 and 1 at position 5. Pairs run in turn, so a later one can
            // move a card an earlier one placed.
            std::swap(deck[position], *at);
        }
    });
}

void prepareGameTests(int cardBack)
{
    isolateRuntimeFolder();
    app::setTexts();
    app::setCardBack(cardBack);
    frame::setFirstDealDelay(TestDealDelayMs);
}

void finishGameTest()
{
    games::setDeckArranger({});
    frame::setFirstDealDelay(TestDealDelayMs);
}

QPoint on(int card) { return QPoint(cardlib::GetCardX(card) + 30, cardlib::GetCardY(card) + 8); }

QPoint placeOf(int card) { return QPoint(cardlib::GetCardX(card), cardlib::GetCardY(card)); }

QString markAt(const frame::GameWindow& window, QPoint at)
{
    for (const cardlib::TableMark& m : window.table()->marks()) {
        if (m.pos == at)
            return QStringLiteral("%1 %2")
                .arg(m.kind == cardlib::TableMark::Back ? "back" : "mark")
                .arg(m.id);
    }
    return QStringLiteral("none");
}

QList<int> records()
{
    using namespace cardlib;
    QList<int> all;
    for (int card = 1; card <= CardCount; ++card)
        all << GetCardX(card) << GetCardY(card) << GetCardBlocked(card) << GetCardStatus(card);
    return all;
}

QList<int> model(const games::CardGame& game)
{
    const games::Piles& piles = game.piles();
    QList<int> all;
    for (int pile = 0; pile < piles.size(); ++pile) {
        // The count goes first to show where a pile ends: a pile of 3 and 4, then an empty one,
        // give 2, 3, 4, 0.
        all << piles.count(pile);
        for (int card : piles.cards(pile)) all << card;
    }
    return all;
}

QList<int> snapshot(const games::CardGame& game)
{
    return model(game) + records() + shownCards(game) + shownMarks(game);
}

QList<int> shownCards(const frame::GameWindow& window)
{
    QList<int> all;
    for (const cardlib::PlacedCard& p : window.table()->cards()) all << p.card << p.faceUp;
    return all;
}

QList<int> shownMarks(const frame::GameWindow& window)
{
    QList<int> all;
    for (const cardlib::TableMark& m : window.table()->marks())
        all << m.kind << m.id << m.pos.x() << m.pos.y();
    return all;
}

}  // namespace testing
