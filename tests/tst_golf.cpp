/*
 * Plays Golf in its real window with simulated input and compares the outcome with the rules:
 * which card lies where, where it is drawn, what is blocked, and which marks stand on the table. A
 * test arranges the deck, lets the window deal, then presses, moves and releases at fixed pixels.
 * The pile model is read before and after, so that a refused move can be shown to change nothing.
 * The function check gathers the rules that hold at any moment into an oracle and is run after the
 * moves. Data slots supply rows to the test of the same name.
 */
#include <QPushButton>
#include <QTest>
#include <random>
#include <set>
#include <utility>

#include "consistency.h"
#include "deck.h"
#include "golf.h"
#include "harness.h"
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

using testing::DealWaitMs;

using testing::Layout;

// Deck positions: the columns are dealt row by row, then the waste's first card, then the stock.
constexpr int dealt(int column, int depth) { return 7 * (depth - 1) + column; }
// The columns take 7 * 5 = 35 positions, the last being dealt(7, 5) = 7 * 4 + 7 = 35, so the
// waste's first card is the next one.
constexpr int WasteStart = 36;
// Counts from 1: stocked(1) is position 37 and stocked(16) is 52, the end of the deck.
constexpr int stocked(int i) { return WasteStart + i; }

// The stock's press area, edges included.
const QRect StockArea(QPoint(220, 200), QPoint(291, 294));
// Both points lie well inside their targets; the waste's cards have their top left corner at (350,
// 200).
const QPoint StockPoint(250, 250);
const QPoint WastePoint(380, 250);
// Top left corner of a column's card, both numbers counted from 1. Column 1, depth 1 gives (10,
// 10); column 7, depth 5 gives (520, 74). A covered card shows a strip 16 pixels high.
QPoint columnPlace(int column, int depth) { return QPoint(85 * column - 75, 16 * depth - 6); }

int count(const Golf& w, int pile) { return std::as_const(w).piles().count(pile); }

// What Golf's rules say of every card.
QString check(const Golf& w)
{
    // The oracle holds the rules as functions, and checkConsistency compares the window with them.
    // Callers expect an empty string when nothing is wrong.
    testing::Oracle oracle;
    // Depth is ignored for pile 0, as the waste's cards lie squarely on one another.
    oracle.position = [](games::Place at) {
        return at.pile == 0 ? QPoint(350, 200) : columnPlace(at.pile, at.depth);
    };
    // The top card of every column and of the waste is free; stock cards are blocked.
    oracle.free = [](const games::Piles& p, games::Place at) {
        // Depths count from 1, so the top card's depth equals the pile's count.
        return at.pile != Golf::Stock && at.depth == p.count(at.pile);
    };
    // Only the last card of a column moves.
    oracle.movable = [](const games::Piles& p, games::Place at) {
        // The column range matters: the waste's top card is free by the rule above, yet it may not
        // be moved.
        return at.pile >= Golf::FirstColumn && at.pile <= Golf::LastColumn &&
               at.depth == p.count(at.pile);
    };
    // A column is dealt five cards and can only lose them, so a sixth means that a card was
    // wrongly dropped there.
    oracle.order = [](const games::Piles& p) -> QString {
        for (int c = Golf::FirstColumn; c <= Golf::LastColumn; ++c)
            if (p.count(c) > 5) return QStringLiteral("column %1 grew").arg(c);
        return {};
    };
    return testing::checkConsistency(w, oracle);
}

using Game = testing::Dealt<Golf>;

}  // namespace

// Lets a Layout travel through the QVariant-based data table of rules(). The macro has to stand
// outside the namespaces.
Q_DECLARE_METATYPE(Layout)

class TestGolf : public testing::GameTest {
    Q_OBJECT

public:
    TestGolf() : GameTest(2) {}

private slots:
    // Every press and release area, from the rules: first and last pixels inside on every
    // side, and the first outside.
    void placeEdges_data()
    {
        // Columns have to be declared before the first row is added.
        testing::addPlaceEdgeColumns();
        QTest::newRow("stock") << int(Golf::Stock) << StockArea;
    }

    void placeEdges() { testing::verifyPlaceEdges<Golf>(); }

    void theDeal()
    {
        // With this order a deck position is also the card's number, so the loops below can use
        // dealt(c, d) as a card.
        testing::arrangeDeck({});  // Deck(i) = i
        // The window is opened by hand here, not through Game, to catch the moment before the
        // deal.
        Golf w;
        w.load();
        w.show();
        // Showing the window must not deal at once; the cards come later, while the next line runs
        // the event loop.
        QVERIFY(w.table()->cards().empty());
        QTRY_VERIFY_WITH_TIMEOUT(!w.table()->cards().empty(), DealWaitMs);
        // 35 column cards and one on the waste. The 16 stock cards are not laid on the table; a
        // drawn back stands for them.
        QCOMPARE(int(w.table()->cards().size()), 36);
        for (int c = 1; c <= 7; ++c) {
            QCOMPARE(count(w, c), 5);
            for (int d = 1; d <= 5; ++d) {
                const int card = dealt(c, d);
                QCOMPARE(std::as_const(w).piles().place(card), (games::Place{c, d}));
                QCOMPARE(testing::placeOf(card), columnPlace(c, d));
                QCOMPARE(GetCardStatus(card), -1);
                QCOMPARE(GetCardBlocked(card), d == 5 ? 0 : 1);
            }
        }
        QCOMPARE(std::as_const(w).piles().top(Golf::Waste), WasteStart);
        QCOMPARE(testing::placeOf(WasteStart), QPoint(350, 200));
        QCOMPARE(GetCardBlocked(WasteStart), 0);
        QCOMPARE(count(w, Golf::Stock), 16);
        // The stock is turned from its lowest deck position upwards, so position 37 is on top.
        QCOMPARE(std::as_const(w).piles().top(Golf::Stock), stocked(1));
        // The deal draws the stock's back and the waste's mark two pixels off the repaint's.
        QCOMPARE(testing::markAt(w, QPoint(220, 200)), QString("back 2"));
        QCOMPARE(testing::markAt(w, QPoint(218, 198)), QString("mark 1"));
        QCOMPARE(testing::markAt(w, QPoint(348, 198)), QString("mark 3"));
        QCOMPARE(check(w), QString());
        // One pixel of extra width is enough to make the window draw its table again.
        w.resize(w.width() + 1, w.height());  // a repaint
        // The back now stands where the empty place's mark stood before, two pixels up and left of
        // its first spot.
        QCOMPARE(testing::markAt(w, QPoint(218, 198)), QString("back 2"));
        QCOMPARE(testing::markAt(w, QPoint(350, 200)), QString("mark 3"));
        QCOMPARE(testing::markAt(w, QPoint(220, 200)), QString("none"));
        QCOMPARE(check(w), QString());
    }

    // Every rule of play: the card at the foot of column 1 (or the pressed point) released on
    // the waste's top card, or elsewhere.
    void rules_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QPoint>("pressAt");    // (0, 0): the foot of column 1
        QTest::addColumn<QPoint>("releaseAt");  // (0, 0): on the waste's top card
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("lifts");  // whether the press picks the card up

        // Default points are (0, 0), which rules() recognises with isNull() and replaces with the
        // real places.
        const QPoint foot, waste;
        // The moving card must be the first entry, since rules() takes the card to follow from
        // layout.front().
        auto onWaste = [](int moving, int top) {
            return Layout{{dealt(1, 5), moving}, {WasteStart, top}};
        };
        // Ranks one apart fit in either direction, and the suits play no part.
        QTest::newRow("a 7 on a 6")
            << onWaste(cardOf(7, Clubs), cardOf(6, Hearts)) << foot << waste << true << true;
        QTest::newRow("a 7 on an 8")
            << onWaste(cardOf(7, Clubs), cardOf(8, Clubs)) << foot << waste << true << true;
        QTest::newRow("a 7 on a 7")
            << onWaste(cardOf(7, Clubs), cardOf(7, Hearts)) << foot << waste << false << true;
        QTest::newRow("a 7 on a 5")
            << onWaste(cardOf(7, Clubs), cardOf(5, Hearts)) << foot << waste << false << true;
        QTest::newRow("a 7 on a 9")
            << onWaste(cardOf(7, Clubs), cardOf(9, Hearts)) << foot << waste << false << true;
        // The ranks 12 and 13 are neighbours, but nothing goes on a King. The reverse, a King on a
        // Queen, is accepted further down.
        QTest::newRow("a Queen on a King")
            << onWaste(cardOf(12, Clubs), cardOf(13, Hearts)) << foot << waste << false << true;
        QTest::newRow("an Ace on a King")
            << onWaste(cardOf(1, Clubs), cardOf(13, Hearts)) << foot << waste << false << true;
        // Ranks do not wrap round: 13 and 1 are not neighbours in this direction either.
        QTest::newRow("a King on an Ace")
            << onWaste(cardOf(13, Clubs), cardOf(1, Hearts)) << foot << waste << false << true;
        QTest::newRow("a 2 on an Ace")
            << onWaste(cardOf(2, Clubs), cardOf(1, Hearts)) << foot << waste << true << true;
        QTest::newRow("a Queen on a Jack")
            << onWaste(cardOf(12, Clubs), cardOf(11, Hearts)) << foot << waste << true << true;
        QTest::newRow("a King on a Queen")
            << onWaste(cardOf(13, Clubs), cardOf(12, Hearts)) << foot << waste << true << true;
        // The ranks would fit, so the refusal comes from the place alone.
        QTest::newRow("released on empty table") << onWaste(cardOf(7, Clubs), cardOf(6, Hearts))
                                                 << foot << QPoint(500, 250) << false << true;
        // Only the waste takes cards, however well they would fit.
        QTest::newRow("released on another column's foot")
            << Layout{{dealt(1, 5), cardOf(7, Clubs)},
                      {dealt(2, 5), cardOf(6, Hearts)},
                      {WasteStart, cardOf(10, Spades)}}
            << foot << columnPlace(2, 5) + QPoint(30, 30) << false << true;
        // Depth 4 starts at y = 58, so the press is at y = 66, above the foot card's top edge at
        // 74 and thus on the strip that still shows. The ranks fit; it is the cover that stops the
        // lift.
        QTest::newRow("a covered column card")
            << Layout{{dealt(1, 4), cardOf(7, Clubs)}, {WasteStart, cardOf(6, Hearts)}}
            << columnPlace(1, 4) + QPoint(30, 8) << waste << false << false;
        // The first entry is the column's foot, so rules() follows the 7 although the press is on
        // the 6. Neither may move.
        QTest::newRow("the waste's card onto a column's foot")
            << Layout{{dealt(1, 5), cardOf(7, Clubs)}, {WasteStart, cardOf(6, Hearts)}}
            << WastePoint << columnPlace(1, 5) + QPoint(30, 30) << false << false;
    }

    void rules()
    {
        QFETCH(Layout, layout);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        QFETCH(bool, accepted);
        QFETCH(bool, lifts);
        Game game(layout);
        Golf& w = game.window;
        // Looked up in the deck after the deal, at the position named by the layout's first entry.
        const int moving = games::Deck[layout.front().first];
        const int top = std::as_const(w).piles().top(Golf::Waste);
        if (pressAt.isNull()) pressAt = testing::on(std::as_const(w).piles().top(1));
        if (releaseAt.isNull()) releaseAt = WastePoint;
        // The model and the card's place are recorded before the press, for comparison after a
        // refusal.
        const QList<int> before = testing::model(w);
        const games::Place from = std::as_const(w).piles().place(moving);
        testing::press(w, pressAt);
        testing::moveTo(w, releaseAt);
        // This has to be read between the press and the release, because the release ends the
        // drag.
        QCOMPARE(!w.input().draggedCards().empty(), lifts);
        testing::release(w, releaseAt);
        QCOMPARE(check(w), QString());
        if (!accepted) {
            QCOMPARE(testing::model(w), before);
            QCOMPARE(testing::placeOf(moving),
                     std::as_const(w).piles().position(from.pile, from.depth));
            // A refused card may still be flying home; the flight is allowed to end before the
            // window goes away.
            QTRY_VERIFY(w.table()->flights().empty());
            return;
        }
        QCOMPARE(std::as_const(w).piles().top(Golf::Waste), moving);
        // Depth 2, as the deal had put one card on the waste.
        QCOMPARE(std::as_const(w).piles().place(moving), (games::Place{Golf::Waste, 2}));
        QCOMPARE(testing::placeOf(moving), QPoint(350, 200));
        QCOMPARE(GetCardBlocked(top), 1);
        QCOMPARE(GetCardBlocked(moving), 0);
        QCOMPARE(GetCardBlocked(std::as_const(w).piles().top(1)), 0);  // the column's new foot
        QCOMPARE(count(w, 1), 4);
    }

    // A click turns the stock's next card onto the waste inside its area, and nothing outside.
    void theStockClickArea_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("turns");
        QTest::newRow("inside") << StockPoint << true;
        QTest::newRow("top left corner") << QPoint(220, 200) << true;
        QTest::newRow("bottom right corner") << QPoint(291, 294) << true;
        // After a repaint the back is drawn from x = 218, but the press area starts at x = 220.
        QTest::newRow("left of it, on the back's edge") << QPoint(219, 250) << false;
        QTest::newRow("below it, on the back's lowest pixels") << QPoint(250, 295) << false;
        QTest::newRow("right of it") << QPoint(292, 250) << false;
        // The first and last pixels inside on every side, corners too, and the first outside.
        QList<QPoint> rows{QPoint(220, 200), QPoint(291, 294)};
        const testing::EdgePoints edges = testing::edgePoints(StockArea);
        // The first element is spelled out as a std::pair to fix the list's type; the second
        // pair's braces then convert to it.
        for (const auto& [points, turns] : {std::pair{edges.inside, true}, {edges.outside, false}})
            for (QPoint p : points) {
                // The edge points can repeat one another or the two corners named above; a point
                // already listed gets no second row.
                if (rows.contains(p)) continue;
                rows << p;
                QTest::addRow("%s %d,%d", turns ? "edge" : "outside", p.x(), p.y()) << p << turns;
            }
    }

    void theStockClickArea()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, turns);
        Game game;
        Golf& w = game.window;
        // Both tops are read before the click, which may change them.
        const int next = std::as_const(w).piles().top(Golf::Stock);
        const int oldTop = std::as_const(w).piles().top(Golf::Waste);
        testing::click(w, at);
        QCOMPARE(check(w), QString());
        QCOMPARE(std::as_const(w).piles().top(Golf::Waste), turns ? next : oldTop);
        QCOMPARE(count(w, Golf::Stock), turns ? 15 : 16);
        if (turns) {
            QCOMPARE(testing::placeOf(next), QPoint(350, 200));
            QCOMPARE(GetCardBlocked(oldTop), 1);
            QCOMPARE(GetCardBlocked(next), 0);
        }
    }

    // One pass: the stock's cards come in deck order; after the sixteenth the place shows
    // symbol 1 and clicks do nothing.
    void theStockGoesOnce()
    {
        Game game;
        Golf& w = game.window;
        for (int i = 1; i <= 16; ++i) {
            testing::click(w, StockPoint);
            // The first click must bring Deck[37], the sixteenth Deck[52].
            QCOMPARE(std::as_const(w).piles().top(Golf::Waste), games::Deck[stocked(i)]);
        }
        QCOMPARE(testing::markAt(w, QPoint(218, 198)), QString("mark 1"));
        QCOMPARE(testing::markAt(w, QPoint(220, 200)), QString("none"));  // no back left beside it
        const QList<int> before = testing::model(w);
        testing::click(w, StockPoint);
        QCOMPARE(testing::model(w), before);
        // The used-up stock must also stay marked as such when the table is drawn again.
        w.resize(w.width() + 1, w.height());
        QCOMPARE(testing::markAt(w, QPoint(218, 198)), QString("mark 1"));
        QCOMPARE(check(w), QString());
    }

    void anEmptiedColumnTakesNothing()
    {
        // Column 1 from its foot up: 5, 4, 3, 2, Ace, played on a 6 on the waste.
        Layout layout{{WasteStart, cardOf(6, Hearts)}};
        // Depth and value are the same number, so the 5 is the free foot and the Ace lies at the
        // top of the column.
        for (int d = 5; d >= 1; --d) layout.push_back({dealt(1, d), cardOf(d, Clubs)});
        Game game(layout);
        Golf& w = game.window;
        // The 5 goes on the 6, the 4 on the 5, and so on to the Ace, each one lower than the last.
        for (int v = 5; v >= 1; --v) testing::drag(w, testing::on(cardOf(v, Clubs)), WastePoint);
        QCOMPARE(count(w, 1), 0);
        const QList<int> before = testing::model(w);
        // The press is at (40, 40), where the column's first card lay. With no card left, neither
        // a click nor a drag may find one.
        testing::click(w, columnPlace(1, 1) + QPoint(30, 30));
        testing::drag(w, columnPlace(1, 1) + QPoint(30, 30), WastePoint);
        QCOMPARE(testing::model(w), before);
        QCOMPARE(check(w), QString());
    }

    void newGameErasesTheOldGame()
    {
        Game game;
        Golf& w = game.window;
        // Five turned cards give the old game more cards on the table than a fresh deal has, so
        // leftovers would show.
        for (int i = 0; i < 5; ++i) testing::click(w, StockPoint);
        // Exchanging the first and last cards puts card 52 in column 1 and hides card 1 in the
        // stock.
        testing::arrangeDeck({{1, 52}, {52, 1}});
        w.newGameCommand();
        // Sets are compared, so the order in which the table keeps its cards does not matter.
        std::set<int> shown;
        for (const PlacedCard& p : w.table()->cards()) shown.insert(p.card);
        std::set<int> expected;
        for (int position = 1; position <= WasteStart; ++position)
            expected.insert(games::Deck[position]);
        QCOMPARE(shown, expected);
        QCOMPARE(check(w), QString());
    }

    // A deal played to the winner dialog: a chain of 35 column cards, each one away from the
    // last, then the 16 stock cards turned; the last turn wins at its release.
    void playedToTheWin_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("by mouse") << false;
        QTest::newRow("by keys") << true;
    }

    void playedToTheWin()
    {
        QFETCH(bool, byKeys);
        // By keys, every click, drag and double-click below is played from the keyboard.
        testing::ByKeys keys(byKeys);
        // The chain runs 1 to 12, 11 to 1, 2 to 12, then 11: 12 + 11 + 11 + 1 = 35 values. It
        // stays below the King, on which no card could follow.
        QList<int> chain;
        for (int v = 1; v <= 12; ++v) chain << v;
        for (int v = 11; v >= 1; --v) chain << v;
        for (int v = 2; v <= 12; ++v) chain << v;
        chain << 11;
        std::array<int, 14> used{};
        // Hands out a further suit each time a value recurs, so no card is used twice. The values
        // 2 and 11 come up most, four times, which is as many as there are suits.
        auto next = [&](int value) { return cardOf(value, ++used[value]); };
        // The waste's 2 is taken first; the chain then starts with an Ace on it.
        Layout layout{{WasteStart, next(2)}};
        for (int k = 0; k < 35; ++k) {
            // Five links fill a column from its foot up: k = 0 is column 1, depth 5, k = 4 is
            // column 1, depth 1, and k = 5 starts column 2.
            const int column = k / 5 + 1, depth = 5 - k % 5;
            layout.push_back({dealt(column, depth), next(chain[k])});
        }
        Game game(layout);
        Golf& w = game.window;
        for (int k = 0; k < 35; ++k) {
            testing::drag(w, testing::on(std::as_const(w).piles().top(k / 5 + 1)), WastePoint);
            // One dealt card plus the k + 1 played so far.
            QCOMPARE(count(w, Golf::Waste), k + 2);
        }
        QCOMPARE(check(w), QString());
        int winners = 0;
        QString caption;
        // The answer is set up before the stock is turned, since the dialog appears during the
        // last click.
        testing::answerWhenShown<frame::Winner>([&](frame::Winner* winner) {
            ++winners;
            caption = winner->windowTitle();
            winner->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        for (int i = 1; i <= 16; ++i) {
            // Checked before each turn: empty columns alone must not win while stock cards remain.
            QCOMPARE(winners, 0);
            testing::click(w, StockPoint);
        }
        QCOMPARE(winners, 1);
        QCOMPARE(caption, QString("Golf Solitaire"));
        // The winner's New Game dealt again in the same window.
        QVERIFY(w.isVisible());
        QCOMPARE(count(w, Golf::Waste), 1);
        QCOMPARE(int(w.table()->cards().size()), 36);
        QCOMPARE(check(w), QString());
    }

    void storm_data() { testing::addStormRows({7u, 71u, 707u, 7007u, 70007u}); }

    void storm()
    {
        QFETCH(quint64, seed);
        // The rules go in as a function, so the shared storm can judge Golf's window by them.
        testing::verifyStorm<Golf>(seed, check);
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included after
// it.
QTEST_MAIN(TestGolf)
#include "tst_golf.moc"
