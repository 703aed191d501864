#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "changeback.h"
#include "consistency.h"
#include "deck.h"
#include "fourseasons.h"
#include "harness.h"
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

namespace {

// The stock's press area, edges included.
const QRect StockArea(QPoint(370, 20), QPoint(441, 114));

constexpr int EarliestFirstDealMs = 900;
constexpr int WinnerPollMs = 10;
constexpr int Refused = -1;

using testing::Layout;
// Mouse actions done before the one a row judges: a drag from one point to another, or a click
// where both are the same.
using Moves = std::vector<std::pair<QPoint, QPoint>>;

// The deck positions of the deal: the five tableau piles take Deck(1) to Deck(5), foundation 6
// Deck(6), the waste Deck(7); the stock turns Deck(8) first.
constexpr int BasePosition = 6;
constexpr int WastePosition = 7;
constexpr int stocked(int i) { return WastePosition + i; }

// Where the card of each pile lies, pile numbers 0 (waste) to 9.
const QPoint PileOrigin[] = {{370, 140}, {120, 20}, {20, 140}, {120, 140}, {220, 140},
                             {120, 260}, {20, 20},  {220, 20}, {20, 260},  {220, 260}};
const QPoint StockOrigin(370, 20);
QPoint middleOf(int pile) { return PileOrigin[pile] + QPoint(35, 47); }
const QPoint StockPoint = StockOrigin + QPoint(35, 47);

// A deal of the seven cards on the table, and of the first cards the stock turns.
Layout deal(int t1, int t2, int t3, int t4, int t5, int base, int waste,
            std::vector<int> stock = {})
{
    Layout layout{
        {1, t1}, {2, t2}, {3, t3}, {4, t4}, {5, t5}, {BasePosition, base}, {WastePosition, waste}};
    for (int i = 0; i < int(stock.size()); ++i) layout.push_back({stocked(i + 1), stock[i]});
    return layout;
}

int c(int value, int suit) { return cardOf(value, suit); }

const games::Piles& piles(const FourSeasons& w) { return w.piles(); }
int pileCount(const FourSeasons& w, int pile) { return w.piles().count(pile); }
int topOf(const FourSeasons& w, int pile) { return w.piles().top(pile); }

bool isTableau(int pile) { return pile >= 1 && pile <= 5; }

// One lower, a King being one lower than an Ace.
int valueBelow(int value) { return value == 1 ? 13 : value - 1; }

// What the rules of Four Seasons say of every card, whatever the game's own code does.
QString check(const FourSeasons& w)
{
    testing::Oracle oracle;
    oracle.position = [](games::Place at) { return PileOrigin[at.pile]; };
    // The top card of each pile on the table is free, every card under it blocked; the stock's
    // cards are off the table.
    oracle.free = [](const games::Piles& p, games::Place at) {
        return at.pile != FourSeasons::Stock && at.depth == p.count(at.pile);
    };
    // Only the top card of the waste or of a tableau pile moves, never a foundation card.
    oracle.movable = [](const games::Piles& p, games::Place at) {
        return (at.pile == 0 || isTableau(at.pile)) && at.depth == p.count(at.pile);
    };
    oracle.order = [](const games::Piles& p) -> QString {
        if (p.isEmpty(6)) return QStringLiteral("foundation 6 is empty");
        if (p.card(6, 1) != games::Deck[BasePosition])
            return QStringLiteral("foundation 6 does not begin with Deck(6)");
        const int base = GetCardValue(games::Deck[BasePosition]);
        for (int f = 6; f <= 9; ++f) {
            for (int d = 1; d <= p.count(f); ++d) {
                const int card = p.card(f, d);
                const int expected = (base - 1 + d - 1) % 13 + 1;
                if (GetCardValue(card) != expected ||
                    GetCardSuit(card) != GetCardSuit(p.card(f, 1)))
                    return QStringLiteral("%1 at depth %2 of foundation %3")
                        .arg(testing::describe(card))
                        .arg(d)
                        .arg(f);
            }
        }
        for (int t = 1; t <= 5; ++t) {
            for (int d = 2; d <= p.count(t); ++d) {
                if (GetCardValue(p.card(t, d)) != valueBelow(GetCardValue(p.card(t, d - 1))))
                    return QStringLiteral("%1 does not build down on tableau %2")
                        .arg(testing::describe(p.card(t, d)))
                        .arg(t);
            }
        }
        // The stock is the rest of the deck, Deck(52) at the bottom.
        for (int d = 1; d <= p.count(FourSeasons::Stock); ++d) {
            if (p.card(FourSeasons::Stock, d) != games::Deck[games::DeckSize + 1 - d])
                return QStringLiteral("the stock is not the rest of the deck");
        }
        // The waste keeps the order in which its cards were turned.
        int lastPosition = 0;
        for (int d = 1; d <= p.count(0); ++d) {
            const int position =
                int(std::find(games::Deck.begin() + 1, games::Deck.end(), p.card(0, d)) -
                    games::Deck.begin());
            if (position < WastePosition || position <= lastPosition ||
                position > games::DeckSize - p.count(FourSeasons::Stock))
                return QStringLiteral("%1 is out of order on the waste")
                    .arg(testing::describe(p.card(0, d)));
            lastPosition = position;
        }
        return {};
    };
    const QString broken = testing::checkConsistency(w, oracle);
    if (!broken.isEmpty() || piles(w).total() == 0) return broken;
    // The stock's back shows while it holds cards.
    const bool back = testing::markAt(w, StockOrigin).startsWith(QLatin1String("back"));
    if (back != !piles(w).isEmpty(FourSeasons::Stock))
        return QStringLiteral("the stock's back does not match its %1 cards")
            .arg(pileCount(w, FourSeasons::Stock));
    return {};
}

using testing::drag;
using testing::markAt;
using testing::moveTo;
using testing::on;
using testing::placeOf;
using testing::press;
using testing::records;
using testing::release;

void act(FourSeasons& w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    if (from == to && button == Qt::LeftButton) return testing::click(w, from);
    press(w, from, button);
    moveTo(w, (from + to) / 2);
    moveTo(w, to);
    release(w, to, button);
}

using testing::snapshot;

bool isFlying(const FourSeasons& w, int card)
{
    const auto& flights = w.table()->flights();
    return std::any_of(flights.begin(), flights.end(),
                       [card](const Flight& f) { return f.card == card; });
}

// A shown Four Seasons window with a deal from the arranged deck.
using Game = testing::Dealt<FourSeasons>;

// Clicks on the stock until it is used up.
void turnWholeStock(FourSeasons& w)
{
    while (!piles(w).isEmpty(FourSeasons::Stock)) testing::click(w, StockPoint);
}

}  // namespace

Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(Moves)

class TestFourSeasons : public testing::GameTest {
    Q_OBJECT

public:
    TestFourSeasons() : GameTest(2) {}

private slots:
    // Every press and release area, from the rules: first and last pixels inside on every
    // side, and the first outside.
    void placeEdges_data()
    {
        testing::addPlaceEdgeColumns();
        QTest::newRow("pile 1") << 1 << QRect(QPoint(120, 20), QPoint(191, 114));
        QTest::newRow("pile 7") << 7 << QRect(QPoint(220, 20), QPoint(291, 114));
        QTest::newRow("pile 2") << 2 << QRect(QPoint(20, 140), QPoint(91, 234));
        QTest::newRow("pile 3") << 3 << QRect(QPoint(120, 140), QPoint(191, 234));
        QTest::newRow("pile 4") << 4 << QRect(QPoint(220, 140), QPoint(291, 234));
        QTest::newRow("pile 8") << 8 << QRect(QPoint(20, 260), QPoint(91, 354));
        QTest::newRow("pile 5") << 5 << QRect(QPoint(120, 260), QPoint(191, 354));
        QTest::newRow("pile 9") << 9 << QRect(QPoint(220, 260), QPoint(291, 354));
        QTest::newRow("stock") << 10 << StockArea;
    }

    // A click at the stock place's first and last pixels inside turns it; one pixel outside
    // does not.
    void stockPlaceEdges()
    {
        testing::Dealt<FourSeasons> game;
        QCOMPARE(testing::stockEdgeClicks(game.window, 10, StockArea), QString());
    }

    void placeEdges() { testing::verifyPlaceEdges<FourSeasons>(); }

    void init() { frame::setFirstDealDelay(testing::TestDealDelayMs); }

    // The first deal comes from Timer1 after the full second; until then only the marks show.
    void firstDealComesFromTimer1()
    {
        frame::setFirstDealDelay(0);
        testing::arrangeDeck({});  // Deck(i) = i
        QElapsedTimer opened;
        opened.start();
        FourSeasons w;
        QCOMPARE(w.dealTimer()->interval(), 1000);
        w.load();
        w.show();
        QVERIFY(w.table()->cards().empty());
        QCOMPARE(w.caption(), QString("Four Seasons Solitaire"));
        QCOMPARE(w.tableWidget()->size(), QSize(539, 377));
        QCOMPARE(w.helpTopic(), 41005);
        QCOMPARE(markAt(w, QPoint(368, 18)), QString("mark 1"));
        QCOMPARE(check(w), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!w.table()->cards().empty(), testing::DealWaitMs);
        // A coarse timer may fire a little early, never much.
        QVERIFY(opened.elapsed() >= EarliestFirstDealMs);
        QVERIFY(!w.dealTimer()->isActive());

        QCOMPARE(int(w.table()->cards().size()), 7);
        const int pileOfPosition[] = {0, 1, 2, 3, 4, 5, 6, 0};
        for (int position = 1; position <= 7; ++position) {
            const int card = games::Deck[position];
            const int pile = pileOfPosition[position];
            QCOMPARE(piles(w).place(card), (games::Place{pile, 1}));
            QCOMPARE(placeOf(card), PileOrigin[pile]);
            QCOMPARE(GetCardStatus(card), -1);
            QCOMPARE(GetCardBlocked(card), 0);
        }
        QCOMPARE(pileCount(w, FourSeasons::Stock), 45);
        QCOMPARE(topOf(w, FourSeasons::Stock), games::Deck[8]);
        for (int pile = 7; pile <= 9; ++pile) QCOMPARE(pileCount(w, pile), 0);
        QCOMPARE(w.baseRank(), GetCardValue(games::Deck[BasePosition]));
        // The marks: 2 pixels up and left of each place, and the stock's back over its mark.
        for (int row = 1; row <= 3; ++row)
            for (int k = 1; k <= 3; ++k)
                QCOMPARE(markAt(w, QPoint(20 + 100 * (k - 1) - 2, 20 + 120 * (row - 1) - 2)),
                         QString("mark 3"));
        QCOMPARE(markAt(w, QPoint(368, 138)), QString("mark 3"));
        QCOMPARE(markAt(w, QPoint(368, 18)), QString("mark 1"));
        QCOMPARE(markAt(w, StockOrigin), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(w), QString());
    }

    // Every rule of play: a deal, the moves that set the position up, then one mouse action and
    // where the card lands, or that it flies back, or that nothing was lifted at all.
    void rules_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<Moves>("before");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("card");  // the card that moves, or would
        QTest::addColumn<int>("pile");  // where it lands; Refused when it flies back
        QTest::addColumn<bool>("lifted");

        auto row = [&](const char* name, const Layout& layout, const Moves& before, QPoint from,
                       QPoint to, int card, int pile, bool lifted = true,
                       int button = Qt::LeftButton) {
            QTest::newRow(name) << layout << before << from << to << button << card << pile
                                << lifted;
        };
        const Moves none;
        // Fillers that fit nowhere in these rows.
        const int f3 = c(3, Spades), f4 = c(4, Diamonds), f5 = c(5, Hearts);
        const int base6 = c(6, Clubs);

        // Tableau on a card: one lower, whatever the suit; a King on an Ace.
        row("tableau: one lower, other colour",
            deal(c(8, Hearts), c(9, Spades), f3, f4, f5, base6, c(11, Clubs)), none, middleOf(1),
            middleOf(2), c(8, Hearts), 2);
        row("tableau: one lower, same suit",
            deal(c(8, Spades), c(9, Spades), f3, f4, f5, base6, c(11, Clubs)), none, middleOf(1),
            middleOf(2), c(8, Spades), 2);
        row("tableau: Queen on a King",
            deal(c(12, Diamonds), f3, f4, c(13, Clubs), f5, base6, c(11, Clubs)), none, middleOf(1),
            middleOf(4), c(12, Diamonds), 4);
        row("tableau: King on an Ace",
            deal(c(13, Hearts), f3, c(1, Spades), f4, f5, base6, c(11, Clubs)), none, middleOf(1),
            middleOf(3), c(13, Hearts), 3);
        row("tableau: Ace on a King",
            deal(c(1, Spades), f3, c(13, Hearts), f4, f5, base6, c(11, Clubs)), none, middleOf(1),
            middleOf(3), c(1, Spades), Refused);
        row("tableau: one higher",
            deal(c(9, Hearts), c(8, Spades), f3, f4, f5, base6, c(11, Clubs)), none, middleOf(1),
            middleOf(2), c(9, Hearts), Refused);
        row("tableau: same value",
            deal(c(8, Hearts), c(8, Spades), f3, f4, f5, base6, c(11, Clubs)), none, middleOf(1),
            middleOf(2), c(8, Hearts), Refused);
        row("tableau: two lower", deal(c(7, Hearts), c(9, Spades), f3, f4, f5, base6, c(11, Clubs)),
            none, middleOf(1), middleOf(2), c(7, Hearts), Refused);
        row("tableau: from the waste",
            deal(f3, f4, c(9, Clubs), f5, c(2, Hearts), base6, c(8, Hearts)), none, middleOf(0),
            middleOf(3), c(8, Hearts), 3);
        row("tableau: onto the bottom pile",
            deal(c(10, Diamonds), f3, f4, f5, c(11, Clubs), base6, c(2, Hearts)), none, middleOf(1),
            middleOf(5), c(10, Diamonds), 5);

        // Foundation on a card: the next card of its suit; an Ace on the King.
        row("foundation: next of its suit",
            deal(c(7, Clubs), f3, f4, f5, c(2, Hearts), base6, c(11, Clubs)), none, middleOf(1),
            middleOf(6), c(7, Clubs), 6);
        row("foundation: next value, other suit",
            deal(c(7, Diamonds), f3, f4, f5, c(2, Hearts), base6, c(11, Clubs)), none, middleOf(1),
            middleOf(6), c(7, Diamonds), Refused);
        row("foundation: same suit, two higher",
            deal(c(8, Clubs), f3, f4, f5, c(2, Hearts), base6, c(11, Clubs)), none, middleOf(1),
            middleOf(6), c(8, Clubs), Refused);
        row("foundation: same suit, one lower",
            deal(c(5, Clubs), f3, f4, f5, c(2, Hearts), base6, c(11, Clubs)), none, middleOf(1),
            middleOf(6), c(5, Clubs), Refused);
        row("foundation: Ace on the King of its suit",
            deal(c(1, Hearts), f3, f4, f5, c(2, Clubs), c(13, Hearts), c(11, Clubs)), none,
            middleOf(1), middleOf(6), c(1, Hearts), 6);
        row("foundation: Ace on a King of another suit",
            deal(c(1, Spades), f4, f5, c(9, Clubs), c(2, Clubs), c(13, Hearts), c(11, Clubs)), none,
            middleOf(1), middleOf(6), c(1, Spades), Refused);
        row("foundation: Two on the Ace after the King",
            deal(c(1, Hearts), c(2, Hearts), f3, f4, c(7, Clubs), c(13, Hearts), c(11, Clubs)),
            Moves{{middleOf(1), middleOf(6)}}, middleOf(2), middleOf(6), c(2, Hearts), 6);
        row("foundation: King on an Ace",
            deal(c(13, Hearts), f3, f4, f5, c(7, Clubs), c(1, Hearts), c(11, Clubs)), none,
            middleOf(1), middleOf(6), c(13, Hearts), Refused);
        row("foundation: from the waste",
            deal(f3, f4, f5, c(2, Hearts), c(9, Diamonds), base6, c(7, Clubs)), none, middleOf(0),
            middleOf(6), c(7, Clubs), 6);

        // Empty foundations: only the base rank, on any of the three other corners.
        const Layout six = deal(c(6, Hearts), c(7, Spades), f3, f4, f5, base6, c(6, Spades));
        row("empty foundation 7 takes the base rank", six, none, middleOf(1), middleOf(7),
            c(6, Hearts), 7);
        row("empty foundation 8 takes the base rank", six, none, middleOf(1), middleOf(8),
            c(6, Hearts), 8);
        row("empty foundation 9 takes the base rank", six, none, middleOf(1), middleOf(9),
            c(6, Hearts), 9);
        row("empty foundation 7 from the waste", six, none, middleOf(0), middleOf(7), c(6, Spades),
            7);
        row("foundation 7 at its top left corner", six, none, middleOf(1), QPoint(220, 20),
            c(6, Hearts), 7);
        row("foundation 7 at its bottom right corner", six, none, middleOf(1), QPoint(291, 114),
            c(6, Hearts), 7);
        row("foundation 9 at its bottom right corner", six, none, middleOf(1), QPoint(291, 354),
            c(6, Hearts), 9);
        row("right of foundation 7", six, none, middleOf(1), QPoint(292, 60), c(6, Hearts),
            Refused);
        row("below foundation 7", six, none, middleOf(1), QPoint(250, 115), c(6, Hearts), Refused);
        row("left of foundation 8", six, none, middleOf(1), QPoint(19, 300), c(6, Hearts), Refused);
        row("below foundation 8", six, none, middleOf(1), QPoint(50, 355), c(6, Hearts), Refused);
        row("empty foundation refuses another rank", six, none, middleOf(2), middleOf(7),
            c(7, Spades), Refused);
        row("base rank onto the base card", six, none, middleOf(1), middleOf(6), c(6, Hearts),
            Refused);
        row("second foundation builds on", six, Moves{{middleOf(1), middleOf(7)}}, middleOf(0),
            middleOf(7), c(6, Spades), Refused);

        // Deep positions: the base rank stays that of the base card once its foundation has grown.
        const Layout grown = deal(c(7, Clubs), c(6, Hearts), f3, f4, f5, base6, c(7, Spades));
        const Moves growIt{{middleOf(1), middleOf(6)}};
        row("grown base foundation: the base rank opens a foundation", grown, growIt, middleOf(2),
            middleOf(7), c(6, Hearts), 7);
        row("grown base foundation: its top's rank opens none", grown, growIt, middleOf(0),
            middleOf(8), c(7, Spades), Refused);
        row("grown base foundation: an emptied tableau refuses the base rank", grown, growIt,
            middleOf(2), middleOf(1), c(6, Hearts), Refused);
        row("grown base foundation: an emptied tableau takes its top's rank", grown, growIt,
            middleOf(0), middleOf(1), c(7, Spades), 1);
        row("one foundation opened: another still takes the base rank",
            deal(c(6, Hearts), c(6, Spades), f3, f4, f5, base6, c(11, Clubs)),
            Moves{{middleOf(1), middleOf(9)}}, middleOf(2), middleOf(8), c(6, Spades), 8);

        // Empty tableau piles: any rank but the base rank. Moving the 8 of hearts empties pile 1.
        const Layout empty1 = deal(c(8, Hearts), c(9, Spades), f3, f4, f5, base6, c(11, Diamonds));
        const Layout empty1Base =
            deal(c(8, Hearts), c(9, Spades), f3, f4, f5, base6, c(6, Diamonds));
        const Moves emptyIt{{middleOf(1), middleOf(2)}};
        row("empty tableau takes another rank", empty1, emptyIt, middleOf(0), middleOf(1),
            c(11, Diamonds), 1);
        row("empty tableau refuses the base rank", empty1Base, emptyIt, middleOf(0), middleOf(1),
            c(6, Diamonds), Refused);
        row("empty tableau at its top left corner", empty1, emptyIt, middleOf(0), QPoint(120, 20),
            c(11, Diamonds), 1);
        row("empty tableau at its bottom right corner", empty1, emptyIt, middleOf(0),
            QPoint(191, 114), c(11, Diamonds), 1);
        row("right of an empty tableau", empty1, emptyIt, middleOf(0), QPoint(192, 60),
            c(11, Diamonds), Refused);
        row("below an empty tableau", empty1, emptyIt, middleOf(0), QPoint(150, 115),
            c(11, Diamonds), Refused);
        row("empty tableau from another pile", empty1, emptyIt, middleOf(2), middleOf(1),
            c(8, Hearts), 1);
        row("edge of a tableau place that holds a card",
            deal(c(8, Hearts), c(9, Spades), f3, f4, f5, base6, c(11, Diamonds)), none, middleOf(1),
            QPoint(91, 180), c(8, Hearts), Refused);
        row("only card back onto its own place", empty1, none, middleOf(1), QPoint(150, 100),
            c(8, Hearts), Refused);

        // Elsewhere: the waste takes nothing; nothing under the pointer, nothing put.
        row("onto the waste", deal(c(8, Hearts), f3, f4, f5, c(2, Clubs), base6, c(9, Spades)),
            none, middleOf(1), middleOf(0), c(8, Hearts), Refused);
        row("onto the stock",
            deal(c(8, Hearts), f3, f4, f5, c(2, Clubs), base6, c(9, Spades), {c(9, Clubs)}), none,
            middleOf(1), StockPoint, c(8, Hearts), Refused);
        row("onto bare table", deal(c(8, Hearts), f3, f4, f5, c(2, Clubs), base6, c(9, Spades)),
            none, middleOf(1), QPoint(480, 320), c(8, Hearts), Refused);
        row("right button release ends the drag",
            deal(c(8, Hearts), c(9, Spades), f3, f4, f5, base6, c(11, Clubs)), none, middleOf(1),
            QPoint(-1, -1), c(8, Hearts), 2);

        // What a press lifts: a top card of the tableau or the waste, with the left button.
        row("foundation card cannot move",
            deal(c(7, Hearts), f3, f4, f5, c(2, Clubs), base6, c(11, Clubs)), none, middleOf(6),
            middleOf(1), base6, Refused, false);
        row("foundation card cannot open a foundation",
            deal(c(7, Hearts), f3, f4, f5, c(2, Clubs), base6, c(11, Clubs)), none, middleOf(6),
            middleOf(7), base6, Refused, false);
        row("right button lifts nothing",
            deal(c(8, Hearts), c(9, Spades), f3, f4, f5, base6, c(11, Clubs)), none, middleOf(1),
            middleOf(2), c(8, Hearts), Refused, false, Qt::RightButton);

        // The stock: a click turns one card onto the waste, once through.
        const Layout stock =
            deal(f3, f4, f5, c(9, Clubs), c(2, Clubs), base6, c(8, Diamonds), {c(8, Hearts)});
        row("stock turns one card", stock, none, StockPoint, StockPoint, c(8, Hearts), 0);
        row("stock at its top left corner", stock, none, QPoint(370, 20), QPoint(370, 20),
            c(8, Hearts), 0);
        row("stock at its bottom right corner", stock, none, QPoint(441, 114), QPoint(441, 114),
            c(8, Hearts), 0);
        row("right of the stock", stock, none, QPoint(442, 60), QPoint(442, 60), c(8, Hearts),
            Refused, false);
        row("below the stock", stock, none, QPoint(400, 115), QPoint(400, 115), c(8, Hearts),
            Refused, false);
        row("left of the stock", stock, none, QPoint(369, 60), QPoint(369, 60), c(8, Hearts),
            Refused, false);
        row("stock with the right button", stock, none, StockPoint, StockPoint, c(8, Hearts),
            Refused, false, Qt::RightButton);
        row("stock onto an emptied waste", stock, Moves{{middleOf(0), middleOf(4)}}, StockPoint,
            StockPoint, c(8, Hearts), 0);
        row("turned card plays on", stock, Moves{{StockPoint, StockPoint}}, middleOf(0),
            middleOf(4), c(8, Hearts), 4);
        Moves all(45, {StockPoint, StockPoint});
        row("used-up stock turns nothing", stock, all, StockPoint, StockPoint, c(8, Hearts),
            Refused, false);
    }

    void rules()
    {
        QFETCH(Layout, layout);
        QFETCH(Moves, before);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, button);
        QFETCH(int, card);
        QFETCH(int, pile);
        QFETCH(bool, lifted);
        Game game(layout);
        FourSeasons& w = game.window;
        for (const auto& [a, b] : before) {
            const QList<int> was = testing::model(w);
            act(w, a, b);
            QVERIFY2(testing::model(w) != was, "a move setting the row up was refused");
        }
        QCOMPARE(check(w), QString());

        const QList<int> was = snapshot(w);
        const games::Place source = piles(w).place(card);
        const QPoint start = placeOf(card);
        // The card the move uncovers; the stock's cards stay off the table.
        const int sourceBelow = source.depth > 1 && source.pile != FourSeasons::Stock
                                    ? piles(w).card(source.pile, source.depth - 1)
                                    : 0;
        const int targetTop = pile != Refused ? topOf(w, pile) : 0;
        const int targetCount = pile != Refused ? pileCount(w, pile) : 0;

        if (to == QPoint(-1, -1)) {
            // A left drag let go with the right button, over the pile-2 card.
            press(w, from);
            moveTo(w, middleOf(2));
            release(w, middleOf(2), Qt::RightButton);
        } else {
            act(w, from, to, Qt::MouseButton(button));
        }
        QCOMPARE(check(w), QString());
        QVERIFY(w.input().draggedCards().empty());

        if (pile == Refused) {
            QCOMPARE(snapshot(w), was);
            QCOMPARE(placeOf(card), start);
            // A card that was lifted flies back; one that was not never left its place.
            QCOMPARE(isFlying(w, card), lifted && from != to);
            return;
        }
        QCOMPARE(piles(w).place(card), (games::Place{pile, targetCount + 1}));
        QCOMPARE(pileCount(w, pile), targetCount + 1);
        QCOMPARE(placeOf(card), PileOrigin[pile]);
        QCOMPARE(GetCardBlocked(card), 0);
        QCOMPARE(w.table()->cardAt(middleOf(pile)), card);
        QVERIFY(!isFlying(w, card));
        if (targetTop != 0) QCOMPARE(GetCardBlocked(targetTop), 1);
        if (sourceBelow != 0) QCOMPARE(GetCardBlocked(sourceBelow), 0);
        if (source.pile != FourSeasons::Stock)
            QCOMPARE(pileCount(w, source.pile), source.depth - 1);
    }

    // The waste's earlier card is blocked under a turned one and freed when it leaves; the last
    // turn leaves the used-up mark, and no back is drawn again.
    void stockGoesThroughOnce()
    {
        const int eight = c(8, Hearts), nine = c(9, Clubs);
        Game game(deal(c(3, Spades), c(4, Diamonds), c(5, Hearts), nine, c(2, Clubs), c(6, Clubs),
                       c(11, Clubs), {eight}));
        FourSeasons& w = game.window;
        const int first = topOf(w, 0);
        testing::click(w, StockPoint);
        QCOMPARE(topOf(w, 0), eight);
        QCOMPARE(GetCardBlocked(first), 1);
        drag(w, middleOf(0), middleOf(4));
        QCOMPARE(topOf(w, 4), eight);
        QCOMPARE(GetCardBlocked(first), 0);
        QCOMPARE(w.table()->cardAt(middleOf(0)), first);
        turnWholeStock(w);
        QCOMPARE(pileCount(w, 0), 45);
        QCOMPARE(topOf(w, 0), games::Deck[52]);
        // The back is gone at once, leaving the used-up mark alone at its place.
        QCOMPARE(markAt(w, StockOrigin), QString("none"));
        QCOMPARE(markAt(w, QPoint(368, 18)), QString("mark 1"));
        QCOMPARE(int(w.table()->marks().size()), 11);
        QCOMPARE(w.table()->cardAt(middleOf(0)), games::Deck[52]);
        QCOMPARE(w.table()->cardAt(middleOf(4)), eight);
        QCOMPARE(check(w), QString());
        const QList<int> was = snapshot(w);
        testing::click(w, StockPoint);
        QCOMPARE(snapshot(w), was);

        // A repaint draws the mark at its own place, and no back.
        const int chosen = app::cardBack() % 6 + 1;
        testing::answerWhenShown<frame::ChangeBack>([chosen](frame::ChangeBack* b) {
            QTest::mousePress(b->tableWidget(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(75 * chosen - 65 + 30, 50));
        });
        w.cardBacksCommand();
        QCOMPARE(app::cardBack(), chosen);
        QCOMPARE(markAt(w, QPoint(368, 18)), QString("mark 1"));
        QCOMPARE(markAt(w, StockOrigin), QString("none"));
        QCOMPARE(testing::model(w), was.mid(0, testing::model(w).size()));
        QCOMPARE(check(w), QString());
    }

    // Building down with the wrap, one tableau pile can take the whole stock and more: each
    // card turned goes onto it, the top card stays free and the rest lie blocked under it.
    void tableauHoldsTheWholeStock()
    {
        // Pile 1 begins with the King of spades and every card turned is one lower, round and
        // round from the Queen: 45 steps need four of each value from 7 to 12 and three of the
        // others, so one card of each value from 1 to 6 is dealt elsewhere.
        const int dealt[] = {c(13, Spades), c(1, Hearts),   c(2, Hearts),  c(3, Hearts),
                             c(4, Hearts),  c(5, Diamonds), c(6, Diamonds)};
        std::vector<int> order;
        for (int value = 12; int(order.size()) < 45; value = valueBelow(value)) {
            for (int suit = 1; suit <= 4; ++suit) {
                const int card = c(value, suit);
                if (std::find(std::begin(dealt), std::end(dealt), card) == std::end(dealt) &&
                    std::find(order.begin(), order.end(), card) == order.end()) {
                    order.push_back(card);
                    break;
                }
            }
        }
        Game game(
            deal(dealt[0], dealt[1], dealt[2], dealt[3], dealt[4], dealt[5], dealt[6], order));
        FourSeasons& w = game.window;
        for (int card : order) {
            testing::click(w, StockPoint);
            QCOMPARE(topOf(w, 0), card);
            drag(w, middleOf(0), middleOf(1));
            QCOMPARE(topOf(w, 1), card);
        }
        QCOMPARE(pileCount(w, 1), 46);
        QVERIFY(piles(w).isEmpty(FourSeasons::Stock));
        for (int d = 1; d <= 46; ++d) {
            const int card = piles(w).card(1, d);
            QCOMPARE(placeOf(card), PileOrigin[1]);
            QCOMPARE(GetCardBlocked(card), d == 46 ? 0 : 1);
        }
        QCOMPARE(w.table()->cardAt(middleOf(1)), order.back());
        QCOMPARE(check(w), QString());
    }

    // A new deal in the middle of a game takes every card off the table, then deals seven.
    void newGameMidGame()
    {
        Game game(deal(c(6, Hearts), c(7, Spades), c(3, Spades), c(4, Diamonds), c(5, Hearts),
                       c(6, Clubs), c(7, Clubs)));
        FourSeasons& w = game.window;
        drag(w, middleOf(1), middleOf(7));
        drag(w, middleOf(0), middleOf(6));
        turnWholeStock(w);
        QCOMPARE(markAt(w, StockOrigin), QString("none"));
        testing::arrangeDeck(deal(c(1, Hearts), c(2, Hearts), c(3, Hearts), c(4, Hearts),
                                  c(5, Hearts), c(13, Diamonds), c(7, Hearts)));
        w.newGameCommand();
        QCOMPARE(int(w.table()->cards().size()), 7);
        QCOMPARE(pileCount(w, 7), 0);
        QCOMPARE(pileCount(w, 6), 1);
        QCOMPARE(topOf(w, 6), c(13, Diamonds));
        QCOMPARE(w.baseRank(), 13);
        QCOMPARE(pileCount(w, FourSeasons::Stock), 45);
        QCOMPARE(markAt(w, StockOrigin), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(w), QString());
    }

    // Card Backs in the middle of a game keeps the deal; the repaint shows every pile's top.
    void repaintMidGame()
    {
        Game game(deal(c(8, Hearts), c(9, Spades), c(3, Spades), c(4, Diamonds), c(5, Hearts),
                       c(6, Clubs), c(7, Clubs), {c(2, Diamonds)}));
        FourSeasons& w = game.window;
        drag(w, middleOf(1), middleOf(2));
        drag(w, middleOf(0), middleOf(6));
        testing::click(w, StockPoint);
        testing::click(w, StockPoint);
        const QList<int> was = testing::model(w) + records();
        const int chosen = app::cardBack() % 6 + 1;
        testing::answerWhenShown<frame::ChangeBack>([chosen](frame::ChangeBack* b) {
            QTest::mousePress(b->tableWidget(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(75 * chosen - 65 + 30, 50));
        });
        w.cardBacksCommand();
        QCOMPARE(testing::model(w) + records(), was);
        QCOMPARE(markAt(w, StockOrigin), QString("back %1").arg(chosen));
        for (int pile = 0; pile <= 9; ++pile) {
            if (pileCount(w, pile) > 0) QCOMPARE(w.table()->cardAt(middleOf(pile)), topOf(w, pile));
        }
        QCOMPARE(check(w), QString());
    }

    // A whole game, by mouse and by keys: the Aces are the base rank, the stock comes in foundation
    // order.
    void playedToTheWin_data()
    {
        QTest::addColumn<bool>("newGame");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("New Game, by mouse") << true << false;
        QTest::newRow("New Game, by keys") << true << true;
        QTest::newRow("Quit, by mouse") << false << false;
        QTest::newRow("Quit, by keys") << false << true;
    }

    void playedToTheWin()
    {
        QFETCH(bool, byKeys);
        // By keys, every click, drag and double-click below is played from the keyboard.
        testing::ByKeys keys(byKeys);
        QFETCH(bool, newGame);
        std::vector<int> stock;
        for (int value = 2; value <= 13; ++value)
            for (int suit = 1; suit <= 4; ++suit)
                if (!(value == 2 && suit != Spades)) stock.push_back(c(value, suit));
        // Clubs on foundation 6, diamonds on 7, hearts on 8, spades on 9.
        Game game(deal(c(1, Diamonds), c(1, Hearts), c(1, Spades), c(2, Clubs), c(2, Diamonds),
                       c(1, Clubs), c(2, Hearts), stock));
        FourSeasons& w = game.window;
        QCOMPARE(w.baseRank(), 1);
        auto foundationOf = [](int card) { return GetCardSuit(card) + 5; };
        int winners = 0;
        QString caption;
        // Every winner dialog is answered, so that a win that comes too early cannot hang.
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* winner = qobject_cast<frame::Winner*>(QApplication::activeModalWidget());
            if (!winner) return;
            ++winners;
            caption = winner->windowTitle();
            winner->findChild<QPushButton*>(newGame ? "Command1" : "Command2")->click();
        });
        answerer.start(WinnerPollMs);
        drag(w, middleOf(1), middleOf(7));
        drag(w, middleOf(2), middleOf(8));
        drag(w, middleOf(3), middleOf(9));
        drag(w, middleOf(4), middleOf(6));
        drag(w, middleOf(5), middleOf(7));
        drag(w, middleOf(0), middleOf(8));
        QCOMPARE(piles(w).total(games::Role::Foundation), 7);
        QCOMPARE(check(w), QString());
        for (int card : stock) {
            testing::click(w, StockPoint);
            QCOMPARE(topOf(w, 0), card);
            QCOMPARE(winners, 0);
            drag(w, middleOf(0), middleOf(foundationOf(card)));
            if (card == stock.back()) break;
            QCOMPARE(topOf(w, foundationOf(card)), card);
            QCOMPARE(check(w), QString());
        }
        QCOMPARE(winners, 1);
        QCOMPARE(caption, QString("Four Seasons Solitaire"));
        if (!newGame) {
            QVERIFY(!w.isVisible());
            return;
        }
        QVERIFY(w.isVisible());
        QCOMPARE(int(w.table()->cards().size()), 7);
        QCOMPARE(pileCount(w, FourSeasons::Stock), 45);
        QCOMPARE(check(w), QString());
    }

    void storm_data() { testing::addStormRows({4u, 19u, 2025u, 40963u, 777779u}); }

    void storm()
    {
        QFETCH(quint64, seed);
        testing::verifyStorm<FourSeasons>(seed, check);
    }
};

QTEST_MAIN(TestFourSeasons)
#include "tst_fourseasons.moc"
