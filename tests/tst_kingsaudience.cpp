#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <random>

#include "cardlib.h"
#include "changeback.h"
#include "consistency.h"
#include "deck.h"
#include "harness.h"
#include "kingsaudience.h"
#include "shared.h"
#include "table.h"
#include "testsupport.h"
#include "winner.h"

using namespace cardlib;
using testing::cardOf;
using testing::Clubs;
using testing::Diamonds;
using testing::Hearts;
using testing::Spades;

using testing::Layout;

// One mouse action: a click at `at` when `card` is 0; otherwise a drag of `card` released on
// the top strip of `target`, or at `at` when `target` is 0. `button` presses.
struct Step {
    int card = 0;
    int target = 0;
    QPoint at;
    Qt::MouseButton button = Qt::LeftButton;
};
using Steps = QList<Step>;
// Where cards lie after the action: card and pile.
using Lands = QList<QPair<int, int>>;

Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(Step)

namespace {

// The stock's press area, edges included.
const QRect StockArea(QPoint(240, 232), QPoint(311, 326));

using testing::DealWaitMs;
constexpr int GuidedSteps = 6000;

// Deck positions: Deck(p) goes to audience place p, Deck(17) to the waste, Deck(17 + i) is the
// i-th card the stock turns.
constexpr int WasteDealt = 17;
constexpr int turned(int i) { return WasteDealt + i; }
constexpr int StockSize = 35;

// The places, as the table's layout gives them in pixels.
const QPoint AudiencePixels[17] = {
    {},         {150, 2},   {240, 2},   {330, 2},   {420, 2},   {60, 22},
    {60, 122},  {60, 222},  {60, 322},  {150, 342}, {240, 342}, {330, 342},
    {420, 342}, {510, 322}, {510, 222}, {510, 122}, {510, 22},
};
QPoint foundationPixels(int suit) { return QPoint(60 + 90 * suit, 112); }
const QPoint WastePixels(330, 232);
const QPoint StockPixels(240, 232);
const QPoint StockMarkPixels(238, 230);
const QPoint StockPoint(270, 280);
QPoint inside(QPoint place) { return place + QPoint(35, 48); }

bool isAudience(int pile)
{
    return pile >= KingsAudience::FirstAudience && pile <= KingsAudience::LastAudience;
}
bool isFoundation(int pile)
{
    return pile >= KingsAudience::FirstFoundation && pile <= KingsAudience::LastFoundation;
}

// Where the cards of a pile lie on the table, or nothing for a pile kept off it.
std::optional<QPoint> pixelsOf(int pile)
{
    if (pile == KingsAudience::Waste) return WastePixels;
    if (isAudience(pile)) return AudiencePixels[pile];
    if (isFoundation(pile)) return foundationPixels(pile - 16);
    if (pile >= KingsAudience::FirstAceUnder && pile <= KingsAudience::LastAceUnder)
        return foundationPixels(pile - 20);
    return std::nullopt;
}

using testing::click;
using testing::drag;
using testing::markAt;
using testing::moveTo;
using testing::on;
using testing::placeOf;
using testing::press;
using testing::records;
using testing::release;

// The game's model, read through its const accessor.
const games::Piles& piles(const KingsAudience& w) { return w.piles(); }

int tableIndex(const KingsAudience& w, int card)
{
    const auto& cards = w.table()->cards();
    const auto it = std::find_if(cards.begin(), cards.end(),
                                 [card](const PlacedCard& p) { return p.card == card; });
    return it == cards.end() ? -1 : int(it - cards.begin());
}

// The position in the deck of a card.
int deckPosition(int card)
{
    for (int i = 1; i <= games::DeckSize; ++i)
        if (games::Deck[i] == card) return i;
    return 0;
}

// What King's Audience's rules say of every card, whatever the game's own code does.
QString check(const KingsAudience& w)
{
    testing::Oracle oracle;
    // Audience places, the foundations and the Aces under them, the waste.
    oracle.position = [](games::Place at) {
        if (at.pile >= 1 && at.pile <= 16) return AudiencePixels[at.pile];
        if (at.pile >= 17 && at.pile <= 24) return foundationPixels((at.pile - 17) % 4 + 1);
        return WastePixels;
    };
    // The top cards of the waste, the audience places and the foundations are free; the Aces
    // under the Jacks, the departed pairs and the stock are not.
    oracle.free = [](const games::Piles& p, games::Place at) {
        return at.pile <= KingsAudience::LastFoundation && at.depth == p.count(at.pile);
    };
    // Only the audience cards and the top of the waste may be dragged.
    oracle.movable = [](const games::Piles& p, games::Place at) {
        return at.pile <= KingsAudience::LastAudience && at.depth == p.count(at.pile);
    };
    oracle.order = [&w](const games::Piles& p) -> QString {
        for (int a = KingsAudience::FirstAudience; a <= KingsAudience::LastAudience; ++a)
            if (p.count(a) > 1) return QStringLiteral("audience place %1 holds two cards").arg(a);
        for (int suit = 1; suit <= 4; ++suit) {
            const int f = KingsAudience::FirstFoundation + suit - 1,
                      under = KingsAudience::FirstAceUnder + suit - 1;
            for (int d = 1; d <= p.count(f); ++d) {
                const int card = p.card(f, d);
                if (GetCardSuit(card) != suit || GetCardValue(card) != 12 - d)
                    return QStringLiteral("%1 at depth %2 of foundation %3")
                        .arg(testing::describe(card))
                        .arg(d)
                        .arg(f);
            }
            if (p.count(under) != (p.count(f) > 0 ? 1 : 0))
                return QStringLiteral("foundation %1 holds %2 cards over %3 Aces")
                    .arg(f)
                    .arg(p.count(f))
                    .arg(p.count(under));
            if (p.count(under) == 1) {
                const int ace = p.card(under, 1);
                if (GetCardValue(ace) != 1 || GetCardSuit(ace) != suit)
                    return QStringLiteral("%1 lies under foundation %2")
                        .arg(testing::describe(ace))
                        .arg(f);
                if (tableIndex(w, ace) > tableIndex(w, p.card(f, 1)))
                    return QStringLiteral("%1 lies over its Jack").arg(testing::describe(ace));
            }
        }
        const int departed = p.count(KingsAudience::Departed);
        if (departed % 2 != 0) return QStringLiteral("an odd number of departed cards");
        for (int d = 1; d < departed; d += 2) {
            const int a = p.card(KingsAudience::Departed, d),
                      b = p.card(KingsAudience::Departed, d + 1);
            const int va = GetCardValue(a), vb = GetCardValue(b);
            if (GetCardSuit(a) != GetCardSuit(b) || std::min(va, vb) != 12 ||
                std::max(va, vb) != 13)
                return QStringLiteral("%1 and %2 left the table together")
                    .arg(testing::describe(a), testing::describe(b));
        }
        // The stock is the deck's end, the next card on top; the waste in the order turned.
        const int stock = p.count(KingsAudience::Stock);
        for (int d = 1; d <= stock; ++d)
            if (p.card(KingsAudience::Stock, d) != games::Deck[53 - d])
                return QStringLiteral("the stock is not the rest of the deck at depth %1").arg(d);
        int last = WasteDealt - 1;
        for (int card : p.cards(KingsAudience::Waste)) {
            const int position = deckPosition(card);
            if (position <= last || position > games::DeckSize - stock)
                return QStringLiteral("%1 lies out of order on the waste")
                    .arg(testing::describe(card));
            last = position;
        }
        // The stock's back shows while it holds cards.
        const bool back = markAt(w, StockPixels).startsWith(QLatin1String("back"));
        if (back != (stock > 0))
            return QStringLiteral("the stock's back is %1 with %2 cards in it")
                .arg(back ? "shown" : "not shown")
                .arg(stock);
        return {};
    };
    return testing::checkConsistency(w, oracle);
}

using testing::snapshot;

// A shown King window with a deal from the arranged deck.
using Game = testing::Dealt<KingsAudience>;

// Runs one step; returns whether a press lifted the card.
bool perform(KingsAudience& w, const Step& step)
{
    if (step.card == 0) {
        press(w, step.at, step.button);
        release(w, step.at, step.button);
        return false;
    }
    const QPoint from = on(step.card);
    const QPoint to = step.target != 0 ? on(step.target) : step.at;
    press(w, from, step.button);
    moveTo(w, (from + to) / 2);
    moveTo(w, to);
    const bool lifted = !w.input().draggedCards().empty();
    release(w, to, step.button);
    return lifted;
}

Step dragOn(int card, int target) { return {card, target, {}}; }
Step dragTo(int card, QPoint at) { return {card, 0, at}; }
Step clickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) { return {0, 0, at, button}; }

}  // namespace

class TestKingsAudience : public testing::GameTest {
    Q_OBJECT

public:
    TestKingsAudience() : GameTest(1) {}

private slots:
    // Every press and release area, from the rules: first and last pixels inside on every
    // side, and the first outside.
    void placeEdges_data()
    {
        testing::addPlaceEdgeColumns();
        for (int p = 1; p <= 16; ++p) {
            const QPoint at = AudiencePixels[p];
            QTest::newRow(qPrintable(QStringLiteral("audience %1").arg(p)))
                << p << QRect(at, at + QPoint(71, 94));
        }
        QTest::newRow("stock") << 26 << StockArea;
    }

    // A click at the stock place's first and last pixels inside turns it; one pixel outside
    // does not.
    void stockPlaceEdges()
    {
        testing::Dealt<KingsAudience> game;
        QCOMPARE(testing::stockEdgeClicks(game.window, 26, StockArea), QString());
    }

    void placeEdges() { testing::verifyPlaceEdges<KingsAudience>(); }

    // The first deal comes from Timer1 after its default second: Deck(1) to Deck(16) on the
    // audience places in pile order, Deck(17) on the waste, 35 cards in the stock.
    void firstDealAfterOneSecond()
    {
        testing::arrangeDeck({});     // Deck(i) = i
        frame::setFirstDealDelay(0);  // the default second
        KingsAudience w;
        w.load();
        w.show();
        QCOMPARE(w.dealTimer()->interval(), 1000);
        QCOMPARE(w.caption(), QString("King's Audience Solitaire"));
        QCOMPARE(w.tableWidget()->size(), QSize(639, 441));
        QVERIFY(w.table()->cards().empty());
        for (int p = 1; p <= 16; ++p)
            QCOMPARE(markAt(w, AudiencePixels[p] - QPoint(2, 2)), QString("mark 3"));
        for (int suit = 1; suit <= 4; ++suit)
            QCOMPARE(markAt(w, foundationPixels(suit)), QString("mark 3"));
        QCOMPARE(markAt(w, QPoint(328, 230)), QString("mark 3"));
        QCOMPARE(markAt(w, StockMarkPixels), QString("mark 1"));
        // Nothing dealt yet: no stock to show, and a press there turns nothing.
        QCOMPARE(markAt(w, StockPixels), QString("none"));
        click(w, StockPoint);
        QVERIFY(w.table()->cards().empty());
        QCOMPARE(check(w), QString());

        QTRY_VERIFY_WITH_TIMEOUT(!w.table()->cards().empty(), DealWaitMs);
        QCOMPARE(w.dealTimer()->isActive(), false);
        QCOMPARE(int(w.table()->cards().size()), 17);
        for (int p = 1; p <= 16; ++p) {
            QCOMPARE(piles(w).count(p), 1);
            QCOMPARE(piles(w).card(p, 1), p);
            QCOMPARE(placeOf(p), AudiencePixels[p]);
            QCOMPARE(GetCardBlocked(p), 0);
            QCOMPARE(GetCardStatus(p), -1);
        }
        QCOMPARE(piles(w).cards(KingsAudience::Waste), std::vector<int>{17});
        QCOMPARE(placeOf(17), WastePixels);
        QCOMPARE(piles(w).count(KingsAudience::Stock), StockSize);
        for (int card = 18; card <= 52; ++card) {
            QVERIFY(!w.table()->holds(card));
            QCOMPARE(GetCardBlocked(card), 1);
        }
        QCOMPARE(markAt(w, StockPixels), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(w), QString());
    }

    // Every rule of play: an arranged deal, some moves to set the position, one mouse action at
    // the table's pixel places, and where the cards are afterwards (or nothing changed).
    void rules_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<Steps>("prep");
        QTest::addColumn<Step>("action");
        QTest::addColumn<bool>("lifts");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<Lands>("lands");

        const int F = KingsAudience::FirstFoundation - 1, U = KingsAudience::FirstAceUnder - 1;
        const int gone = KingsAudience::Departed;
        const int jH = cardOf(11, Hearts), aH = cardOf(1, Hearts), tH = cardOf(10, Hearts);
        const int nH = cardOf(9, Hearts), eH = cardOf(8, Hearts), sH = cardOf(7, Hearts);
        const int xH = cardOf(6, Hearts), sS = cardOf(7, Spades);
        const int jC = cardOf(11, Clubs), aC = cardOf(1, Clubs), aS = cardOf(1, Spades);
        const int jS = cardOf(11, Spades), jD = cardOf(11, Diamonds), aD = cardOf(1, Diamonds);
        const int kD = cardOf(13, Diamonds), qD = cardOf(12, Diamonds), qH = cardOf(12, Hearts);
        const int kS = cardOf(13, Spades), qS = cardOf(12, Spades), kC = cardOf(13, Clubs);
        const int qC = cardOf(12, Clubs), fiveC = cardOf(5, Clubs), fourD = cardOf(4, Diamonds);

        // Jack and Ace of one suit open its foundation: the Ace under, the Jack on top.
        QTest::newRow("Jack on the Ace of its suit")
            << Layout{{1, jH}, {2, aH}} << Steps{} << dragOn(jH, aH) << true << true
            << Lands{{jH, F + Hearts}, {aH, U + Hearts}};
        QTest::newRow("Ace on the Jack of its suit")
            << Layout{{1, aC}, {6, jC}} << Steps{} << dragOn(aC, jC) << true << true
            << Lands{{jC, F + Clubs}, {aC, U + Clubs}};
        QTest::newRow("Jack from the waste on the Ace of its suit")
            << Layout{{WasteDealt, jS}, {12, aS}} << Steps{} << dragOn(jS, aS) << true << true
            << Lands{{jS, F + Spades}, {aS, U + Spades}};
        QTest::newRow("Ace from the waste on its Jack frees the waste card under it")
            << Layout{{WasteDealt, fiveC}, {turned(1), aD}, {3, jD}} << Steps{clickAt(StockPoint)}
            << dragOn(aD, jD) << true << true
            << Lands{{jD, F + Diamonds}, {aD, U + Diamonds}, {fiveC, KingsAudience::Waste}};
        QTest::newRow("Jack on an Ace of another suit")
            << Layout{{1, jH}, {2, aS}} << Steps{} << dragOn(jH, aS) << true << false << Lands{};
        QTest::newRow("Ace on a Jack of another suit")
            << Layout{{1, aC}, {2, jD}} << Steps{} << dragOn(aC, jD) << true << false << Lands{};
        QTest::newRow("Jack on a Jack")
            << Layout{{1, jH}, {2, jS}} << Steps{} << dragOn(jH, jS) << true << false << Lands{};
        QTest::newRow("Ace on an Ace")
            << Layout{{1, aH}, {2, aS}} << Steps{} << dragOn(aH, aS) << true << false << Lands{};

        // King and Queen of one suit leave the table.
        QTest::newRow("King on the Queen of its suit")
            << Layout{{9, kD}, {10, qD}} << Steps{} << dragOn(kD, qD) << true << true
            << Lands{{kD, gone}, {qD, gone}};
        QTest::newRow("Queen on the King of its suit")
            << Layout{{13, qS}, {5, kS}} << Steps{} << dragOn(qS, kS) << true << true
            << Lands{{kS, gone}, {qS, gone}};
        QTest::newRow("Queen from the waste on the King of its suit")
            << Layout{{WasteDealt, qC}, {16, kC}} << Steps{} << dragOn(qC, kC) << true << true
            << Lands{{kC, gone}, {qC, gone}};
        QTest::newRow("King on the Queen of its suit on the waste, which frees the card under it")
            << Layout{{WasteDealt, fiveC}, {turned(1), qS}, {7, kS}} << Steps{clickAt(StockPoint)}
            << dragOn(kS, qS) << true << true
            << Lands{{kS, gone}, {qS, gone}, {fiveC, KingsAudience::Waste}};
        QTest::newRow("King on a Queen of another suit")
            << Layout{{9, kD}, {10, qH}} << Steps{} << dragOn(kD, qH) << true << false << Lands{};
        QTest::newRow("King on a King")
            << Layout{{9, kD}, {10, kS}} << Steps{} << dragOn(kD, kS) << true << false << Lands{};
        QTest::newRow("Queen on the Jack of its suit")
            << Layout{{1, qH}, {2, jH}} << Steps{} << dragOn(qH, jH) << true << false << Lands{};

        // A foundation builds down in its suit from the Jack.
        const Layout hearts{{1, jH}, {2, aH}, {3, tH}, {4, nH}, {5, eH}, {6, sH}, {7, xH}, {8, sS}};
        const Steps toEight{dragOn(jH, aH), dragOn(tH, jH), dragOn(nH, tH), dragOn(eH, nH)};
        QTest::newRow("Ten on its Jack on the foundation")
            << hearts << Steps{dragOn(jH, aH)} << dragOn(tH, jH) << true << true
            << Lands{{tH, F + Hearts}, {jH, F + Hearts}};
        QTest::newRow("Ten from the waste on its Jack on the foundation")
            << Layout{{1, jH}, {2, aH}, {WasteDealt, tH}} << Steps{dragOn(jH, aH)} << dragOn(tH, jH)
            << true << true << Lands{{tH, F + Hearts}};
        QTest::newRow("Seven of Hearts on the Eight of Hearts")
            << hearts << toEight << dragOn(sH, eH) << true << true << Lands{{sH, F + Hearts}};
        QTest::newRow("Six of Hearts on the Eight of Hearts")
            << hearts << toEight << dragOn(xH, eH) << true << false << Lands{};
        QTest::newRow("Seven of Spades on the Eight of Hearts")
            << hearts << toEight << dragOn(sS, eH) << true << false << Lands{};
        QTest::newRow("Nine on its Jack on the foundation")
            << hearts << Steps{dragOn(jH, aH)} << dragOn(nH, jH) << true << false << Lands{};
        QTest::newRow("Ten on its Jack on an audience place")
            << hearts << Steps{} << dragOn(tH, jH) << true << false << Lands{};
        QTest::newRow("Jack on an empty foundation place")
            << hearts << Steps{} << dragTo(jH, inside(foundationPixels(Hearts))) << true << false
            << Lands{};
        QTest::newRow("Ace on an empty foundation place")
            << hearts << Steps{} << dragTo(aH, inside(foundationPixels(Hearts))) << true << false
            << Lands{};
        QTest::newRow("a foundation card is not lifted")
            << Layout{{1, jH}, {2, aH}, {9, kD}, {10, qD}} << Steps{dragOn(jH, aH), dragOn(kD, qD)}
            << dragTo(jH, inside(AudiencePixels[9])) << false << false << Lands{};

        // An empty audience place is filled from the waste, over its card place, ends included.
        const Layout emptied{{9, kD}, {10, qD}, {1, fiveC}, {WasteDealt, fourD}};
        const Steps empty9and10{dragOn(kD, qD)};
        const QPoint nine = AudiencePixels[9];
        QTest::newRow("the waste's card fills an empty audience place")
            << emptied << empty9and10 << dragTo(fourD, inside(nine)) << true << true
            << Lands{{fourD, 9}};
        QTest::newRow("at the place's top left corner")
            << emptied << empty9and10 << dragTo(fourD, nine) << true << true << Lands{{fourD, 9}};
        QTest::newRow("at the place's bottom right corner")
            << emptied << empty9and10 << dragTo(fourD, nine + QPoint(71, 94)) << true << true
            << Lands{{fourD, 9}};
        QTest::newRow("just right of the place")
            << emptied << empty9and10 << dragTo(fourD, nine + QPoint(72, 50)) << true << false
            << Lands{};
        QTest::newRow("just below the place")
            << emptied << empty9and10 << dragTo(fourD, nine + QPoint(30, 95)) << true << false
            << Lands{};
        QTest::newRow("just left of the place")
            << emptied << empty9and10 << dragTo(fourD, nine + QPoint(-1, 50)) << true << false
            << Lands{};
        QTest::newRow("the second emptied place")
            << emptied << empty9and10 << dragTo(fourD, inside(AudiencePixels[10])) << true << true
            << Lands{{fourD, 10}};
        QTest::newRow("an audience card to an empty audience place")
            << emptied << empty9and10 << dragTo(fiveC, inside(nine)) << true << false << Lands{};
        QTest::newRow("the waste's card over an occupied audience place")
            << emptied << empty9and10 << dragTo(fourD, inside(AudiencePixels[1])) << true << false
            << Lands{};
        QTest::newRow("the waste's card over the bare table")
            << emptied << empty9and10 << dragTo(fourD, QPoint(460, 260)) << true << false
            << Lands{};
        QTest::newRow("the waste's card over the stock")
            << emptied << empty9and10 << dragTo(fourD, StockPoint) << true << false << Lands{};
        QTest::newRow("the waste's card over an empty foundation place")
            << emptied << empty9and10 << dragTo(fourD, inside(foundationPixels(Diamonds))) << true
            << false << Lands{};
        QTest::newRow("an audience card on a card of another suit")
            << emptied << Steps{} << dragOn(fiveC, fourD) << true << false << Lands{};

        // The stock turns one card onto the waste when its card place is pressed.
        const int firstTurned = cardOf(9, Clubs);
        const Layout stock{{turned(1), firstTurned}};
        auto turnsAt = [&](const char* name, QPoint at, bool turns) {
            QTest::newRow(name) << stock << Steps{} << clickAt(at) << false << turns
                                << (turns ? Lands{{firstTurned, KingsAudience::Waste}} : Lands{});
        };
        turnsAt("stock pressed inside", StockPoint, true);
        turnsAt("stock pressed at its top left", QPoint(240, 232), true);
        turnsAt("stock pressed at its bottom right", QPoint(311, 326), true);
        turnsAt("left of the stock", QPoint(239, 280), false);
        turnsAt("right of the stock", QPoint(312, 280), false);
        turnsAt("above the stock", QPoint(270, 231), false);
        turnsAt("below the stock", QPoint(270, 327), false);
        QTest::newRow("stock pressed with the right button")
            << stock << Steps{} << clickAt(StockPoint, Qt::RightButton) << false << false
            << Lands{};
        QTest::newRow("a right press lifts no card")
            << Layout{{9, kD}, {10, qD}} << Steps{} << Step{kD, qD, {}, Qt::RightButton} << false
            << false << Lands{};
        QTest::newRow("the stock turns onto an emptied waste")
            << Layout{{WasteDealt, jS}, {12, aS}, {turned(1), fourD}} << Steps{dragOn(jS, aS)}
            << clickAt(StockPoint) << false << true << Lands{{fourD, KingsAudience::Waste}};
        Steps allTurned;
        for (int i = 0; i < StockSize; ++i) allTurned << clickAt(StockPoint);
        QTest::newRow("a used-up stock turns nothing, there is no redeal")
            << Layout{} << allTurned << clickAt(StockPoint) << false << false << Lands{};
        QTest::newRow("the waste's card over the used-up stock")
            << Layout{{52, fourD}} << allTurned << dragTo(fourD, StockPoint) << true << false
            << Lands{};
    }

    void rules()
    {
        QFETCH(Layout, layout);
        QFETCH(Steps, prep);
        QFETCH(Step, action);
        QFETCH(bool, lifts);
        QFETCH(bool, accepted);
        QFETCH(Lands, lands);
        Game game(layout);
        KingsAudience& w = game.window;
        for (const Step& step : prep) {
            perform(w, step);
            QCOMPARE(check(w), QString());
        }
        const QList<int> before = snapshot(w);
        const int waste = piles(w).count(KingsAudience::Waste);
        const QPoint home = action.card ? placeOf(action.card) : QPoint();
        QCOMPARE(perform(w, action), lifts);
        QCOMPARE(check(w), QString());
        if (!accepted) {
            // Flown back, or never lifted: nothing changed.
            if (action.card) QCOMPARE(placeOf(action.card), home);
            QCOMPARE(snapshot(w), before);
            return;
        }
        QVERIFY(snapshot(w) != before);
        for (const auto& [card, pile] : lands) {
            QCOMPARE(piles(w).pileOf(card), pile);
            const std::optional<QPoint> at = pixelsOf(pile);
            QCOMPARE(w.table()->holds(card), at.has_value());
            if (at) QCOMPARE(placeOf(card), *at);
            // Only the top card of a pile on the table is free.
            const bool top =
                piles(w).top(pile) == card && at && pile < KingsAudience::FirstAceUnder;
            QCOMPARE(GetCardBlocked(card), top ? 0 : 1);
        }
        for (int suit = 1; suit <= 4; ++suit) {
            const int f = KingsAudience::FirstFoundation + suit - 1;
            if (piles(w).isEmpty(f)) continue;
            // The foundation's top card shows, with its Ace under the Jack.
            QCOMPARE(w.table()->cardAt(inside(foundationPixels(suit))), piles(w).top(f));
            const int ace = cardOf(1, suit);
            QVERIFY(tableIndex(w, ace) < tableIndex(w, piles(w).card(f, 1)));
        }
        if (action.card == 0) {
            // A turned card lies on top of the waste, the one under it blocked.
            QCOMPARE(piles(w).count(KingsAudience::Waste), waste + 1);
        }
    }

    // A release of any button ends a left drag, at that point.
    void rightReleaseEndsTheDrag()
    {
        const int kD = cardOf(13, Diamonds), qD = cardOf(12, Diamonds);
        Game game({{9, kD}, {10, qD}});
        KingsAudience& w = game.window;
        press(w, on(kD));
        moveTo(w, on(qD));
        testing::sendToWindowAt(w, QEvent::MouseButtonRelease, on(qD), Qt::RightButton,
                                Qt::LeftButton);
        QVERIFY(w.input().draggedCards().empty());
        QCOMPARE(piles(w).pileOf(kD), int(KingsAudience::Departed));
        QCOMPARE(piles(w).pileOf(qD), int(KingsAudience::Departed));
        QVERIFY(!w.table()->holds(kD) && !w.table()->holds(qD));
        QCOMPARE(markAt(w, AudiencePixels[9] - QPoint(2, 2)), QString("mark 3"));
        QCOMPARE(check(w), QString());
        // The left release that follows ends nothing.
        const QList<int> after = snapshot(w);
        release(w, inside(AudiencePixels[9]));
        QCOMPARE(snapshot(w), after);
    }

    // The stock is gone through once: each card turned lies on the last, and the used-up mark
    // takes the back's place; a repaint draws it at its own place.
    void stockUsedUp()
    {
        Game game;
        KingsAudience& w = game.window;
        for (int i = 1; i <= StockSize; ++i) {
            QCOMPARE(markAt(w, StockPixels), QString("back %1").arg(app::cardBack()));
            click(w, StockPoint);
            const int card = games::Deck[turned(i)];
            QCOMPARE(piles(w).top(KingsAudience::Waste), card);
            QCOMPARE(w.table()->cardAt(inside(WastePixels)), card);
            QCOMPARE(GetCardBlocked(card), 0);
            QCOMPARE(GetCardBlocked(games::Deck[turned(i - 1)]), 1);
        }
        QCOMPARE(piles(w).count(KingsAudience::Waste), 36);
        // The back is gone at once, the used-up mark at its place as every repaint draws it.
        QCOMPARE(markAt(w, StockPixels), QString("none"));
        QCOMPARE(markAt(w, StockMarkPixels), QString("mark 1"));
        QCOMPARE(check(w), QString());
        const QList<int> turnedAll = snapshot(w);
        w.resize(w.size() + QSize(10, 10));
        QTRY_VERIFY(w.tableWidget()->width() > 639);
        QCOMPARE(markAt(w, StockPixels), QString("none"));
        QCOMPARE(markAt(w, StockMarkPixels), QString("mark 1"));
        QCOMPARE(w.table()->cardAt(inside(WastePixels)), games::Deck[52]);
        QCOMPARE(snapshot(w), turnedAll);
        QCOMPARE(check(w), QString());
    }

    // A repaint in the middle of a game, here after the card backs change, shows every
    // foundation's top card, every audience card, the marks of the empty places and the waste.
    void repaintMidGame()
    {
        const int jH = cardOf(11, Hearts), aH = cardOf(1, Hearts), tH = cardOf(10, Hearts);
        const int kD = cardOf(13, Diamonds), qD = cardOf(12, Diamonds);
        Game game({{1, jH}, {2, aH}, {3, tH}, {14, kD}, {WasteDealt, qD}});
        KingsAudience& w = game.window;
        drag(w, on(jH), on(aH));
        drag(w, on(tH), on(jH));
        drag(w, on(qD), on(kD));
        click(w, StockPoint);
        click(w, StockPoint);
        QCOMPARE(check(w), QString());

        const int chosen = app::cardBack() % BackDesigns + 1;
        testing::answerWhenShown<frame::ChangeBack>([chosen](frame::ChangeBack* c) {
            QTest::mousePress(c->tableWidget(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(75 * chosen - 65 + 30, 50));
        });
        QList<int> model;
        for (int pile = 0; pile < piles(w).size(); ++pile)
            for (int card : piles(w).cards(pile)) model << pile << card;
        const QList<int> before = model + records();
        w.cardBacksCommand();
        QCOMPARE(app::cardBack(), chosen);
        QList<int> after;
        for (int pile = 0; pile < piles(w).size(); ++pile)
            for (int card : piles(w).cards(pile)) after << pile << card;
        QCOMPARE(after + records(), before);

        QCOMPARE(w.table()->cardAt(inside(foundationPixels(Hearts))), tH);
        QVERIFY(tableIndex(w, aH) < tableIndex(w, jH) && tableIndex(w, jH) < tableIndex(w, tH));
        for (int p = 1; p <= 16; ++p) {
            QCOMPARE(markAt(w, AudiencePixels[p] - QPoint(2, 2)), QString("mark 3"));
            QCOMPARE(w.table()->cardAt(inside(AudiencePixels[p])), piles(w).top(p));
        }
        QCOMPARE(piles(w).top(1), 0);
        QCOMPARE(piles(w).top(14), 0);
        for (int suit : {Clubs, Diamonds, Spades})
            QCOMPARE(markAt(w, foundationPixels(suit)), QString("mark 3"));
        QCOMPARE(w.table()->cardAt(inside(WastePixels)), games::Deck[turned(2)]);
        QCOMPARE(markAt(w, StockPixels), QString("back %1").arg(chosen));
        QCOMPARE(int(w.table()->cards().size()), 16 - 4 + 3 + 2);
        QCOMPARE(check(w), QString());
    }

    // New Game takes every card of the last game off the table, the Aces under the Jacks too,
    // even when the new deal leaves them in the stock.
    void newGameClearsTheTable_data()
    {
        QTest::addColumn<bool>("duringDrag");
        QTest::newRow("New Game") << false;
        QTest::newRow("New Game with a card in the middle of a drag") << true;
    }

    void newGameClearsTheTable()
    {
        QFETCH(bool, duringDrag);
        const int jH = cardOf(11, Hearts), aH = cardOf(1, Hearts);
        const int kD = cardOf(13, Diamonds), qD = cardOf(12, Diamonds);
        Game game({{1, jH}, {2, aH}, {9, kD}, {10, qD}});
        KingsAudience& w = game.window;
        drag(w, on(jH), on(aH));
        drag(w, on(kD), on(qD));
        for (int i = 0; i < 5; ++i) click(w, StockPoint);
        QCOMPARE(piles(w).count(KingsAudience::FirstFoundation + Hearts - 1), 1);
        QVERIFY(w.table()->holds(aH));

        // The next deal keeps the Ace and the Jack deep in the stock.
        testing::arrangeDeck({{40, aH}, {41, jH}, {42, kD}});
        if (duringDrag) {
            press(w, on(games::Deck[3]));
            moveTo(w, QPoint(300, 300));
            QVERIFY(!w.input().draggedCards().empty());
        }
        w.newGameCommand();
        QVERIFY(w.input().draggedCards().empty());
        QCOMPARE(int(w.table()->cards().size()), 17);
        for (int card : {aH, jH, kD, qD}) {
            QVERIFY(!w.table()->holds(card));
            QCOMPARE(GetCardBlocked(card), 1);
        }
        QCOMPARE(piles(w).pileOf(aH), int(KingsAudience::Stock));
        QCOMPARE(w.table()->cardAt(inside(foundationPixels(Hearts))), 0);
        for (int suit = 1; suit <= 4; ++suit)
            QCOMPARE(markAt(w, foundationPixels(suit)), QString("mark 3"));
        for (int p = 1; p <= 16; ++p) QCOMPARE(piles(w).count(p), 1);
        QCOMPARE(piles(w).count(KingsAudience::Departed), 0);
        QCOMPARE(piles(w).count(KingsAudience::Waste), 1);
        QCOMPARE(piles(w).count(KingsAudience::Stock), StockSize);
        QCOMPARE(markAt(w, StockPixels), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(w), QString());
    }

    // One arranged deal played to the end, by mouse and by keys: the Jacks on the Aces, the Queens
    // on the Kings, then every card from Ten to Two turned from the stock and laid on its
    // foundation, some through an empty audience place. The last Two brings up the winner dialog.
    void playedToTheWin_data()
    {
        QTest::addColumn<bool>("newGame");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("then New Game, by mouse") << true << false;
        QTest::newRow("then New Game, by keys") << true << true;
        QTest::newRow("then Quit, by mouse") << false << false;
        QTest::newRow("then Quit, by keys") << false << true;
    }

    void playedToTheWin()
    {
        QFETCH(bool, byKeys);
        // By keys, every click, drag and double-click below is played from the keyboard.
        testing::ByKeys keys(byKeys);
        QFETCH(bool, newGame);
        Layout layout;
        for (int suit = 1; suit <= 4; ++suit) {
            layout.push_back({suit, cardOf(11, suit)});       // the top row: the Jacks
            layout.push_back({4 + suit, cardOf(1, suit)});    // the left side: the Aces
            layout.push_back({8 + suit, cardOf(13, suit)});   // the bottom row: the Kings
            layout.push_back({12 + suit, cardOf(12, suit)});  // the right side: the Queens
        }
        QList<int> rest;  // Ten to Two, suit by suit within each value
        for (int v = 10; v >= 2; --v)
            for (int suit = 1; suit <= 4; ++suit) rest << cardOf(v, suit);
        for (int i = 0; i < rest.size(); ++i) layout.push_back({WasteDealt + i, rest[i]});
        Game game(layout);
        KingsAudience& w = game.window;

        for (int suit = 1; suit <= 4; ++suit) {
            // Alternately the Jack on the Ace and the Ace on the Jack.
            const int jack = cardOf(11, suit), ace = cardOf(1, suit);
            if (suit % 2)
                drag(w, on(jack), on(ace));
            else
                drag(w, on(ace), on(jack));
            const int king = cardOf(13, suit), queen = cardOf(12, suit);
            if (suit % 2)
                drag(w, on(queen), on(king));
            else
                drag(w, on(king), on(queen));
            QCOMPARE(check(w), QString());
        }
        QCOMPARE(piles(w).total(games::Role::Foundation), 4);
        QCOMPARE(piles(w).count(KingsAudience::Departed), 8);

        int winners = 0;
        QString caption;
        testing::answerWhenShown<frame::Winner>([&](frame::Winner* winner) {
            ++winners;
            caption = winner->windowTitle();
            winner->findChild<QPushButton*>(QString::fromLatin1(newGame ? "Command1" : "Command2"))
                ->click();
        });
        for (int i = 0; i < rest.size(); ++i) {
            const int card = rest[i];
            if (i > 0) click(w, StockPoint);
            QCOMPARE(piles(w).top(KingsAudience::Waste), card);
            const int foundationTop =
                piles(w).top(KingsAudience::FirstFoundation + GetCardSuit(card) - 1);
            if (GetCardValue(card) == 10 || GetCardValue(card) == 6) {
                // Through the audience place of the same number.
                const int place = 1 + i % 16;
                drag(w, WastePixels + QPoint(30, 8), inside(AudiencePixels[place]));
                QCOMPARE(piles(w).pileOf(card), place);
            }
            drag(w, on(card), on(foundationTop));
            if (i + 1 == rest.size()) break;
            QCOMPARE(piles(w).pileOf(card), KingsAudience::FirstFoundation + GetCardSuit(card) - 1);
            QCOMPARE(winners, 0);
            QCOMPARE(check(w), QString());
        }
        QCOMPARE(winners, 1);
        QCOMPARE(caption, QString("King's Audience Solitaire"));
        if (!newGame) {
            QVERIFY(!w.isVisible());
            return;
        }
        // The same arranged deck dealt again in the same window, nothing of the won game left.
        QVERIFY(w.isVisible());
        QCOMPARE(int(w.table()->cards().size()), 17);
        QCOMPARE(piles(w).total(games::Role::Foundation), 0);
        QCOMPARE(piles(w).top(1), cardOf(11, Clubs));
        QCOMPARE(piles(w).top(KingsAudience::Waste), cardOf(10, Clubs));
        for (int suit = 1; suit <= 4; ++suit)
            QCOMPARE(w.table()->cardAt(inside(foundationPixels(suit))), 0);
        QCOMPARE(check(w), QString());
    }

    // Random play aimed at the cards, so that pairs form and foundations grow; with Card Backs
    // and New Game now and then. The rules' invariants hold after every event.
    void guidedPlay_data() { testing::addSeedRows({11u, 404u, 9001u, 65537u, 123456u}); }

    void guidedPlay()
    {
        QFETCH(quint64, seed);
        testing::Guided<KingsAudience> guide(seed, check);
        KingsAudience& w = guide.window;

        int pairs = 0, built = 0, filled = 0;
        for (guide.step = 1; guide.step <= GuidedSteps && guide.ok(); ++guide.step) {
            const int action = guide.pick(0, 999);
            QString what;
            if (action < 700) {
                // A free card dragged onto another free card, or over an audience place.
                std::vector<int> free;
                for (const PlacedCard& p : w.table()->cards())
                    if (GetCardBlocked(p.card) == 0) free.push_back(p.card);
                if (free.size() < 2) continue;
                const int card = free[guide.pick(0, int(free.size()) - 1)];
                const int pile = piles(w).pileOf(card);
                const QPoint to = guide.pick(0, 2)
                                      ? guide.strip(free[guide.pick(0, int(free.size()) - 1)])
                                      : inside(AudiencePixels[guide.pick(1, 16)]);
                const int departed = piles(w).count(KingsAudience::Departed);
                const int home = piles(w).total(games::Role::Foundation);
                what = QStringLiteral("drag %1").arg(testing::describe(card));
                drag(w, guide.strip(card), to);
                if (piles(w).count(KingsAudience::Departed) > departed) ++pairs;
                if (piles(w).total(games::Role::Foundation) > home) ++built;
                if (pile == KingsAudience::Waste && isAudience(piles(w).pileOf(card))) ++filled;
            } else if (action < 950) {
                what = QStringLiteral("stock");
                click(w, StockPoint);
            } else if (action < 995) {
                what = QStringLiteral("click");
                click(w, QPoint(guide.pick(0, 638), guide.pick(0, 440)));
            } else if (action < 998) {
                what = QStringLiteral("Card Backs");
                w.cardBacksCommand();
            } else {
                what = QStringLiteral("New Game");
                w.newGameCommand();
            }
            guide.check(what);
        }
        QVERIFY2(guide.ok(), qPrintable(guide.failure()));
        // The play went deep enough to mean something.
        QVERIFY(pairs > 0);
        QVERIFY(built > 0);
        QVERIFY(filled > 0);
    }

    void storm_data() { testing::addStormRows({7u, 29u, 2025u, 48611u, 999983u}); }

    void storm()
    {
        QFETCH(quint64, seed);
        testing::verifyStorm<KingsAudience>(seed, check);
    }
};

QTEST_MAIN(TestKingsAudience)
#include "tst_kingsaudience.moc"
