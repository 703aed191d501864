/*
 * Plays Klondike through simulated mouse events, and in one test through the keyboard, and
 * compares the piles, card records and drawn table with rules written out here. A test usually
 * arranges the deck through a list of position and card pairs, opens a game window that deals from
 * it, presses, drags and releases at pixel positions, then calls check, which builds the rule set
 * and returns a text that is empty when nothing is wrong. Table-driven tests describe a move as a
 * small value that play turns into mouse events. Deck order and card status belong to no window,
 * so the deck has to be arranged before the deal that is to use it. Two further tests play at
 * random from fixed seeds.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "cardlib.h"
#include "changeback.h"
#include "consistency.h"
#include "deck.h"
#include "harness.h"
#include "klondike.h"
#include "rules.h"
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
const QRect StockArea(QPoint(10, 10), QPoint(85, 110));

using testing::DealWaitMs;
// An upper limit for each seed, as the loop in guidedPlay ends early at the first failure. The
// closing checks there need a block move, a King move and four cards home within this many steps,
// so a much smaller number could fail them by chance.
constexpr int GuidedSteps = 8000;

using testing::Layout;

// The position in the deck of the card dealt to a column at a depth (rows are dealt in turn,
// each from its own column to column 7).
constexpr int dealt(int column, int depth)
{
    // Row r covers columns r to 7 and so has 8 - r cards. For column 3 at depth 2, row 1 adds 7,
    // and column 3 is the 3 - 2 + 1 = 2nd card of row 2, which gives 9. The column must be at
    // least as large as the depth, since a column has no deeper rows.
    int position = 0;
    for (int row = 1; row < depth; ++row) position += 8 - row;
    return position + column - depth + 1;
}
// Ties the formula to known places at compile time: the deal ends with card 28 on column 7, and
// row 2 starts with card 8 on column 2. Layouts in the tests would put cards in the wrong places
// if this slipped.
static_assert(dealt(7, 7) == 28 && dealt(2, 2) == 8 && dealt(3, 2) == 9);

// The position in the deck of the i-th card the stock turns.
constexpr int stocked(int i) { return 28 + i; }

// The order set here outlasts one deal: playedToTheWin gets the same cards again from a second
// deal. An empty layout leaves card i at position i.
void arrange(const Layout& layout) { testing::arrangeDeck(layout); }

// Depths run from 1, so the count of a pile is also the depth of its top card, and 0 means an
// empty pile.
int pileCount(const Klondike& w, int pile) { return w.piles().count(pile); }
// Takes the depth first and the pile second, the reverse of piles().card and of games::Place. Both
// are int, so swapped arguments compile without a word: pileCard(w, 1, 2) is the bottom card of
// column 2.
int pileCard(const Klondike& w, int depth, int pile) { return w.piles().card(pile, depth); }
games::Place cardPlace(const Klondike& w, int card) { return w.piles().place(card); }
int stockLeft(const Klondike& w) { return pileCount(w, Klondike::Stock); }

// Holds for piles 1 to 7. The waste is pile 0 and the foundations start at 8, so a plain
// comparison with either end would let one of them in.
bool isColumn(int pile) { return pile >= Klondike::FirstColumn && pile <= Klondike::LastColumn; }

// What Klondike's rules say of every card, whatever the game's own code does.
QString check(const Klondike& w)
{
    // Each member answers one question about a place, and checkConsistency puts the answers beside
    // what the window holds. Positions are spelled out as numbers instead of being asked of the
    // game, so a wrong layout in the game cannot confirm itself.
    testing::Oracle oracle;
    // The table's layout, from the rules: the waste, seven columns, four foundations.
    oracle.position = [](games::Place at) {
        // The waste has one position whatever the depth, so its cards lie exactly on top of each
        // other.
        if (at.pile == 0) return QPoint(95, 13);
        // Columns are 80 pixels apart and cards 16 pixels down from each other. Column 3 at depth
        // 2 gives 80 * 2 + 10 = 170 and 16 * 2 + 120 = 152.
        if (at.pile <= 7) return QPoint(80 * (at.pile - 1) + 10, 16 * at.depth + 120);
        // Pile 8 comes out at x = 250 and pile 11 at x = 490. The depth plays no part, as a
        // foundation's cards share one place.
        return QPoint(80 * (at.pile - 7) + 170, 10);
    };
    // Exactly the top cards of the waste, the columns and the foundations are free.
    oracle.free = [](const games::Piles& p, games::Place at) {
        // This is about lying uncovered, not about being face up: a face-down card on top of a
        // column is free as well, which faceDownTopIsNoTargetUntilTurnedUp relies on.
        return at.pile != Klondike::Stock && at.depth == p.count(at.pile);
    };
    // Outside the columns every card is face up; the columns' faces are checked in order.
    oracle.faceUp = [](const games::Piles& p, games::Place at) {
        // For a column card the answer is the card's own state, so either face agrees here. What
        // limits the faces in a column is the order rule below, which lets no face-down card lie
        // on a face-up one.
        return !isColumn(at.pile) || p.isFaceUp(p.card(at.pile, at.depth));
    };
    // A face-up column card carries what lies on it; elsewhere only the top card moves.
    oracle.movable = [](const games::Piles& p, games::Place at) {
        // Status 0 is face down. A face-down column card does not move even when it is on top,
        // which sets this rule apart from the free rule above.
        const int card = p.card(at.pile, at.depth);
        if (isColumn(at.pile)) return GetCardStatus(card) != 0;
        return at.pile != Klondike::Stock && at.depth == p.count(at.pile);
    };
    // Returns a description of the first break found, foundations before columns, or an empty
    // string. The text ends up in the test's failure message, so it names the card and, for a
    // foundation, its place.
    oracle.order = [](const games::Piles& p) -> QString {
        // Foundation f belongs to suit f - 7, so 8 is Clubs and 11 is Spades, and the card at
        // depth d must have value d. That one comparison covers the Ace at the bottom, the rising
        // order and duplicates.
        for (int f = Klondike::FirstFoundation; f <= Klondike::LastFoundation; ++f) {
            for (int d = 1; d <= p.count(f); ++d) {
                const int card = p.card(f, d);
                if (GetCardSuit(card) != f - 7 || GetCardValue(card) != d)
                    return QStringLiteral("%1 at depth %2 of foundation %3")
                        .arg(testing::describe(card))
                        .arg(d)
                        .arg(f);
            }
        }
        // Compares neighbours only, so a column with one card or none passes. Starting at depth 2
        // keeps d - 1 within the pile.
        for (int c = Klondike::FirstColumn; c <= Klondike::LastColumn; ++c) {
            for (int d = 2; d <= p.count(c); ++d) {
                const int below = p.card(c, d - 1), card = p.card(c, d);
                if (GetCardStatus(below) != 0 && GetCardStatus(card) == 0)
                    return QStringLiteral("face-down %1 lies on a face-up card")
                        .arg(testing::describe(card));
                // Applies only when the lower card is face up, because the deal lays face-down
                // cards in any order. A black 7 under a red 6 passes: the colours differ and 7
                // equals 6 + 1. With a face-down card below, the card on it may be anything.
                if (GetCardStatus(below) != 0 && (GetCardColor(below) == GetCardColor(card) ||
                                                  GetCardValue(below) != GetCardValue(card) + 1))
                    return QStringLiteral("%1 does not build down in alternating colours")
                        .arg(testing::describe(card));
            }
        }
        return {};
    };
    // The result is compared with an empty string and not tested as a bool, so that QCOMPARE
    // prints the description itself when it fails.
    return testing::checkConsistency(w, oracle);
}

// Sends one bare event, unlike click or doubleClick. doubleClickNeedsItsOwnPress needs this to
// deliver a double-click event on its own. The button is the one that acts, held is the set that
// is down at that moment.
void send(Klondike& window, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    testing::sendToWindowAt(window, type, at, button, held);
}

using testing::click;
using testing::doubleClick;
using testing::drag;
using testing::markAt;
using testing::moveTo;
using testing::on;
using testing::placeOf;
using testing::press;
using testing::records;
using testing::release;
using testing::snapshot;

// Lies well inside the stock's area, which runs from (10, 10) to (85, 110).
const QPoint StockPoint(40, 50);
// The waste's cards have their corner at (95, 13), so this point is 30 pixels right and 8 down on
// whichever card is on top.
const QPoint WastePoint(125, 21);
// A point to press or release at, 30 right of and 40 below the corner that foundationPlace gives.
// Clubs, suit 1, is at (280, 50) and Spades, suit 4, at (520, 50).
QPoint foundationPoint(int suit) { return QPoint(80 * suit + 200, 50); }
// The corner of a card in a column, by the same figures as in check: column 1 at depth 1 is (10,
// 136).
QPoint columnPlace(int column, int depth) { return QPoint(80 * column - 70, 16 * depth + 120); }
QPoint foundationPlace(int suit) { return QPoint(80 * suit + 170, 10); }

// Reads what is drawn at the stock's corner. The tests expect a back with its design number while
// cards are left to turn, mark 2 once the last is turned, and mark 1 before the first deal or
// after a click that found nothing to turn in stock or waste.
QString stockMark(const Klondike& w) { return markAt(w, QPoint(10, 10)); }

int tableIndex(const Klondike& w, int card)
{
    // The list is in drawing order, which makes the index useful: repaintMidGame compares two of
    // them to see that a covered card is drawn before the one on it. The result is -1 for a card
    // that is not on the table, so check for that before indexing with it.
    const auto& cards = w.table()->cards();
    const auto it = std::find_if(cards.begin(), cards.end(),
                                 [card](const PlacedCard& p) { return p.card == card; });
    return it == cards.end() ? -1 : int(it - cards.begin());
}

// A shown Klondike window with a deal from the arranged deck.
using Game = testing::Dealt<Klondike>;

// One thing the mouse does in a rule's row: cards are named by number, places by pixels.
struct Move {
    // Drag aims at another card and DragTo at a pixel, so a row can drop on an empty place, in a
    // gap or on an edge, where there is no card to name.
    enum Kind { Drag, DragTo, Click, DoubleClick };
    Kind kind = Click;
    int card = 0;  // the card pressed (0: press at `at`)
    int onto = 0;  // Drag: the card it is dropped on
    QPoint at;     // DragTo, Click without a card: the pointer
};

// These helpers fill the fields a kind does not use with 0 or a null point. They follow the member
// order of Move, so a new member in the middle of it has to be added here too.
Move dragOnto(int card, int onto) { return {Move::Drag, card, onto, {}}; }
Move dragTo(int card, QPoint at) { return {Move::DragTo, card, 0, at}; }
Move clickAt(QPoint at) { return {Move::Click, 0, 0, at}; }
Move clickOn(int card) { return {Move::Click, card, 0, {}}; }
Move doubleClickOn(int card) { return {Move::DoubleClick, card, 0, {}}; }

// Carries out a move with real mouse events and reports nothing. A set-up move that is refused
// goes unnoticed here, so the later expectations of the row have to depend on it.
void play(Klondike& w, const Move& m)
{
    // Card numbers start at 1, which leaves 0 to mean that the press goes to a pixel. Card
    // positions are looked up now, when the move is played, so a row can name a card that an
    // earlier move has shifted.
    const QPoint from = m.card ? on(m.card) : m.at;
    switch (m.kind) {
        // Both points are worked out before the drag begins, so the target is where the other card
        // lies before anything is picked up.
        case Move::Drag: drag(w, from, on(m.onto)); break;
        case Move::DragTo: drag(w, from, m.at); break;
        case Move::Click: click(w, from); break;
        case Move::DoubleClick: doubleClick(w, from); break;
    }
}

}  // namespace

// What a rule's move does: it moves the card (and every card on it), it is refused and nothing
// changes, or it only turns a face-down card up.
enum Outcome { Moves, Refused, TurnsUp };

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// closes above and opens again below. The declarations let these types travel through addColumn
// and QFETCH.
Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Layout)

namespace {

// The pile of each Klondike place, for the rows below.
constexpr int ColumnOf1 = 1, ColumnOf2 = 2, ColumnOf3 = 3, ColumnOf4 = 4;
// A foundation's pile number is its suit plus 7, the same relation check uses.
constexpr int ClubsHome = 8, DiamondsHome = 9, HeartsHome = 10, SpadesHome = 11;

}  // namespace

// Qt Test runs the private slots in order of declaration, and a slot with the suffix _data
// supplies the rows for the one it is named after. The deck and the card records are read without
// naming a window, so they are shared by whatever games exist. A test that wants two windows has
// to close the first before it reads the state of the second.
class TestKlondike : public testing::GameTest {
    Q_OBJECT

public:
    TestKlondike() : GameTest(1) {}

private slots:
    // Every press and release area, from the rules: first and last pixels inside on every
    // side, and the first outside.
    void placeEdges_data()
    {
        // The rows below give a pile number and its area, and placeEdges reads them through the
        // shared harness. The areas are built from two corners that both lie inside: column 1 runs
        // from x = 10 to 80, which is 71 pixels, and column 2 starts at 90, so 81 to 89 belong to
        // neither.
        testing::addPlaceEdgeColumns();
        QTest::newRow("column 1") << 1 << QRect(QPoint(10, 136), QPoint(80, 230));
        QTest::newRow("column 2") << 2 << QRect(QPoint(90, 136), QPoint(160, 230));
        QTest::newRow("column 3") << 3 << QRect(QPoint(170, 136), QPoint(240, 230));
        QTest::newRow("column 4") << 4 << QRect(QPoint(250, 136), QPoint(320, 230));
        QTest::newRow("column 5") << 5 << QRect(QPoint(330, 136), QPoint(400, 230));
        QTest::newRow("column 6") << 6 << QRect(QPoint(410, 136), QPoint(480, 230));
        QTest::newRow("column 7") << 7 << QRect(QPoint(490, 136), QPoint(560, 230));
        // Foundations use the same x positions as columns 4 to 7 but end at y = 105, while the
        // columns begin at 136. The band between them belongs to neither.
        QTest::newRow("foundation 8") << 8 << QRect(QPoint(250, 10), QPoint(320, 105));
        QTest::newRow("foundation 9") << 9 << QRect(QPoint(330, 10), QPoint(400, 105));
        QTest::newRow("foundation 10") << 10 << QRect(QPoint(410, 10), QPoint(480, 105));
        QTest::newRow("foundation 11") << 11 << QRect(QPoint(490, 10), QPoint(560, 105));
        // The stock goes by the literal pile number 12 here, and stockPlaceEdges passes the same
        // one.
        QTest::newRow("stock") << 12 << StockArea;
    }

    // A click at the stock place's first and last pixels inside turns it; one pixel outside
    // does not.
    void stockPlaceEdges()
    {
        testing::Dealt<Klondike> game;
        // The harness hands back a text, compared with an empty one so that a failure shows which
        // click went wrong.
        QCOMPARE(testing::stockEdgeClicks(game.window, 12, StockArea), QString());
    }

    void placeEdges() { testing::verifyPlaceEdges<Klondike>(); }

    void firstDealComesFromTimer1()
    {
        // Has to come before the window deals. With card i at position i, an expected card number
        // can be written as its deal position.
        arrange({});  // Deck(i) = i
        Klondike window;
        window.load();
        window.show();
        // Showing the window does not run the event loop, so the timer has had no chance to deal
        // and the table is still bare.
        QVERIFY(window.table()->cards().empty());
        QCOMPARE(stockMark(window), QString("mark 1"));
        // Lets the event loop run until the deal has happened, up to the time limit, so the test
        // does not depend on an exact timer interval.
        QTRY_VERIFY_WITH_TIMEOUT(!window.table()->cards().empty(), DealWaitMs);

        QCOMPARE(int(window.table()->cards().size()), 28);
        for (int c = 1; c <= 7; ++c) {
            QCOMPARE(pileCount(window, c), c);
            for (int depth = 1; depth <= c; ++depth) {
                // With the unchanged deck the position returned is also the card's number, so
                // column 2 at depth 2 must hold card 8.
                const int card = dealt(c, depth);
                const bool top = depth == c;
                QVERIFY(window.table()->holds(card));
                QCOMPARE(placeOf(card), columnPlace(c, depth));
                // A face-up card has status -1 and a face-down one 0. Blocked is 1 for a card with
                // another on it, so after the deal only the last card of a column is face up and
                // free.
                QCOMPARE(GetCardStatus(card), top ? -1 : 0);
                QCOMPARE(GetCardBlocked(card), top ? 0 : 1);
            }
        }
        QCOMPARE(pileCard(window, 7, 7), 28);  // Deck(28) tops column 7
        for (int f = Klondike::FirstFoundation; f <= Klondike::LastFoundation; ++f) {
            QCOMPARE(pileCount(window, f), 0);
            QCOMPARE(markAt(window, QPoint(80 * (f - 7) + 170, 10)), QString("mark 3"));
        }
        QCOMPARE(pileCount(window, Klondike::Waste), 0);
        QCOMPARE(stockMark(window), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(window), QString());

        // The first click turns Deck(29) to Deck(31): the stock starts a fresh pass of 24.
        click(window, StockPoint);
        // Three cards leave the 24 in the stock, hence 21 below. Card 31 was turned last and lies
        // on top; card 29 is under it at the same place, as the waste does not fan out.
        QCOMPARE(pileCount(window, Klondike::Waste), 3);
        QCOMPARE(window.table()->cardAt(WastePoint), 31);
        QCOMPARE(placeOf(29), QPoint(95, 13));
        // Cards still in the stock are not on the table at all; a drawn back stands for them.
        QVERIFY(!window.table()->holds(32));
        QCOMPARE(stockLeft(window), 21);
        QCOMPARE(check(window), QString());
    }

    // A press on the stock before the first deal finds it empty, whatever an earlier game
    // left in the shared stock pointer.
    void stockPressBeforeTheFirstDeal()
    {
        {
            // The inner block ends this game before the next window exists, so what it leaves
            // behind is just the state that belongs to no window.
            Game earlier;
            click(earlier.window, StockPoint);
            QCOMPARE(pileCount(earlier.window, Klondike::Waste), 3);
        }
        Klondike window;
        window.load();
        window.show();
        // The click has to land before the timer deals, and the checks after it show that it did:
        // no cards on the table and none in the waste.
        click(window, StockPoint);
        QVERIFY(window.table()->cards().empty());
        QCOMPARE(pileCount(window, Klondike::Waste), 0);
        QCOMPARE(stockMark(window), QString("mark 1"));
        QCOMPARE(check(window), QString());
        // The early click must not keep the ordinary first deal from coming.
        QTRY_VERIFY_WITH_TIMEOUT(!window.table()->cards().empty(), DealWaitMs);
        QCOMPARE(check(window), QString());
    }

    // Every rule of play as a row: an arranged deal, moves that set the position up, one move,
    // and where the moved card lies afterwards. A refused move leaves every pile as it was and
    // the card back at its place.
    void rules_data()
    {
        // Each row streams its values in this order, and rules fetches them by these names and
        // types. A new column needs a value in every row below and a matching fetch.
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QList<Move>>("setUp");
        QTest::addColumn<Move>("move");
        QTest::addColumn<int>("card");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("pile");  // where `card` lies afterwards
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("faceUp");

        const int aceC = cardOf(1, Clubs), aceD = cardOf(1, Diamonds), aceH = cardOf(1, Hearts);
        const int aceS = cardOf(1, Spades), twoH = cardOf(2, Hearts), twoD = cardOf(2, Diamonds);
        const int threeH = cardOf(3, Hearts), threeC = cardOf(3, Clubs),
                  fiveD = cardOf(5, Diamonds);
        const int sixH = cardOf(6, Hearts), sixD = cardOf(6, Diamonds), sevenC = cardOf(7, Clubs);
        const int sixS = cardOf(6, Spades), twoC = cardOf(2, Clubs);
        const int sevenD = cardOf(7, Diamonds), sevenS = cardOf(7, Spades);
        const int eightS = cardOf(8, Spades), eightD = cardOf(8, Diamonds),
                  fiveC = cardOf(5, Clubs);
        const int jackS = cardOf(11, Spades), queenH = cardOf(12, Hearts),
                  kingS = cardOf(13, Spades);
        // Inside column 1's area, x 10 to 80 and y 136 to 230, and away from its edges.
        const QPoint emptyColumn1(40, 180);

        // Picking up.
        QTest::newRow("pick up: a face-down card under others takes nothing")
            << Layout{{dealt(3, 2), sixH}, {dealt(2, 2), sevenC}} << QList<Move>{}
            << dragOnto(sixH, sevenC) << sixH << Refused << ColumnOf3 << 2 << false;
        // Moving the red 6 of Hearts uncovers the 6 of Diamonds, still face down. By colour and
        // value it would fit on the black 7 it is dragged to, so its face alone keeps it in column
        // 3. The press turns it up where it lies, at depth 2.
        QTest::newRow("pick up: a face-down top turns up and is not lifted")
            << Layout{{dealt(3, 3), sixH},
                      {dealt(2, 2), sevenC},
                      {dealt(3, 2), sixD},
                      {dealt(4, 4), sevenS}}
            << QList<Move>{dragOnto(sixH, sevenC)} << dragOnto(sixD, sevenS) << sixD << TurnsUp
            << ColumnOf3 << 2 << true;
        QTest::newRow("pick up: a click turns up the face-down top a move uncovered")
            << Layout{{dealt(3, 3), sixH}, {dealt(2, 2), sevenC}, {dealt(3, 2), sixD}}
            << QList<Move>{dragOnto(sixH, sevenC)} << clickOn(sixD) << sixD << TurnsUp << ColumnOf3
            << 2 << true;
        // One click on the stock turns positions 29 to 31, so the card at stocked(3) is the one on
        // top of the waste.
        QTest::newRow("pick up: the waste's top card")
            << Layout{{stocked(3), sixH}, {dealt(2, 2), sevenC}} << QList<Move>{clickAt(StockPoint)}
            << dragOnto(sixH, sevenC) << sixH << Moves << ColumnOf2 << 3 << true;
        // The Two goes home in the set-up and then comes back onto a black 3. Column 3 held three
        // cards, so it lands at depth 4.
        QTest::newRow("pick up: a foundation's top card back to a column")
            << Layout{{dealt(1, 1), aceH}, {dealt(2, 2), twoH}, {dealt(3, 3), threeC}}
            << QList<Move>{dragTo(aceH, foundationPoint(Hearts)), dragOnto(twoH, aceH)}
            << dragOnto(twoH, threeC) << twoH << Moves << ColumnOf3 << 4 << true;

        // Onto a column: other colour, one lower.
        QTest::newRow("column: red 6 on black 7")
            << Layout{{dealt(3, 3), sixH}, {dealt(2, 2), sevenC}} << QList<Move>{}
            << dragOnto(sixH, sevenC) << sixH << Moves << ColumnOf2 << 3 << true;
        QTest::newRow("column: black 6 on red 7")
            << Layout{{dealt(3, 3), sixS}, {dealt(2, 2), sevenD}} << QList<Move>{}
            << dragOnto(sixS, sevenD) << sixS << Moves << ColumnOf2 << 3 << true;
        QTest::newRow("column: red 6 on red 7")
            << Layout{{dealt(3, 3), sixH}, {dealt(2, 2), sevenD}} << QList<Move>{}
            << dragOnto(sixH, sevenD) << sixH << Refused << ColumnOf3 << 3 << true;
        QTest::newRow("column: red 6 on black 8")
            << Layout{{dealt(3, 3), sixH}, {dealt(2, 2), eightS}} << QList<Move>{}
            << dragOnto(sixH, eightS) << sixH << Refused << ColumnOf3 << 3 << true;
        QTest::newRow("column: red 6 on black 5")
            << Layout{{dealt(3, 3), sixH}, {dealt(2, 2), fiveC}} << QList<Move>{}
            << dragOnto(sixH, fiveC) << sixH << Refused << ColumnOf3 << 3 << true;
        // The black 7 would accept the red 6 if it lay in a column, so this row fails if the waste
        // is ever treated as a target.
        QTest::newRow("column: the waste's top is no target")
            << Layout{{dealt(3, 3), sixH}, {stocked(3), sevenC}} << QList<Move>{clickAt(StockPoint)}
            << dragOnto(sixH, sevenC) << sixH << Refused << ColumnOf3 << 3 << true;
        // The set-up puts the red 6 on the black 7 at depth 3 of column 2. Dragging the 7 from
        // depth 2 takes both, and it lands at depth 5 because column 4 had four cards.
        QTest::newRow("column: a block on other colour one lower")
            << Layout{{dealt(2, 2), sevenC}, {dealt(3, 3), sixH}, {dealt(4, 4), eightD}}
            << QList<Move>{dragOnto(sixH, sevenC)} << dragOnto(sevenC, eightD) << sevenC << Moves
            << ColumnOf4 << 5 << true;
        QTest::newRow("column: a block on the same colour")
            << Layout{{dealt(2, 2), sevenC}, {dealt(3, 3), sixH}, {dealt(4, 4), eightS}}
            << QList<Move>{dragOnto(sixH, sevenC)} << dragOnto(sevenC, eightS) << sevenC << Refused
            << ColumnOf2 << 2 << true;

        // Onto a foundation: same suit, one higher; a single card only.
        QTest::newRow("foundation: the next card of its suit")
            << Layout{{dealt(1, 1), aceH}, {dealt(2, 2), twoH}}
            << QList<Move>{dragTo(aceH, foundationPoint(Hearts))} << dragOnto(twoH, aceH) << twoH
            << Moves << HeartsHome << 2 << true;
        // The value is right and the colour is too, so only the exact suit can refuse this Two.
        QTest::newRow("foundation: another suit")
            << Layout{{dealt(1, 1), aceH}, {dealt(2, 2), twoD}}
            << QList<Move>{dragTo(aceH, foundationPoint(Hearts))} << dragOnto(twoD, aceH) << twoD
            << Refused << ColumnOf2 << 2 << true;
        QTest::newRow("foundation: two higher")
            << Layout{{dealt(1, 1), aceH}, {dealt(2, 2), threeH}}
            << QList<Move>{dragTo(aceH, foundationPoint(Hearts))} << dragOnto(threeH, aceH)
            << threeH << Refused << ColumnOf2 << 2 << true;
        // Shared by the next rows: three Hearts that can go home in turn, and a black Two that
        // would suit the red 3 by a column's rule.
        const Layout hearts{
            {dealt(1, 1), aceH}, {dealt(2, 2), twoH}, {dealt(3, 3), threeH}, {dealt(4, 4), twoC}};
        // Each of these needs the one before it, since the Two is dropped on the Ace's new place.
        const QList<Move> twoHome{dragTo(aceH, foundationPoint(Hearts)), dragOnto(twoH, aceH)};
        QTest::newRow("foundation: the next again") << hearts << twoHome << dragOnto(threeH, twoH)
                                                    << threeH << Moves << HeartsHome << 3 << true;
        // One lower and of the other colour is a column's rule, not a foundation's.
        QTest::newRow("foundation: one lower in the other colour")
            << hearts << (twoHome + QList<Move>{dragOnto(threeH, twoH)}) << dragOnto(twoC, threeH)
            << twoC << Refused << ColumnOf4 << 4 << true;
        // The Two of Hearts alone would go onto the Ace, but the Ace of Spades has been laid on it
        // first. Both must stay, with the Two at depth 3 of column 3.
        QTest::newRow("foundation: never a block")
            << Layout{{dealt(1, 1), aceH}, {dealt(3, 3), twoH}, {dealt(4, 4), aceS}}
            << QList<Move>{dragTo(aceH, foundationPoint(Hearts)), dragOnto(aceS, twoH)}
            << dragOnto(twoH, aceH) << twoH << Refused << ColumnOf3 << 3 << true;

        // An empty column takes only a King, alone or with the cards on it.
        const Layout kings{
            {dealt(1, 1), aceC}, {dealt(2, 2), kingS}, {dealt(3, 3), queenH}, {dealt(4, 4), jackS}};
        // Column 1 is dealt a single card, so sending its Ace home is the quickest way to an empty
        // column.
        const Move emptyIt = dragTo(aceC, foundationPoint(Clubs));
        QTest::newRow("empty column: a King")
            << kings << QList<Move>{emptyIt} << dragTo(kingS, emptyColumn1) << kingS << Moves
            << ColumnOf1 << 1 << true;
        // Released anywhere over the empty column's area, edges included.
        for (const auto& [where, at] : {std::pair{"at the top", QPoint(40, 136)},
                                        {"at the lowest point", QPoint(40, 230)},
                                        {"at the left edge", QPoint(10, 180)},
                                        {"at the right edge", QPoint(80, 180)}})
            QTest::newRow(qPrintable(QStringLiteral("empty column: a King %1").arg(where)))
                << kings << QList<Move>{emptyIt} << dragTo(kingS, at) << kingS << Moves << ColumnOf1
                << 1 << true;
        QTest::newRow("empty column: a Queen")
            << kings << QList<Move>{emptyIt} << dragTo(queenH, emptyColumn1) << queenH << Refused
            << ColumnOf3 << 3 << true;
        QTest::newRow("empty column: a King with a Queen on it")
            << kings << QList<Move>{emptyIt, dragOnto(queenH, kingS)} << dragTo(kingS, emptyColumn1)
            << kingS << Moves << ColumnOf1 << 1 << true;
        // The Jack goes onto the Queen first, so the block is valid in itself and the refusal
        // comes from the Queen at its bottom.
        QTest::newRow("empty column: a Queen with a Jack on it")
            << kings << QList<Move>{emptyIt, dragOnto(jackS, queenH)}
            << dragTo(queenH, emptyColumn1) << queenH << Refused << ColumnOf3 << 3 << true;
        // The area's last row is y = 230 and its first is 136, so this row and the next release
        // one pixel outside at either end.
        QTest::newRow("empty column: a King released below it")
            << kings << QList<Move>{emptyIt} << dragTo(kingS, QPoint(40, 231)) << kingS << Refused
            << ColumnOf2 << 2 << true;
        QTest::newRow("empty column: a King released above it")
            << kings << QList<Move>{emptyIt} << dragTo(kingS, QPoint(40, 135)) << kingS << Refused
            << ColumnOf2 << 2 << true;
        // x = 85 lies between column 1, which ends at 80, and column 2, which starts at 90.
        QTest::newRow("empty column: a King over the gap beside it")
            << kings << QList<Move>{emptyIt} << dragTo(kingS, QPoint(85, 180)) << kingS << Refused
            << ColumnOf2 << 2 << true;
        // (200, 180) is within column 3, which has cards. Column 1 is empty but must not draw the
        // King to itself from there.
        QTest::newRow("empty column: a King over a column with cards")
            << kings << QList<Move>{emptyIt} << dragTo(kingS, QPoint(200, 180)) << kingS << Refused
            << ColumnOf2 << 2 << true;

        // An empty foundation takes only the Ace of its suit.
        QTest::newRow("empty foundation: its Ace") << Layout{{dealt(1, 1), aceD}} << QList<Move>{}
                                                   << dragTo(aceD, foundationPoint(Diamonds))
                                                   << aceD << Moves << DiamondsHome << 1 << true;
        QTest::newRow("empty foundation: another suit's")
            << Layout{{dealt(1, 1), aceD}} << QList<Move>{} << dragTo(aceD, foundationPoint(Clubs))
            << aceD << Refused << ColumnOf1 << 1 << true;
        // The corners of the Diamonds area, (330, 10) and (400, 105), both count as inside.
        for (const auto& [where, at] : {std::pair{"top left corner", QPoint(330, 10)},
                                        {"bottom right corner", QPoint(400, 105)}})
            QTest::newRow(
                qPrintable(QStringLiteral("empty foundation: its Ace at its %1").arg(where)))
                << Layout{{dealt(1, 1), aceD}} << QList<Move>{} << dragTo(aceD, at) << aceD << Moves
                << DiamondsHome << 1 << true;
        // The first point is on another suit's foundation; the second is one pixel under the
        // Diamonds area, whose last row is 105.
        for (const auto& [where, at] : {std::pair{"the Hearts foundation", QPoint(440, 50)},
                                        {"just below its own", QPoint(360, 106)}})
            QTest::newRow(
                qPrintable(QStringLiteral("empty foundation: its Ace over %1").arg(where)))
                << Layout{{dealt(1, 1), aceD}} << QList<Move>{} << dragTo(aceD, at) << aceD
                << Refused << ColumnOf1 << 1 << true;
        QTest::newRow("empty foundation: a Two")
            << Layout{{dealt(1, 1), twoD}} << QList<Move>{}
            << dragTo(twoD, foundationPoint(Diamonds)) << twoD << Refused << ColumnOf1 << 1 << true;
        // The Clubs area ends at 320 and the Diamonds area begins at 330, so x = 325 hits neither.
        QTest::newRow("empty foundation: between two foundations")
            << Layout{{dealt(1, 1), aceD}} << QList<Move>{} << dragTo(aceD, QPoint(325, 50)) << aceD
            << Refused << ColumnOf1 << 1 << true;

        // The stock: three at a time; the waste turned over keeps its order.
        QTest::newRow("stock: a click turns three, the third on top")
            << Layout{{stocked(3), fiveD}} << QList<Move>{} << clickAt(StockPoint) << fiveD << Moves
            << int(Klondike::Waste) << 3 << true;
        // The stock's area ends at x = 85. The next card to be turned counts as the top of the
        // stock, so stocked(1) is expected at depth 24 and not 1. It is expected face up, since
        // status 0 occurs only in columns.
        QTest::newRow("stock: a click beside it turns nothing")
            << Layout{{stocked(1), fiveD}} << QList<Move>{} << clickAt(QPoint(88, 50)) << fiveD
            << Refused << int(Klondike::Stock) << 24 << true;
        // Eight turns of three bring all 24 cards to the waste. The ninth click turns the waste
        // back and deals three in one go, so the card first turned lies at depth 1 of the waste
        // again.
        QList<Move> wholePass;
        for (int turn = 1; turn <= 8; ++turn) wholePass << clickAt(StockPoint);
        QTest::newRow("stock: the waste turned over is turned again in order")
            << Layout{{stocked(1), fiveD}} << wholePass << clickAt(StockPoint) << fiveD << Moves
            << int(Klondike::Waste) << 1 << true;

        // A double-click sends a free card to its foundation when it fits.
        QTest::newRow("double-click: a free Ace")
            << Layout{{dealt(1, 1), aceS}} << QList<Move>{} << doubleClickOn(aceS) << aceS << Moves
            << SpadesHome << 1 << true;
        // The first double-click has to send the Ace home, or the second has no started suit to
        // add to.
        QTest::newRow("double-click: the next card of a started suit")
            << Layout{{dealt(1, 1), aceH}, {dealt(2, 2), twoH}} << QList<Move>{doubleClickOn(aceH)}
            << doubleClickOn(twoH) << twoH << Moves << HeartsHome << 2 << true;
        QTest::newRow("double-click: a Two before its Ace")
            << Layout{{dealt(2, 2), twoH}} << QList<Move>{} << doubleClickOn(twoH) << twoH
            << Refused << ColumnOf2 << 2 << true;
        QTest::newRow("double-click: a card that does not fit")
            << Layout{{dealt(4, 4), fiveD}} << QList<Move>{} << doubleClickOn(fiveD) << fiveD
            << Refused << ColumnOf4 << 4 << true;
        // The Ace comes straight from the waste, so the double-click must accept a card outside
        // the columns.
        QTest::newRow("double-click: the waste's top")
            << Layout{{stocked(3), aceD}} << QList<Move>{clickAt(StockPoint)} << doubleClickOn(aceD)
            << aceD << Moves << DiamondsHome << 1 << true;
    }

    void rules()
    {
        // The body is the same for every row: set up, note the state, make one move, then judge
        // the result by the row's outcome.
        QFETCH(Layout, layout);
        QFETCH(QList<Move>, setUp);
        QFETCH(Move, move);
        QFETCH(int, card);
        QFETCH(Outcome, outcome);
        QFETCH(int, pile);
        QFETCH(int, depth);
        QFETCH(bool, faceUp);
        Game game(layout);
        Klondike& w = game.window;
        for (const Move& m : setUp) play(w, m);
        // Checked before the move as well, so a break made by the set-up is not blamed on the move
        // under test.
        QCOMPARE(check(w), QString());
        // The two records differ in strictness. The model stays equal when a card merely turns
        // face up, as the TurnsUp case needs, while the snapshot must not change at all on a
        // refused move.
        const QList<int> model = testing::model(w), everything = snapshot(w);
        const games::Place from = cardPlace(w, card);
        // Counts from before the move, taken for the pile the card starts in and the one the row
        // expects. They are the same pile for a refused move.
        const int fromCount = pileCount(w, from.pile), toCount = pileCount(w, pile);
        // Makes sure the set-up left the card face down; otherwise the row would pass without
        // anything being turned.
        if (outcome == TurnsUp) QCOMPARE(GetCardStatus(card), 0);
        play(w, move);
        QCOMPARE(check(w), QString());
        // QCOMPARE is a macro, so the braces need the extra parentheses or the comma inside them
        // would split the argument.
        QCOMPARE(cardPlace(w, card), (games::Place{pile, depth}));
        QCOMPARE(GetCardStatus(card) != 0, faceUp);
        switch (outcome) {
            case Moves:
                QVERIFY(testing::model(w) != model);
                // A drag or a double-click carries the card and every card on it, and no other.
                if (move.kind != Move::Click) {
                    // The card itself and those above it. In the row with a block, column 2 has
                    // three cards and the 7 is at depth 2, so 3 - 2 + 1 = 2 are carried: column 2
                    // keeps 1 and column 4 goes from 4 to 6. Clicks are left out because a stock
                    // click moves cards the row does not name.
                    const int carried = fromCount - from.depth + 1;
                    QCOMPARE(pileCount(w, from.pile), fromCount - carried);
                    QCOMPARE(pileCount(w, pile), toCount + carried);
                }
                break;
            case Refused: QCOMPARE(snapshot(w), everything); break;
            case TurnsUp: QCOMPARE(testing::model(w), model); break;
        }
        // Leaves out the stock, whose cards have no place on the table to compare.
        if (std::as_const(w).piles().declaration(pile).onTable) {
            QCOMPARE(placeOf(card), std::as_const(w).piles().position(pile, depth));
            // A moved card can still be in flight, so the shown position is read only after no
            // flight is left.
            QTRY_VERIFY(w.table()->flights().empty());
            QCOMPARE(w.table()->shownPosition(card, 0).toPoint(), placeOf(card));
            // The table finds a top card where it lies.
            if (depth == pileCount(w, pile)) QCOMPARE(w.table()->cardAt(on(card)), card);
        }
    }

    void kingWithCardsToAnEmptyColumn_data()
    {
        // The releases are one inside column 1's area, one below its last row at 230 and one in
        // the gap between 80 and 90.
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty column") << QPoint(40, 200) << true;
        QTest::newRow("too low") << QPoint(40, 240) << false;
        QTest::newRow("over the gap") << QPoint(85, 200) << false;
    }

    void kingWithCardsToAnEmptyColumn()
    {
        QFETCH(QPoint, releaseAt);
        QFETCH(bool, accepted);
        const int ace = cardOf(1, Clubs), king = cardOf(13, Spades), queen = cardOf(12, Hearts);
        // Three single moves can now be made from the tops of columns 1, 2 and 3: the Ace leaves
        // column 1 empty and the Queen goes onto the King.
        Game game({{dealt(1, 1), ace}, {dealt(2, 2), king}, {dealt(3, 3), queen}});
        Klondike& w = game.window;
        drag(w, on(ace), foundationPoint(Clubs));
        drag(w, on(queen), on(king));
        QCOMPARE(pileCount(w, 2), 3);
        drag(w, on(king), releaseAt);
        QCOMPARE(check(w), QString());
        // If refused, the King stays at depth 2 of column 2 with the Queen at 3. If accepted, they
        // lie at depths 1 and 2 of column 1, so the checks below serve both cases.
        const int column = accepted ? 1 : 2;
        const int depth = accepted ? 1 : 2;
        QCOMPARE(placeOf(king), columnPlace(column, depth));
        QCOMPARE(placeOf(queen), columnPlace(column, depth + 1));
        QCOMPARE(cardPlace(w, queen), (games::Place{column, depth + 1}));
        QCOMPARE(pileCount(w, 1), accepted ? 2 : 0);
        QCOMPARE(pileCount(w, 2), accepted ? 1 : 3);
        QCOMPARE(GetCardBlocked(queen), 0);
        QCOMPARE(GetCardBlocked(king), 1);
        // The card that was under the King, at depth 1 of column 2, is uncovered only if the King
        // went away.
        QCOMPARE(GetCardBlocked(pileCard(w, 1, 2)), accepted ? 0 : 1);
    }

    void blockOntoATopCard_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("accepted");
        // The block is a red Two with a black Ace on it, so a column wants a black 3. The red 3
        // has the right value and only its colour is wrong.
        QTest::newRow("black 3 on a column") << cardOf(3, Clubs) << true;
        QTest::newRow("red 3 on a column") << cardOf(3, Diamonds) << false;
        // 2 of hearts would suit the hearts Ace by itself, but blocks never go home.
        QTest::newRow("Ace on its foundation") << cardOf(1, Hearts) << false;
    }

    void blockOntoATopCard()
    {
        QFETCH(int, target);
        QFETCH(bool, accepted);
        const int two = cardOf(2, Hearts), ace = cardOf(1, Spades), aceH = cardOf(1, Hearts);
        Game game({{dealt(1, 1), aceH},
                   {dealt(3, 3), two},
                   {dealt(4, 4), ace},
                   {dealt(5, 5), cardOf(3, Clubs)},
                   {dealt(6, 6), cardOf(3, Diamonds)}});
        Klondike& w = game.window;
        drag(w, on(aceH), foundationPoint(Hearts));
        drag(w, on(ace), on(two));
        // Column 3 was dealt three cards, so a fourth proves the Ace really lies on the Two before
        // the block is tried.
        QCOMPARE(pileCount(w, 3), 4);
        const QList<int> before = snapshot(w);
        // Read before the drag, so the expected places are measured from where the target lay when
        // the block was dropped on it.
        const QPoint targetAt = placeOf(target);
        drag(w, on(two), on(target));
        QCOMPARE(check(w), QString());
        if (!accepted) {
            QCOMPARE(placeOf(two), columnPlace(3, 3));
            QCOMPARE(placeOf(ace), columnPlace(3, 4));
            QCOMPARE(snapshot(w), before);
            return;
        }
        // The cards follow the target at 16 pixels each, Two then Ace. Column 5 grows from 5 to 7
        // and column 3 shrinks from 4 to 2.
        QCOMPARE(placeOf(two), targetAt + QPoint(0, 16));
        QCOMPARE(placeOf(ace), targetAt + QPoint(0, 32));
        QCOMPARE(pileCount(w, 5), 7);
        QCOMPARE(pileCount(w, 3), 2);
        QCOMPARE(GetCardBlocked(target), 1);
        QCOMPARE(GetCardBlocked(two), 1);
        QCOMPARE(GetCardBlocked(ace), 0);
        // The Two had covered depth 2 of column 3; with the block gone, that card must be free
        // again.
        QCOMPARE(GetCardBlocked(pileCard(w, 2, 3)), 0);
    }

    void pressAndReleaseWithoutMoving_data()
    {
        QTest::addColumn<int>("pressed");
        // This card may start a drag with the 6 on it, so letting go at once must return both. The
        // card in the next row is face down and covered, so it cannot even be picked up.
        QTest::newRow("face-up card with a card on it") << cardOf(7, Clubs);
        QTest::newRow("face-down card under others") << cardOf(9, Diamonds);
    }

    void pressAndReleaseWithoutMoving()
    {
        QFETCH(int, pressed);
        const int seven = cardOf(7, Clubs), six = cardOf(6, Hearts);
        Game game({{dealt(2, 2), seven}, {dealt(3, 3), six}, {dealt(4, 2), cardOf(9, Diamonds)}});
        Klondike& w = game.window;
        drag(w, on(six), on(seven));
        const QList<int> before = snapshot(w);
        click(w, on(pressed));
        QCOMPARE(snapshot(w), before);
        QCOMPARE(check(w), QString());
    }

    // A second left press while a drag is open (its release lost) must not hand that drag's
    // flags to the card pressed now.
    void secondPressCannotMoveACoveredCard_data()
    {
        QTest::addColumn<bool>("faceUp");
        QTest::newRow("face-down covered card") << false;
        QTest::newRow("face-up covered card") << true;
    }

    void secondPressCannotMoveACoveredCard()
    {
        QFETCH(bool, faceUp);
        const int seven = cardOf(7, Clubs), six = cardOf(6, Hearts), eight = cardOf(8, Diamonds);
        // Face down: the red 6 under the top of column 3 would fit on the black 7 of column 2.
        // Face up: the black 7 under the red 6 would fit on the red 8 of column 4.
        Game game({{dealt(2, 2), seven},
                   {dealt(3, 2), six},
                   {dealt(4, 4), eight},
                   {dealt(5, 5), cardOf(6, Diamonds)}});
        Klondike& w = game.window;
        // The chosen card always has another on it and always has a legal target by colour and
        // value. If the second press wrongly took over the open drag, the release would therefore
        // show as a changed snapshot.
        const int covered = faceUp ? seven : six;
        const int target = faceUp ? eight : seven;
        if (faceUp) drag(w, on(cardOf(6, Diamonds)), on(seven));
        const QList<int> before = snapshot(w);
        // Column 1 has one card, which is free, so this press opens a drag. No release follows it.
        press(w, on(pileCard(w, 1, 1)));
        press(w, on(covered));
        release(w, on(target));
        QCOMPARE(check(w), QString());
        QCOMPARE(snapshot(w), before);
    }

    // Card Backs and New Game put a drag that is still open back where it began.
    void commandsPutAnOpenDragBack_data()
    {
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("newGame");
        // The rows vary whether the pressed card has another on it, whether the pointer moved
        // after the press, and which command interrupts.
        QTest::newRow("single card, Card Backs") << false << true << false;
        QTest::newRow("block pressed, Card Backs") << true << false << false;
        QTest::newRow("block moving, Card Backs") << true << true << false;
        QTest::newRow("block moving, New Game") << true << true << true;
    }

    void commandsPutAnOpenDragBack()
    {
        QFETCH(bool, block);
        QFETCH(bool, moved);
        QFETCH(bool, newGame);
        const int seven = cardOf(7, Clubs), six = cardOf(6, Hearts), eight = cardOf(8, Diamonds);
        Game game({{dealt(2, 2), seven}, {dealt(3, 3), six}, {dealt(4, 4), eight}});
        Klondike& w = game.window;
        drag(w, on(six), on(seven));
        // After the first drag the 6 lies on the 7, so pressing the 7 picks up two cards and
        // pressing the 6 picks up one.
        const int pressed = block ? seven : six;
        // Taken before the press, so equality afterwards means that the cards and their records
        // are back as they were.
        const QList<int> before = testing::model(w) + records();
        press(w, on(pressed));
        if (moved) moveTo(w, QPoint(300, 330));
        if (newGame) {
            w.newGameCommand();
        } else {
            // The answer is set up before the command that shows the dialog. Rejecting it leaves
            // the back design alone, so the test sees just the effect on the drag.
            testing::answerWhenShown<frame::ChangeBack>(
                [](frame::ChangeBack* c) { c->done(QDialog::Rejected); });
            w.cardBacksCommand();
            QCOMPARE(testing::model(w) + records(), before);
        }
        QCOMPARE(check(w), QString());
        // The release that follows ends nothing.
        const QList<int> after = snapshot(w);
        // The red 8 would accept the black 7, alone or with its 6, so a drag left open by the
        // command would show here as a move.
        release(w, on(eight));
        QCOMPARE(snapshot(w), after);
        QCOMPARE(check(w), QString());
    }

    void faceDownTopIsNoTargetUntilTurnedUp()
    {
        const int ace = cardOf(1, Diamonds), seven = cardOf(7, Clubs), six = cardOf(6, Hearts);
        Game game({{dealt(2, 1), seven}, {dealt(2, 2), ace}, {dealt(3, 3), six}});
        Klondike& w = game.window;
        drag(w, on(ace), foundationPoint(Diamonds));
        // Uncovering a card makes it free at once but does not turn it: blocked is already 0 while
        // status is still 0. A target has to be both free and face up.
        QCOMPARE(GetCardStatus(seven), 0);
        QCOMPARE(GetCardBlocked(seven), 0);
        const QList<int> before = snapshot(w);
        drag(w, on(six), on(seven));
        QCOMPARE(snapshot(w), before);

        // A face-down top card cannot be dragged either: a press turns it up and takes nothing.
        drag(w, on(seven), QPoint(300, 300));
        QCOMPARE(GetCardStatus(seven), -1);
        QCOMPARE(placeOf(seven), columnPlace(2, 1));
        QCOMPARE(check(w), QString());
        // The same drag that was refused above now works, so the card's face was the one thing in
        // its way.
        drag(w, on(six), on(seven));
        QCOMPARE(placeOf(six), columnPlace(2, 2));
        QCOMPARE(check(w), QString());
    }

    void stockTurnsThreeAtATime()
    {
        const int ace = cardOf(1, Clubs);
        // Deck(i) = i except that the third card turned is the clubs Ace.
        Game game({{stocked(3), ace}});
        Klondike& w = game.window;
        // Read from the deck and not assumed, because placing the Ace at position 31 displaces
        // another card.
        const int first = games::Deck[stocked(1)], second = games::Deck[stocked(2)];
        click(w, StockPoint);
        QCOMPARE(pileCount(w, Klondike::Waste), 3);
        QCOMPARE(w.table()->cardAt(WastePoint), ace);
        QCOMPARE(GetCardBlocked(first), 1);
        QCOMPARE(GetCardBlocked(second), 1);
        QCOMPARE(GetCardBlocked(ace), 0);
        QCOMPARE(stockMark(w), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(w), QString());

        // Only the last card turned moves.
        drag(w, WastePoint, foundationPoint(Clubs));
        QCOMPARE(placeOf(ace), foundationPlace(Clubs));
        // Taking the top card frees the next one and no more.
        QCOMPARE(GetCardBlocked(second), 0);
        QCOMPARE(GetCardBlocked(first), 1);

        QList<int> order;  // the pass as it is turned, less the Ace
        order << first << second;
        // With the Ace gone, the count after each turn is one short of three times the turns: 5
        // after the second and 23 after the eighth. The mark is read before each click, while
        // cards are still left to turn.
        for (int turn = 2; turn <= 8; ++turn) {
            QCOMPARE(stockMark(w), QString("back %1").arg(app::cardBack()));
            click(w, StockPoint);
            QCOMPARE(pileCount(w, Klondike::Waste), 3 * turn - 1);
        }
        // Starts at depth 3 because the first two cards are in the list already. It ends with 23
        // cards.
        for (int d = 3; d <= pileCount(w, Klondike::Waste); ++d)
            order << pileCard(w, d, Klondike::Waste);
        QCOMPARE(stockMark(w), QString("mark 2"));
        QCOMPARE(check(w), QString());

        // The next click turns the waste back and starts the pass again in the same order.
        click(w, StockPoint);
        // One click both turns the waste back and deals three, so 23 - 3 = 20 remain.
        QCOMPARE(stockLeft(w), 20);
        QCOMPARE(pileCount(w, Klondike::Waste), 3);
        QCOMPARE(pileCard(w, 1, Klondike::Waste), order[0]);
        QCOMPARE(pileCard(w, 2, Klondike::Waste), order[1]);
        QCOMPARE(pileCard(w, 3, Klondike::Waste), order[2]);
        // 28 cards from the deal less none, as no column card has moved, plus the Ace at home and
        // three in the waste.
        QCOMPARE(int(w.table()->cards().size()), 28 + 1 + 3);
        QCOMPARE(stockMark(w), QString("back %1").arg(app::cardBack()));
        // Seven turns of three make 21 of the 23 cards, which leaves a short last turn.
        for (int turn = 2; turn <= 7; ++turn) click(w, StockPoint);
        QCOMPARE(pileCount(w, Klondike::Waste), 21);
        click(w, StockPoint);  // only two are left
        QCOMPARE(pileCount(w, Klondike::Waste), 23);
        QCOMPARE(w.table()->cardAt(WastePoint), order.last());
        QCOMPARE(GetCardBlocked(order.last()), 0);
        // The list has indices 0 to 22, so 21 is the card just under the last one turned.
        QCOMPARE(GetCardBlocked(order[21]), 1);
        QCOMPARE(stockMark(w), QString("mark 2"));
        for (int d = 1; d <= 23; ++d) QCOMPARE(pileCard(w, d, Klondike::Waste), order[d - 1]);
        QCOMPARE(check(w), QString());
    }

    void doubleClickOnTheStockTurnsOnce()
    {
        Game game;
        Klondike& w = game.window;
        // The double-click holds two presses, but only three cards may come: position 31 is on the
        // table and 32 is not.
        doubleClick(w, StockPoint);
        QCOMPARE(pileCount(w, Klondike::Waste), 3);
        QVERIFY(w.table()->holds(stocked(3)));
        QVERIFY(!w.table()->holds(stocked(4)));
        QCOMPARE(check(w), QString());
    }

    void doubleClickSendsHome_data()
    {
        QTest::addColumn<bool>("turnStock");
        QTest::addColumn<QList<int>>("clicked");  // double-clicked in turn, where they lie
        QTest::addColumn<int>("pile");            // where the last one ends up
        // The layout in the test puts these in columns 1 to 3 and under the stock's first turn.
        // The 2 of Spades starts face down beneath the Ace of Hearts, and the 2 of Diamonds lies
        // under the Ace of Diamonds in the waste.
        const int aceS = cardOf(1, Spades), twoS = cardOf(2, Spades);
        const int aceH = cardOf(1, Hearts), twoH = cardOf(2, Hearts);
        const int aceD = cardOf(1, Diamonds), twoD = cardOf(2, Diamonds);
        const int fiveD = cardOf(5, Diamonds);
        QTest::newRow("Ace from a column") << false << QList<int>{aceS} << 11;
        QTest::newRow("next card from a column") << false << QList<int>{aceH, twoH} << 10;
        QTest::newRow("Ace from the waste") << true << QList<int>{aceD} << 9;
        QTest::newRow("next card from the waste") << true << QList<int>{aceD, twoD} << 9;
        // Both Aces go home first, which uncovers the 2 of Spades and opens its foundation. In the
        // next row the Ace of Spades stays in column 1, so the same card only turns up and remains
        // in column 2.
        QTest::newRow("face-down top that fits") << false << QList<int>{aceS, aceH, twoS} << 11;
        QTest::newRow("face-down top that does not fit") << false << QList<int>{aceH, twoS} << 2;
        QTest::newRow("card that does not fit") << false << QList<int>{fiveD} << 4;
        QTest::newRow("2 before its Ace") << false << QList<int>{twoH} << 3;
    }

    void doubleClickSendsHome()
    {
        QFETCH(bool, turnStock);
        QFETCH(QList<int>, clicked);
        QFETCH(int, pile);
        Game game({{dealt(1, 1), cardOf(1, Spades)},
                   {dealt(2, 1), cardOf(2, Spades)},
                   {dealt(2, 2), cardOf(1, Hearts)},
                   {dealt(3, 3), cardOf(2, Hearts)},
                   {dealt(4, 4), cardOf(5, Diamonds)},
                   {stocked(2), cardOf(2, Diamonds)},
                   {stocked(3), cardOf(1, Diamonds)}});
        Klondike& w = game.window;
        if (turnStock) click(w, StockPoint);
        // Takes the tested card off the list, so the loop below handles just the cards that
        // prepare the position and insists that each one goes home.
        const int last = clicked.takeLast();
        for (int card : clicked) {
            doubleClick(w, on(card));
            QVERIFY(cardPlace(w, card).pile >= Klondike::FirstFoundation);
        }
        const games::Place from = cardPlace(w, last);
        doubleClick(w, on(last));
        QCOMPARE(check(w), QString());
        QCOMPARE(cardPlace(w, last).pile, pile);
        // Holds for the face-down rows too: the double-click turns the card up whether or not it
        // then fits.
        QCOMPARE(GetCardStatus(last), -1);
        if (pile >= Klondike::FirstFoundation) {
            QCOMPARE(placeOf(last), foundationPlace(GetCardSuit(last)));
            // The card was on top of its pile, so its old depth less one is what remains there.
            QCOMPARE(pileCount(w, from.pile), from.depth - 1);
        } else {
            QCOMPARE(cardPlace(w, last), from);
            QCOMPARE(placeOf(last), columnPlace(from.pile, from.depth));
        }
    }

    // A double-click acts at DownX and DownY, the last left press. A double-click of another
    // button, or one whose first press closed a dialog, must not act there.
    void doubleClickNeedsItsOwnPress_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("dialogBetween");
        QTest::newRow("right button") << Qt::RightButton << false;
        QTest::newRow("middle button") << Qt::MiddleButton << false;
        QTest::newRow("first press closed Card Backs") << Qt::LeftButton << true;
    }

    void doubleClickNeedsItsOwnPress()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, dialogBetween);
        // An Ace fits its empty foundation, so a double-click wrongly acting at the old press
        // would be seen at once.
        const int ace = cardOf(1, Spades);
        Game game({{dealt(1, 1), ace}});
        Klondike& w = game.window;
        // Leaves the last left press on the Ace, which stays where it is. The events that follow
        // must not make use of that position.
        click(w, on(ace));
        QCOMPARE(placeOf(ace), columnPlace(1, 1));
        const QList<int> before = testing::model(w) + records();
        const QPoint elsewhere(300, 380);
        if (dialogBetween) {
            testing::answerWhenShown<frame::ChangeBack>(
                [](frame::ChangeBack* c) { c->done(QDialog::Rejected); });
            // The dialog stands between the click and the double-click event, so the table gets a
            // second press whose first one it never saw.
            w.cardBacksCommand();
            // The second press of the double-click lands on the table.
            send(w, QEvent::MouseButtonDblClick, elsewhere, button, button);
            release(w, elsewhere, button);
        } else {
            // Tried away from the Ace and then right on it: neither the remembered place nor the
            // pointer's own may lead to a move.
            doubleClick(w, elsewhere, button);
            doubleClick(w, on(ace), button);
        }
        QCOMPARE(testing::model(w) + records(), before);
        QCOMPARE(check(w), QString());
    }

    void newGameTakesTheOldCardsOff()
    {
        const int ace = cardOf(1, Spades);
        Game game({{dealt(1, 1), ace}});
        Klondike& w = game.window;
        drag(w, on(ace), foundationPoint(Spades));
        click(w, StockPoint);
        click(w, StockPoint);
        // Two turns put six cards in the waste, so the new deal has both waste and foundation
        // cards to clear.
        QCOMPARE(pileCount(w, Klondike::Waste), 6);

        // Deck(i) = i: the old waste cards are in the new stock, the Ace in the new columns.
        arrange({});
        w.newGameCommand();
        // Comparing whole sets catches an old card left on the table as well as a new one not laid
        // out.
        std::set<int> expected, shown;
        for (int card = 1; card <= 28; ++card) expected.insert(card);
        for (const PlacedCard& p : w.table()->cards()) shown.insert(p.card);
        QCOMPARE(shown, expected);
        // cardAt gives 0 where no card lies, so the waste and the foundation are bare again.
        QCOMPARE(w.table()->cardAt(WastePoint), 0);
        QCOMPARE(w.table()->cardAt(foundationPoint(Spades)), 0);
        QCOMPARE(stockMark(w), QString("back %1").arg(app::cardBack()));
        QCOMPARE(markAt(w, foundationPlace(Spades)), QString("mark 3"));
        QCOMPARE(check(w), QString());
    }

    // A repaint (here after choosing another back) redraws every pile bottom first, and the
    // face-down cards in the new design.
    void repaintMidGame()
    {
        const int aceH = cardOf(1, Hearts), twoH = cardOf(2, Hearts);
        const int seven = cardOf(7, Clubs), six = cardOf(6, Hearts);
        Game game(
            {{dealt(1, 1), aceH}, {dealt(2, 2), twoH}, {dealt(6, 6), seven}, {dealt(7, 7), six}});
        Klondike& w = game.window;
        drag(w, on(aceH), foundationPoint(Hearts));
        drag(w, on(twoH), on(aceH));
        drag(w, on(six), on(seven));
        click(w, StockPoint);
        click(w, StockPoint);

        // Steps to the next design and wraps from the last one to 1. The press below aims 30
        // pixels into the chosen picture: they are 75 apart and the first starts at 10, so design
        // 1 is pressed at x = 40.
        const int chosen = app::cardBack() % BackDesigns + 1;
        testing::answerWhenShown<frame::ChangeBack>([chosen](frame::ChangeBack* c) {
            QTest::mousePress(c->tableWidget(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(75 * chosen - 65 + 30, 50));
        });
        const QList<int> before = testing::model(w) + records();
        w.cardBacksCommand();
        QCOMPARE(app::cardBack(), chosen);
        QCOMPARE(testing::model(w) + records(), before);

        QCOMPARE(w.table()->cardAt(WastePoint), pileCard(w, 6, Klondike::Waste));
        QCOMPARE(w.table()->cardAt(foundationPoint(Hearts)), twoH);
        QCOMPARE(stockMark(w), QString("back %1").arg(chosen));
        int onTable = 0;
        // Runs over the waste, columns and foundations. The stock has a higher number and is left
        // out, as its cards are not on the table.
        for (int pile = 0; pile <= Klondike::LastFoundation; ++pile) {
            for (int d = 1; d <= pileCount(w, pile); ++d) {
                const int card = pileCard(w, d, pile);
                ++onTable;
                // A covered card must come earlier in the drawing order, or it would be painted
                // over the card lying on it.
                if (d > 1) QVERIFY(tableIndex(w, pileCard(w, d - 1, pile)) < tableIndex(w, card));
                // Only columns are fanned out, so only there can a covered card still be found by
                // a point on it.
                if (pile >= 1 && pile <= 7) QCOMPARE(w.table()->cardAt(on(card)), card);
                const PlacedCard& shown = w.table()->cards()[tableIndex(w, card)];
                QCOMPARE(shown.faceUp, GetCardStatus(card) != 0);
                // The back design matters just for face-down cards, so it is not compared for the
                // others.
                if (!shown.faceUp) QCOMPARE(shown.back, chosen);
            }
        }
        // Together with the loop above, this shows that the repaint left no extra entries behind.
        QCOMPARE(int(w.table()->cards().size()), onTable);
        QCOMPARE(placeOf(six), columnPlace(6, 7));
        QCOMPARE(check(w), QString());
    }

    // Every card goes home, by mouse and by keys: the stock first, three at a time, then the
    // columns.
    void playedToTheWin_data()
    {
        QTest::addColumn<bool>("lastByDoubleClick");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("last card dropped, by mouse") << false << false;
        QTest::newRow("last card dropped, by keys") << false << true;
        QTest::newRow("last card double-clicked, by mouse") << true << false;
        QTest::newRow("last card double-clicked, by keys") << true << true;
    }

    void playedToTheWin()
    {
        QFETCH(bool, byKeys);
        // By keys, every click, drag and double-click below is played from the keyboard.
        testing::ByKeys keys(byKeys);
        QFETCH(bool, lastByDoubleClick);
        // The stock turns 3, 2, Ace of clubs and so on: each turn's top card goes home first.
        QList<int> stock;
        // 13 Clubs and 11 Diamonds fill the 24 places of the stock. The Queen and King of Diamonds
        // have to go into the columns.
        for (int v = 1; v <= 13; ++v) stock << cardOf(v, Clubs);
        for (int v = 1; v <= 11; ++v) stock << cardOf(v, Diamonds);
        // Swaps the first and third of each three, since the third card turned ends on top. Ace,
        // 2, 3 becomes 3, 2, Ace, so three double-clicks on the waste send them home in rising
        // order.
        for (int i = 0; i + 2 < stock.size(); i += 3) std::swap(stock[i], stock[i + 2]);
        // The columns, top card first, from column 7 down to column 1.
        QList<int> home;
        // 26 cards here and two Diamonds after them make the 28 of the columns, listed in the
        // order they will go home.
        for (int suit : {Hearts, Spades})
            for (int v = 1; v <= 13; ++v) home << cardOf(v, suit);
        home << cardOf(12, Diamonds) << cardOf(13, Diamonds);
        Layout layout;
        for (int i = 1; i <= 24; ++i) layout.push_back({stocked(i), stock[i - 1]});
        int next = 0;
        // Walks each column from its top card down, so the card that home lists next is always the
        // top of the column being emptied. Column 7 gets Ace to 7 of Hearts, with the Ace on top.
        for (int c = 7; c >= 1; --c)
            for (int depth = c; depth >= 1; --depth)
                layout.push_back({dealt(c, depth), home[next++]});
        Game game(layout);
        Klondike& w = game.window;

        for (int turn = 1; turn <= 8; ++turn) {
            click(w, StockPoint);
            // The waste's cards share one place, so the same point finds the next card after each
            // one leaves.
            for (int k = 0; k < 3; ++k) doubleClick(w, WastePoint);
            QCOMPARE(pileCount(w, Klondike::Waste), 0);
        }
        QCOMPARE(pileCount(w, 8), 13);
        QCOMPARE(pileCount(w, 9), 11);
        QCOMPARE(stockMark(w), QString("mark 2"));
        // Mark 2 still offers another pass; this click finds the waste empty too and settles on
        // mark 1, where a further click changes nothing.
        click(w, StockPoint);  // stock and waste used up
        QCOMPARE(stockMark(w), QString("mark 1"));
        click(w, StockPoint);
        QCOMPARE(stockMark(w), QString("mark 1"));
        QCOMPARE(pileCount(w, Klondike::Waste), 0);
        QCOMPARE(check(w), QString());

        int winners = 0;
        QString caption;
        // Set up before the last card goes home, as the dialog appears in answer to that move. The
        // counter shows that it comes once and not early.
        testing::answerWhenShown<frame::Winner>([&](frame::Winner* winner) {
            ++winners;
            caption = winner->windowTitle();
            winner->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        for (int i = 0; i < home.size(); ++i) {
            const int card = home[i];
            const bool last = i + 1 == home.size();
            const QPoint target = foundationPoint(GetCardSuit(card));
            // Earlier cards alternate between double-click and drag, so both ways of going home
            // are used on the way; the row decides how the last one goes.
            if (last ? lastByDoubleClick : i % 2 == 0) {
                doubleClick(w, on(card));
            } else {
                // A drag does not lift a face-down card, so it needs a click to turn it up first.
                // The double-click branch does both in one go.
                if (GetCardStatus(card) == 0) click(w, on(card));
                drag(w, on(card), target);
            }
            // The last card brings up the winner dialog and a new deal, so its place is no longer
            // that of the finished game.
            if (last) break;
            QCOMPARE(cardPlace(w, card).pile, GetCardSuit(card) + 7);
            QCOMPARE(winners, 0);
            QCOMPARE(check(w), QString());
        }
        QCOMPARE(winners, 1);
        QCOMPARE(caption, QString("Klondike Solitaire"));
        // The winner's New Game dealt the arranged deck again in the same window.
        QVERIFY(w.isVisible());
        QCOMPARE(int(w.table()->cards().size()), 28);
        QCOMPARE(pileCount(w, 10), 0);
        // The second deal uses the same arrangement, so the Ace of Hearts is on top of column 7
        // again.
        QCOMPARE(pileCard(w, 7, 7), cardOf(1, Hearts));
        QCOMPARE(stockMark(w), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(w), QString());
    }

    // Random play aimed at the cards, so that blocks, Kings and Aces really move; with Card
    // Backs and New Game in the middle of drags. The invariants hold after every event.
    void guidedPlay_data() { testing::addSeedRows({5u, 99u, 1234u, 31337u, 271828u}); }

    void guidedPlay()
    {
        QFETCH(quint64, seed);
        // The seed drives the choices made through pick, and check is handed over so that
        // guide.check can apply the rules of this file after an event.
        testing::Guided<Klondike> guide(seed, check);
        Klondike& w = guide.window;

        auto faceUpCards = [&] {
            std::vector<int> cards;
            for (const PlacedCard& p : w.table()->cards())
                if (p.faceUp) cards.push_back(p.card);
            return cards;
        };
        // Returns 0 for an empty list, which callers treat as no card. pick includes both its
        // ends, hence the size less one.
        auto anyCard = [&](const std::vector<int>& cards) {
            return cards.empty() ? 0 : cards[guide.pick(0, int(cards.size()) - 1)];
        };
        // Mostly where the card may go, so that the play goes deep.
        auto goodPoint = [&](int card) -> std::optional<QPoint> {
            std::vector<QPoint> points;
            for (int c = 1; c <= 7; ++c) {
                const int count = pileCount(w, c);
                // An empty column is offered to Kings only, at a random pixel of its area: for
                // column 1 that is x 10 to 80 and y 136 to 230.
                if (count == 0 && GetCardValue(card) == 13)
                    points.push_back(QPoint(80 * c - 70 + guide.pick(0, 70), guide.pick(136, 230)));
                if (count > 0 && games::isOtherColourOneLower(card, pileCard(w, count, c)))
                    points.push_back(guide.strip(pileCard(w, count, c)));
            }
            // A foundation that is ready for the card wins over the columns. The offsets keep the
            // point inside the area: for Clubs x runs from 250 to 310 and y from 10 to 90. A
            // covered card gets this point as well, so refused blocks are tried too.
            const int f = GetCardSuit(card) + 7;
            if (pileCount(w, f) + 1 == GetCardValue(card) && cardPlace(w, card).pile != f)
                return foundationPoint(GetCardSuit(card)) +
                       QPoint(guide.pick(-30, 30), guide.pick(-40, 40));
            // No legal place is an ordinary result; the caller then drops the card at a random
            // point.
            if (points.empty()) return std::nullopt;
            return points[guide.pick(0, int(points.size()) - 1)];
        };
        auto dropPoint = [&]() -> QPoint {
            // Four equally likely kinds of point: on a column's top card or empty place, in the
            // band of the columns, in the band of the foundations, or anywhere on the table.
            switch (guide.pick(0, 3)) {
                case 0: {
                    const int column = guide.pick(1, 7);
                    const int count = pileCount(w, column);
                    return count ? guide.strip(pileCard(w, count, column)) : columnPlace(column, 1);
                }
                case 1: return QPoint(guide.pick(10, 560), guide.pick(136, 230));
                case 2: return QPoint(guide.pick(250, 560), guide.pick(10, 105));
                default: return QPoint(guide.pick(0, 569), guide.pick(0, 428));
            }
        };

        int blockMoves = 0;
        int kingMoves = 0;  // to an empty column
        int home = 0;
        // The top cards of the waste and the columns, face up or face down.
        auto tops = [&](bool faceUp) {
            std::vector<int> cards;
            for (int pile = Klondike::Waste; pile <= Klondike::LastColumn; ++pile) {
                const int count = pileCount(w, pile);
                // Empty piles are skipped before the card is looked up, because depth 0 holds
                // none.
                if (count > 0 && (GetCardStatus(pileCard(w, count, pile)) != 0) == faceUp)
                    cards.push_back(pileCard(w, count, pile));
            }
            return cards;
        };
        // Stops at the first failure, so the reported state is the one that broke a rule.
        for (guide.step = 1; guide.step <= GuidedSteps && guide.ok(); ++guide.step) {
            // Out of 1000, 450 start a drag, 150 are double-clicks, 100 go for a face-down top,
            // 150 turn the stock, 148 click on some card and 2 deal anew. New games are rare so
            // that a position has time to develop.
            const int action = guide.pick(0, 999);
            if (action < 450) {
                std::vector<int> movable = faceUpCards();
                // Cards at home stay in the choice about one time in ten. Without this the play
                // would keep pulling them back as the foundations fill.
                std::erase_if(movable, [&](int c) {
                    return cardPlace(w, c).pile >= Klondike::FirstFoundation &&
                           guide.pick(0, 9) != 0;
                });
                const int card = anyCard(movable);
                if (card == 0) continue;
                const games::Place from = cardPlace(w, card);
                // Noted before the press, since the move itself changes what lies on the card.
                const bool covered = from.depth < pileCount(w, from.pile);
                press(w, guide.strip(card));
                guide.check("press");
                for (int k = guide.pick(0, 3); k > 0; --k) {
                    moveTo(w, dropPoint());
                    guide.check("move");
                }
                // About one drag in 50 is interrupted by Card Backs, and one in 300 of the rest by
                // New Game. The release below still follows, and has to be harmless.
                if (guide.pick(0, 49) == 0) {
                    w.cardBacksCommand();
                    guide.check("Card Backs during a drag");
                } else if (guide.pick(0, 299) == 0) {
                    w.newGameCommand();
                    guide.check("New Game during a drag");
                }
                // Worked out after the moves and commands, from the piles as they are now. Three
                // times in four it is used when there is one, so some legal moves are still
                // dropped at random.
                const std::optional<QPoint> good = goodPoint(card);
                release(w, good && guide.pick(0, 3) ? *good : dropPoint());
                guide.check("release");
                const games::Place to = cardPlace(w, card);
                if (covered && to.pile != from.pile) ++blockMoves;
                // A King on its foundation lies at depth 13, so asking for depth 1 leaves that
                // move out of the count.
                if (GetCardValue(card) == 13 && to.depth == 1 && to.pile != from.pile) ++kingMoves;
            } else if (action < 600) {
                const int card = anyCard(tops(true));
                // One double-click in five uses the right button, which must not send anything
                // home.
                if (card != 0)
                    doubleClick(w, guide.strip(card),
                                guide.pick(0, 4) ? Qt::LeftButton : Qt::RightButton);
                guide.check("double-click");
            } else if (action < 700) {
                const int card = anyCard(tops(false));
                // When no top card is face down, the step turns the stock instead of being wasted.
                click(w, card != 0 ? guide.strip(card) : StockPoint);
                guide.check("click on a face-down top");
            } else if (action < 850) {
                click(w, StockPoint);
                guide.check("stock");
            } else if (action < 998) {
                // Takes face-down and covered cards too, so presses that should do nothing are
                // tried as well.
                std::vector<int> cards;
                for (const PlacedCard& p : w.table()->cards()) cards.push_back(p.card);
                const int card = anyCard(cards);
                click(w, card != 0 ? guide.strip(card) : dropPoint());
                guide.check("click");
            } else {
                w.newGameCommand();
                guide.check("New Game");
            }
            int onFoundations = 0;
            for (int f = Klondike::FirstFoundation; f <= Klondike::LastFoundation; ++f)
                onFoundations += pileCount(w, f);
            // Keeps the highest count reached, because a new game or a card taken back lowers the
            // current one.
            home = std::max(home, onFoundations);
        }
        QVERIFY2(guide.ok(), qPrintable(guide.failure()));
        // The play went deep enough to mean something.
        QVERIFY(blockMoves > 0);
        // Play that never reached these moves would satisfy the rules without testing them, so too
        // little progress counts as a failure.
        QVERIFY(kingMoves > 0);
        QVERIFY(home >= 4);
    }

    void suitPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("red");
        QTest::newRow("club") << "Image4" << QRect(278, 106, 16, 18) << false;
        QTest::newRow("diamond") << "Image2" << QRect(358, 106, 16, 17) << true;
        QTest::newRow("heart") << "Image3" << QRect(438, 106, 15, 16) << true;
        QTest::newRow("spade") << "Image1" << QRect(518, 106, 18, 17) << false;
    }

    void suitPictures()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, red);
        Game game;
        // Found by object name, and null if there is none, so it is verified before it is used.
        auto* picture = game.window.tableWidget()->findChild<QWidget*>(name);
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), geometry);
        constexpr int Scale = 2;
        // The image has twice the logical size, and the pixel ratio set below makes the widget
        // draw at double resolution into it.
        QImage image(geometry.size() * Scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(Scale);
        // White occurs in none of the expected colours, so corners the picture fails to paint
        // would not pass for the table's green.
        image.fill(Qt::white);
        picture->render(&image);
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 128, 0));
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(0, 128, 0));
        // The middle pixel falls within the symbol. Red ink has a high red part and black a low
        // one, and both are low in green and blue, which also rules out the background.
        const QColor ink = image.pixelColor(image.width() / 2, image.height() / 2);
        QCOMPARE(ink.red() > 128, red);
        QVERIFY(ink.green() < 64 && ink.blue() < 64);
        // Drawn at the full resolution, not a small bitmap blown up: some logical pixels hold
        // device pixels of different colours.
        int detailed = 0;
        // Goes through the image in blocks of 2 by 2, one block for each logical pixel. An
        // enlarged bitmap would have four equal pixels in each, so a single mixed block is enough.
        // The + 1 in the limits keeps the neighbours inside the image.
        for (int y = 0; y + 1 < image.height(); y += Scale) {
            for (int x = 0; x + 1 < image.width(); x += Scale) {
                const QRgb c = image.pixel(x, y);
                if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                    image.pixel(x + 1, y + 1) != c)
                    ++detailed;
            }
        }
        QVERIFY(detailed > 0);
    }

    void storm_data() { testing::addStormRows({3u, 17u, 2024u, 40961u, 777777u}); }

    void storm()
    {
        QFETCH(quint64, seed);
        // Uses the same rule check as the other tests, so a change to the rules in check reaches
        // this one too.
        testing::verifyStorm<Klondike>(seed, check);
    }
};

// Supplies main and a QApplication, which the widgets need. The class with Q_OBJECT is defined in
// a .cpp file, so the moc output has to be included after it, or the class would lack its
// meta-object when linking.
QTEST_MAIN(TestKlondike)
#include "tst_klondike.moc"
