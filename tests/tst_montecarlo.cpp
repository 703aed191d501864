#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <random>

#include "cardlib.h"
#include "changeback.h"
#include "consistency.h"
#include "deck.h"
#include "harness.h"
#include "montecarlo.h"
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

using testing::DealWaitMs;
constexpr int AnswerPollMs = 10;
constexpr int GuidedSteps = 6000;
constexpr int Slots = MonteCarlo::LastSlot;
constexpr int Pairs = CardCount / 2;
constexpr int StockCards = CardCount - Slots;

// The deck position of the card dealt to a slot: row by row, each from left to right.
constexpr int dealt(int row, int column) { return MonteCarlo::slot(row, column); }
static_assert(dealt(1, 1) == 1 && dealt(2, 1) == 6 && dealt(4, 5) == 20);

QPoint slotPlace(int row, int column) { return QPoint(80 * column - 70, 100 * row - 95); }
QPoint slotPlace(int slot)
{
    return slotPlace(MonteCarlo::rowOf(slot), MonteCarlo::columnOf(slot));
}
// The middle of a slot.
QPoint slotPoint(int row, int column) { return slotPlace(row, column) + QPoint(35, 48); }

const QPoint DiscardPlace(450, 55);
const QPoint DiscardPoint(485, 100);
const QPoint StockMarkPlace(450, 200);
const QPoint StockCardPlace(452, 202);
const QPoint StockPoint(485, 250);
const QPoint EmptyTable(430, 350);

// The model, read through the window's const accessor.
const games::Piles& piles(const MonteCarlo& w) { return w.piles(); }

using testing::markAt;
using testing::moveTo;
using testing::placeOf;
using testing::press;
using testing::records;
using testing::release;

// Deck positions and the cards to put there, flattened: position, card, position, card...
using Arrangement = QList<int>;

testing::Layout layout(const Arrangement& a)
{
    testing::Layout places;
    for (int i = 0; i + 1 < a.size(); i += 2) places.push_back({a[i], a[i + 1]});
    return places;
}
void arrange(const Arrangement& a) { testing::arrangeDeck(layout(a)); }

// Two cards at two slots of the grid.
Arrangement placing(int slotA, int cardA, int slotB, int cardB)
{
    return {slotA, cardA, slotB, cardB};
}

// A deck whose positions 2k-1 and 2k hold cards of the same value: Aces first, then Twos, ...
// in clubs and diamonds, then again in hearts and spades.
Arrangement pairDeck()
{
    Arrangement a;
    int position = 0;
    for (auto [first, second] : {std::pair{Clubs, Diamonds}, std::pair{Hearts, Spades}}) {
        for (int v = 1; v <= 13; ++v) {
            a << ++position << cardOf(v, first);
            a << ++position << cardOf(v, second);
        }
    }
    return a;
}

struct Action {
    enum Kind { Drag, Click };
    Kind kind = Click;
    QPoint from;
    QPoint to;
    Qt::MouseButton button = Qt::LeftButton;
};

Action dragging(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    return {Action::Drag, from, to, button};
}
Action clicking(QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    return {Action::Click, at, at, button};
}
Action pairing(int row, int column, int withRow, int withColumn)
{
    return dragging(slotPoint(row, column), slotPoint(withRow, withColumn));
}

// With the pair deck: `n` times, the pair in the first two slots is removed and the stock
// clicked, so that Deck(2n + 1) onwards fill the grid from its first slot.
QList<Action> rounds(int n)
{
    QList<Action> actions;
    for (int i = 0; i < n; ++i) actions << pairing(1, 1, 1, 2) << clicking(StockPoint);
    return actions;
}

// Deck positions from `first` to `last`.
QList<int> positions(int first, int last)
{
    QList<int> p;
    for (int i = first; i <= last; ++i) p << i;
    return p;
}
QList<int> zeros(int n) { return QList<int>(n, 0); }
// The deal's grid with some slots emptied.
QList<int> dealtGridWithout(std::initializer_list<int> emptied)
{
    QList<int> grid = positions(1, Slots);
    for (int s : emptied) grid[s - 1] = 0;
    return grid;
}
// The discards of rounds(n): each pair's second card first, as it was dropped on.
QList<int> roundDiscards(int n)
{
    QList<int> d;
    for (int i = 1; i <= n; ++i) d << 2 * i << 2 * i - 1;
    return d;
}

QString back() { return QStringLiteral("back %1").arg(app::cardBack()); }
const QString UsedUp = QStringLiteral("mark 1");

}  // namespace

Q_DECLARE_METATYPE(Action)

namespace {

// Runs an action; true when its press lifted a card.
bool perform(MonteCarlo& w, const Action& a)
{
    press(w, a.from, a.button);
    const bool lifted = !w.input().draggedCards().empty();
    if (a.kind == Action::Drag) {
        moveTo(w, (a.from + a.to) / 2);
        moveTo(w, a.to);
    }
    release(w, a.to, a.button);
    return lifted;
}

// What Monte Carlo's rules say of every card, whatever the game's own code does.
QString check(const MonteCarlo& w)
{
    testing::Oracle oracle;
    oracle.position = [](games::Place at) {
        if (at.pile < 1 || at.pile > 20) return DiscardPlace;
        return slotPlace((at.pile - 1) / 5 + 1, (at.pile - 1) % 5 + 1);
    };
    // Exactly the cards in the grid are free; the stock and the discards are blocked.
    oracle.free = [](const games::Piles&, games::Place at) {
        return at.pile >= 1 && at.pile <= Slots;
    };
    oracle.movable = oracle.free;
    oracle.order = [&w](const games::Piles& p) -> QString {
        // A slot holds at most one card, at its own place.
        for (int s = 1; s <= Slots; ++s) {
            if (p.count(s) > 1)
                return QStringLiteral("slot %1 holds %2 cards").arg(s).arg(p.count(s));
            if (markAt(w, slotPlace(s)) != QLatin1String("mark 3"))
                return QStringLiteral("slot %1 has no empty-slot mark").arg(s);
        }
        // The discards are pairs of equal value, and only the top one shows.
        const int discards = p.count(MonteCarlo::Discards);
        if (discards % 2 != 0) return QStringLiteral("%1 cards discarded").arg(discards);
        for (int d = 2; d <= discards; d += 2) {
            const int a = p.card(MonteCarlo::Discards, d - 1), b = p.card(MonteCarlo::Discards, d);
            if (GetCardValue(a) != GetCardValue(b))
                return QStringLiteral("%1 and %2 were discarded as a pair")
                    .arg(testing::describe(a), testing::describe(b));
        }
        if (w.table()->cardAt(DiscardPoint) != p.top(MonteCarlo::Discards))
            return QStringLiteral("the discard place does not show the top discard");
        // The stock is the rest of the deck, in its order, the next card on top.
        const int stock = p.count(MonteCarlo::Stock);
        for (int i = 0; i < stock; ++i) {
            if (p.card(MonteCarlo::Stock, stock - i) != games::Deck[CardCount - stock + 1 + i])
                return QStringLiteral("the stock is not the rest of the deck");
        }
        // The grid keeps the order of the deck in reading order.
        std::array<int, CardCount + 1> position{};
        for (int i = 1; i <= CardCount; ++i) position[games::Deck[i]] = i;
        int last = 0;
        for (int s = 1; s <= Slots; ++s) {
            const int card = p.top(s);
            if (card == 0) continue;
            if (position[card] < last) return QStringLiteral("the grid is out of the deck's order");
            last = position[card];
        }
        if (markAt(w, StockMarkPlace) != QLatin1String("mark 2"))
            return QStringLiteral("the stock has no mark 2");
        const QString shows = markAt(w, StockCardPlace);
        if (shows != (stock == 0 ? UsedUp : back()))
            return QStringLiteral("the stock shows %1 with %2 cards").arg(shows).arg(stock);
        return {};
    };
    return testing::checkConsistency(w, oracle);
}

using testing::snapshot;

// A shown Monte Carlo window with a deal from the arranged deck.
struct Game : testing::Dealt<MonteCarlo> {
    explicit Game(const Arrangement& arrangement = {}) : Dealt(layout(arrangement)) {}
};

}  // namespace

class TestMonteCarlo : public testing::GameTest {
    Q_OBJECT

public:
    TestMonteCarlo() : GameTest(1) {}

private slots:
    // Every press and release area, from the rules: first and last pixels inside on every
    // side, and the first outside.
    void placeEdges_data()
    {
        testing::addPlaceEdgeColumns();
        QTest::newRow("stock") << 22 << QRect(QPoint(450, 200), QPoint(521, 296));
    }

    void placeEdges() { testing::verifyPlaceEdges<MonteCarlo>(); }

    // The first deal comes from Timer1, one second after the window opens; until then the table
    // shows the empty grid and a stock with nothing to deal.
    void firstDealComesFromTimer1()
    {
        arrange({});                  // Deck(i) = i
        frame::setFirstDealDelay(0);  // the real second
        MonteCarlo w;
        w.load();
        w.show();
        QCOMPARE(w.dealTimer()->interval(), 1000);
        QVERIFY(w.table()->cards().empty());
        for (int s = 1; s <= Slots; ++s) QCOMPARE(markAt(w, slotPlace(s)), QString("mark 3"));
        QCOMPARE(markAt(w, StockCardPlace), UsedUp);
        QTRY_VERIFY_WITH_TIMEOUT(!w.table()->cards().empty(), DealWaitMs);
        QVERIFY(!w.dealTimer()->isActive());
        QCOMPARE(w.dealTimer()->interval(), 0);

        QCOMPARE(int(w.table()->cards().size()), Slots);
        for (int row = 1; row <= MonteCarlo::Rows; ++row) {
            for (int column = 1; column <= MonteCarlo::Columns; ++column) {
                const int card = dealt(row, column);
                QCOMPARE(piles(w).top(MonteCarlo::slot(row, column)), card);
                QCOMPARE(placeOf(card), slotPlace(row, column));
                QCOMPARE(GetCardStatus(card), -1);
                QCOMPARE(GetCardBlocked(card), 0);
                QCOMPARE(w.table()->cardAt(slotPoint(row, column)), card);
            }
        }
        // Deck(21) to Deck(52) wait in the stock, face up and blocked, off the table.
        QCOMPARE(piles(w).count(MonteCarlo::Stock), StockCards);
        QCOMPARE(piles(w).top(MonteCarlo::Stock), 21);
        for (int card = 21; card <= CardCount; ++card) {
            QVERIFY(!w.table()->holds(card));
            QCOMPARE(GetCardStatus(card), -1);
            QCOMPARE(GetCardBlocked(card), 1);
        }
        QCOMPARE(piles(w).count(MonteCarlo::Discards), 0);
        QCOMPARE(w.table()->cardAt(DiscardPoint), 0);
        QCOMPARE(markAt(w, StockMarkPlace), QString("mark 2"));
        QCOMPARE(markAt(w, StockCardPlace), back());
        QCOMPARE(check(w), QString());
    }

    // A click on the stock before the first deal finds nothing to close up or deal.
    void stockClickBeforeTheFirstDeal()
    {
        MonteCarlo w;
        w.load();
        w.show();
        testing::click(w, StockPoint);
        QVERIFY(w.table()->cards().empty());
        QCOMPARE(piles(w).total(), 0);
        QCOMPARE(markAt(w, StockCardPlace), UsedUp);
        QTRY_VERIFY_WITH_TIMEOUT(!w.table()->cards().empty(), DealWaitMs);
        QCOMPARE(piles(w).count(MonteCarlo::Stock), StockCards);
        QCOMPARE(check(w), QString());
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("discards") << "Label1"
                                  << "Discards Pile" << QRect(444, 40, 81, 15);
        QTest::newRow("stock") << "Label2"
                               << "Stock Pile" << QRect(445, 184, 81, 15);
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        Game game;
        auto* label = game.window.tableWidget()->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QVERIFY(!label->autoFillBackground());
        QVERIFY(label->font().bold());
        QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(game.window.tableWidget()->size(), QSize(569, 407));
    }

    // Every rule of the game: an arranged deal, what happened before, one mouse action at the
    // table's places and what comes of it. An empty grid means the action changes nothing. The
    // grid, the discards and the stock's count are given as deck positions.
    void rules_data()
    {
        QTest::addColumn<Arrangement>("arrangement");
        QTest::addColumn<QList<Action>>("before");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("lifts");
        QTest::addColumn<QList<int>>("grid");
        QTest::addColumn<QList<int>>("discards");
        QTest::addColumn<int>("stockLeft");
        QTest::addColumn<QString>("stockShows");

        const int seven = cardOf(7, Clubs), otherSeven = cardOf(7, Hearts);
        const auto s = [](int row, int column) { return MonteCarlo::slot(row, column); };
        const QList<Action> none;
        const QList<int> unchanged;
        // A pair of sevens at two slots, dragged from the first onto the second.
        auto pairRow = [&](const char* name, int r1, int c1, int r2, int c2, int second,
                           bool accepted) {
            const Arrangement a = placing(s(r1, c1), seven, s(r2, c2), second);
            QTest::newRow(name) << a << none << pairing(r1, c1, r2, c2) << true
                                << (accepted ? dealtGridWithout({s(r1, c1), s(r2, c2)}) : unchanged)
                                << (accepted ? QList<int>{s(r2, c2), s(r1, c1)} : QList<int>{})
                                << StockCards << back();
        };
        pairRow("pair side by side, dragged right", 2, 2, 2, 3, otherSeven, true);
        pairRow("pair side by side, dragged left", 2, 3, 2, 2, otherSeven, true);
        pairRow("pair one above the other, dragged up", 3, 2, 2, 2, otherSeven, true);
        pairRow("pair one above the other, dragged down", 2, 2, 3, 2, otherSeven, true);
        pairRow("pair corner to corner, down right", 2, 2, 3, 3, otherSeven, true);
        pairRow("pair corner to corner, down left", 2, 3, 3, 2, otherSeven, true);
        pairRow("pair corner to corner, up right", 3, 2, 2, 3, otherSeven, true);
        pairRow("pair corner to corner, up left", 3, 3, 2, 2, otherSeven, true);
        pairRow("pair of the same colour", 1, 1, 1, 2, cardOf(7, Spades), true);
        pairRow("pair in the last corner", 4, 5, 3, 4, cardOf(7, Diamonds), true);
        pairRow("one slot between in a row", 1, 1, 1, 3, otherSeven, false);
        pairRow("one slot between in a column", 1, 1, 3, 1, otherSeven, false);
        pairRow("two slots apart corner to corner", 1, 1, 3, 3, otherSeven, false);
        pairRow("a knight's move apart", 1, 1, 2, 3, otherSeven, false);
        pairRow("end of a row onto the start of the next", 1, 5, 2, 1, otherSeven, false);
        pairRow("start of a row onto the end of the one above", 2, 1, 1, 5, otherSeven, false);
        pairRow("a seven on an eight beside it", 2, 2, 2, 3, cardOf(8, Hearts), false);
        pairRow("a seven on a six beside it", 2, 2, 2, 3, cardOf(6, Hearts), false);

        const Arrangement sevens = placing(s(2, 2), seven, s(2, 3), otherSeven);
        QTest::newRow("a seven released on empty table")
            << sevens << none << dragging(slotPoint(2, 2), EmptyTable) << true << unchanged
            << QList<int>{} << StockCards << back();
        QTest::newRow("a seven released in the gap beside its pair")
            << sevens << none << dragging(slotPoint(2, 2), QPoint(165, 150)) << true << unchanged
            << QList<int>{} << StockCards << back();
        QTest::newRow("a seven released where it was picked up")
            << sevens << none << dragging(slotPoint(2, 2), slotPoint(2, 2) + QPoint(3, 3)) << true
            << unchanged << QList<int>{} << StockCards << back();
        QTest::newRow("a right-button drag onto the pair")
            << sevens << none << dragging(slotPoint(2, 2), slotPoint(2, 3), Qt::RightButton)
            << false << unchanged << QList<int>{} << StockCards << back();

        // Two more sevens at row 4, columns 4 and 5, go first.
        Arrangement fourSevens = sevens;
        fourSevens << s(4, 4) << cardOf(7, Diamonds) << s(4, 5) << cardOf(7, Spades);
        const QList<Action> sevensGone{pairing(4, 4, 4, 5)};
        QTest::newRow("a seven released on the discards showing a seven")
            << fourSevens << sevensGone << dragging(slotPoint(2, 2), DiscardPoint) << true
            << unchanged << QList<int>{} << StockCards << back();
        // The seven beside the slot of a discarded seven.
        const Arrangement besideSevens{
            s(3, 4), seven, s(4, 4), cardOf(7, Diamonds), s(4, 5), cardOf(7, Spades)};
        QTest::newRow("a seven released over the slot its pair left")
            << besideSevens << sevensGone << dragging(slotPoint(3, 4), slotPoint(4, 4)) << true
            << unchanged << QList<int>{} << StockCards << back();
        QTest::newRow("a seven released over the stock")
            << fourSevens << sevensGone << dragging(slotPoint(2, 2), StockPoint) << true
            << unchanged << QList<int>{} << StockCards << back();
        QTest::newRow("a press on the discards lifts nothing")
            << fourSevens << sevensGone << dragging(DiscardPoint, slotPoint(2, 2)) << false
            << unchanged << QList<int>{} << StockCards << back();
        QTest::newRow("a press on an empty slot lifts nothing")
            << fourSevens << sevensGone << dragging(slotPoint(4, 4), slotPoint(3, 4)) << false
            << unchanged << QList<int>{} << StockCards << back();

        // The stock, with the pair deck.
        const Arrangement pairs = pairDeck();
        const QList<Action> firstPairGone{pairing(1, 1, 1, 2)};
        QTest::newRow("stock with every slot full")
            << pairs << none << clicking(StockPoint) << false << unchanged << QList<int>{}
            << StockCards << back();
        QTest::newRow("stock after the pair at the start of row 1")
            << pairs << firstPairGone << clicking(StockPoint) << false << positions(3, 22)
            << QList<int>{2, 1} << StockCards - 2 << back();
        QTest::newRow("stock after a pair in the middle of row 2")
            << pairs << QList<Action>{pairing(2, 2, 2, 3)} << clicking(StockPoint) << false
            << positions(1, 6) + positions(9, 22) << QList<int>{8, 7} << StockCards - 2 << back();
        QTest::newRow("stock after two pairs")
            << pairs << QList<Action>{pairing(1, 1, 1, 2), pairing(4, 5, 4, 4)}
            << clicking(StockPoint) << false << positions(3, 18) + positions(21, 24)
            << QList<int>{2, 1, 19, 20} << StockCards - 4 << back();
        QTest::newRow("stock at its top left corner")
            << pairs << firstPairGone << clicking(QPoint(450, 200)) << false << positions(3, 22)
            << QList<int>{2, 1} << StockCards - 2 << back();
        QTest::newRow("stock at its bottom right corner")
            << pairs << firstPairGone << clicking(QPoint(521, 296)) << false << positions(3, 22)
            << QList<int>{2, 1} << StockCards - 2 << back();
        for (QPoint outside :
             {QPoint(449, 250), QPoint(522, 250), QPoint(485, 199), QPoint(485, 297)}) {
            QTest::newRow(qPrintable(QStringLiteral("just outside the stock at %1,%2")
                                         .arg(outside.x())
                                         .arg(outside.y())))
                << pairs << firstPairGone << clicking(outside) << false << unchanged << QList<int>{}
                << StockCards << back();
        }
        QTest::newRow("stock with the right button")
            << pairs << firstPairGone << clicking(StockPoint, Qt::RightButton) << false << unchanged
            << QList<int>{} << StockCards << back();
        QTest::newRow("cards far apart touch once closed up")
            << pairs << firstPairGone + QList<Action>{clicking(StockPoint)} << pairing(1, 3, 1, 4)
            << true << QList<int>{3, 4, 0, 0} + positions(7, 22) << QList<int>{2, 1, 6, 5}
            << StockCards - 2 << back();
        QTest::newRow("the stock's last card dealt")
            << pairs << rounds(15) + firstPairGone << clicking(StockPoint) << false
            << positions(33, 52) << roundDiscards(16) << 0 << UsedUp;
        QTest::newRow("stock used up: closing up only")
            << pairs << rounds(16) + firstPairGone << clicking(StockPoint) << false
            << positions(35, 52) + zeros(2) << roundDiscards(17) << 0 << UsedUp;
        QTest::newRow("stock used up: closing up a gap in row 2")
            << pairs << rounds(16) + QList<Action>{pairing(2, 2, 2, 3)} << clicking(StockPoint)
            << false << positions(33, 38) + positions(41, 52) + zeros(2)
            << roundDiscards(16) + QList<int>{40, 39} << 0 << UsedUp;
        QTest::newRow("stock used up: a pair after closing up")
            << pairs << rounds(17) << pairing(1, 1, 1, 2) << true
            << zeros(2) + positions(37, 52) + zeros(2) << roundDiscards(18) << 0 << UsedUp;
    }

    void rules()
    {
        QFETCH(Arrangement, arrangement);
        QFETCH(QList<Action>, before);
        QFETCH(Action, action);
        QFETCH(bool, lifts);
        QFETCH(QList<int>, grid);
        QFETCH(QList<int>, discards);
        QFETCH(int, stockLeft);
        QFETCH(QString, stockShows);

        Game game(arrangement);
        MonteCarlo& w = game.window;
        for (const Action& a : before) perform(w, a);
        QCOMPARE(check(w), QString());
        const QList<int> start = snapshot(w);

        QCOMPARE(perform(w, action), lifts);
        QVERIFY(w.input().draggedCards().empty());
        QCOMPARE(check(w), QString());
        QCOMPARE(piles(w).count(MonteCarlo::Stock), stockLeft);
        QCOMPARE(markAt(w, StockCardPlace), stockShows);
        if (grid.isEmpty()) {
            // Refused: a lifted card flew back, and nothing else changed.
            QCOMPARE(snapshot(w), start);
            return;
        }
        for (int slot = 1; slot <= Slots; ++slot) {
            const int position = grid[slot - 1];
            const QPoint middle = slotPlace(slot) + QPoint(35, 48);
            if (position == 0) {
                QCOMPARE(piles(w).count(slot), 0);
                QCOMPARE(w.table()->cardAt(middle), 0);
                continue;
            }
            const int card = games::Deck[position];
            QCOMPARE(piles(w).top(slot), card);
            QCOMPARE(placeOf(card), slotPlace(slot));
            QCOMPARE(GetCardBlocked(card), 0);
            QCOMPARE(w.table()->cardAt(middle), card);
        }
        QList<int> discarded;
        for (int card : piles(w).cards(MonteCarlo::Discards)) {
            discarded << card;
            QCOMPARE(placeOf(card), DiscardPlace);
            QCOMPARE(GetCardBlocked(card), 1);
        }
        QList<int> expected;
        for (int position : discards) expected << games::Deck[position];
        QCOMPARE(discarded, expected);
        QCOMPARE(w.table()->cardAt(DiscardPoint), expected.isEmpty() ? 0 : expected.last());
    }

    // Right after a deal, and after a repaint before the first pair goes, the discard place is
    // empty; a repaint later shows the top discard only, over the empty-slot marks.
    void repaint()
    {
        Game game(pairDeck());
        MonteCarlo& w = game.window;
        QCOMPARE(w.table()->cardAt(DiscardPoint), 0);
        w.resize(w.size() + QSize(10, 10));
        QCOMPARE(w.table()->cardAt(DiscardPoint), 0);
        QCOMPARE(int(w.table()->cards().size()), Slots);
        QCOMPARE(check(w), QString());

        perform(w, pairing(1, 1, 1, 2));
        perform(w, pairing(2, 2, 2, 3));
        const QList<int> model = snapshot(w).mid(0, CardCount + piles(w).size());
        const int chosen = app::cardBack() % BackDesigns + 1;
        testing::answerWhenShown<frame::ChangeBack>([chosen](frame::ChangeBack* c) {
            QTest::mousePress(c->tableWidget(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(75 * chosen - 65 + 30, 50));
        });
        w.cardBacksCommand();
        QCOMPARE(app::cardBack(), chosen);
        QCOMPARE(snapshot(w).mid(0, CardCount + piles(w).size()), model);
        QCOMPARE(markAt(w, StockCardPlace), back());
        QCOMPARE(w.table()->cardAt(DiscardPoint), games::Deck[7]);
        QCOMPARE(markAt(w, slotPlace(1)), QString("mark 3"));
        QCOMPARE(w.table()->cardAt(slotPoint(1, 1)), 0);
        QCOMPARE(check(w), QString());
    }

    // New Game clears the table and deals the next deck into the same window.
    void newGameDealsAgain()
    {
        Game game(pairDeck());
        MonteCarlo& w = game.window;
        for (const Action& a : rounds(3)) perform(w, a);
        QCOMPARE(piles(w).count(MonteCarlo::Discards), 6);
        arrange({});
        w.newGameCommand();
        QCOMPARE(piles(w).count(MonteCarlo::Discards), 0);
        QCOMPARE(w.table()->cardAt(DiscardPoint), 0);
        QCOMPARE(piles(w).count(MonteCarlo::Stock), StockCards);
        QCOMPARE(int(w.table()->cards().size()), Slots);
        for (int s = 1; s <= Slots; ++s) QCOMPARE(piles(w).top(s), s);
        QCOMPARE(check(w), QString());
    }

    // One arranged deal played to the end: the 26th pair shows the winner dialog as the button
    // is released, and its answer is carried out.
    void playedToTheWin_data()
    {
        QTest::addColumn<bool>("playAgain");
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
        QFETCH(bool, playAgain);
        // Every winner dialog is answered and counted, so that one coming too early fails the
        // test instead of waiting for an answer.
        int winners = 0;
        QString caption;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* winner = qobject_cast<frame::Winner*>(QApplication::activeModalWidget());
            if (!winner) return;
            ++winners;
            caption = winner->windowTitle();
            const QString button = QString::fromLatin1(playAgain ? "Command1" : "Command2");
            winner->findChild<QPushButton*>(button)->click();
        });
        answerer.start(AnswerPollMs);
        Game game(pairDeck());
        MonteCarlo& w = game.window;
        for (const Action& a : rounds(Pairs - 1)) perform(w, a);
        QCOMPARE(winners, 0);
        QCOMPARE(piles(w).count(MonteCarlo::Discards), CardCount - 2);
        QCOMPARE(piles(w).count(MonteCarlo::Stock), 0);
        QCOMPARE(piles(w).top(1), games::Deck[51]);
        QCOMPARE(piles(w).top(2), games::Deck[52]);
        QCOMPARE(check(w), QString());

        press(w, slotPoint(1, 1));
        moveTo(w, slotPoint(1, 2));
        QCOMPARE(winners, 0);
        release(w, slotPoint(1, 2));
        QCOMPARE(winners, 1);
        QCOMPARE(caption, QString("Monte Carlo Solitaire"));
        if (!playAgain) {
            QVERIFY(!w.isVisible());
            return;
        }
        QVERIFY(w.isVisible());
        QCOMPARE(piles(w).count(MonteCarlo::Discards), 0);
        QCOMPARE(w.table()->cardAt(DiscardPoint), 0);
        QCOMPARE(int(w.table()->cards().size()), Slots);
        QCOMPARE(piles(w).count(MonteCarlo::Stock), StockCards);
        QCOMPARE(markAt(w, StockCardPlace), back());
        QCOMPARE(check(w), QString());
    }

    // Random play aimed at pairs and the stock, so that the grid is closed up, the stock runs
    // out and games are won; with Card Backs and New Game between. The invariants hold after
    // every event.
    void guidedPlay_data() { testing::addSeedRows({8u, 41u, 2718u, 65537u, 900001u}); }

    void guidedPlay()
    {
        QFETCH(quint64, seed);
        testing::Guided<MonteCarlo> guide(seed, check);
        MonteCarlo& w = guide.window;

        auto inSlot = [&](int slot) {
            return slotPlace(slot) +
                   QPoint(guide.pick(0, CardWidth - 1), guide.pick(0, CardHeight - 1));
        };
        int pairsTaken = 0, usedUp = 0, mostDiscarded = 0;
        for (guide.step = 1; guide.step <= GuidedSteps && guide.ok(); ++guide.step) {
            const int action = guide.pick(0, 999);
            if (action < 700) {
                // A grid card onto a neighbouring slot, mostly one of its value.
                std::vector<std::pair<int, int>> pairs, near;
                for (int a = 1; a <= Slots; ++a) {
                    for (int b = 1; b <= Slots; ++b) {
                        const int ca = piles(w).top(a), cb = piles(w).top(b);
                        if (a == b || ca == 0 ||
                            std::abs(MonteCarlo::rowOf(a) - MonteCarlo::rowOf(b)) > 2 ||
                            std::abs(MonteCarlo::columnOf(a) - MonteCarlo::columnOf(b)) > 2)
                            continue;
                        near.push_back({a, b});
                        if (cb != 0 && GetCardValue(ca) == GetCardValue(cb))
                            pairs.push_back({a, b});
                    }
                }
                const auto& from = !pairs.empty() && guide.pick(0, 3) ? pairs : near;
                if (from.empty()) continue;
                const auto [a, b] = from[guide.pick(0, int(from.size()) - 1)];
                const int before = piles(w).count(MonteCarlo::Discards);
                press(w, inSlot(a));
                guide.check("press");
                moveTo(w, inSlot(b));
                guide.check("move");
                release(w, guide.pick(0, 9) ? inSlot(b)
                                            : QPoint(guide.pick(0, 568), guide.pick(0, 406)));
                guide.check("release");
                if (piles(w).count(MonteCarlo::Discards) > before) ++pairsTaken;
            } else if (action < 950) {
                testing::click(w, QPoint(guide.pick(450, 521), guide.pick(200, 296)));
                guide.check("stock");
            } else if (action < 990) {
                testing::click(w, QPoint(guide.pick(0, 568), guide.pick(0, 406)));
                guide.check("click");
            } else if (action < 995) {
                w.cardBacksCommand();
                guide.check("Card Backs");
            } else {
                w.newGameCommand();
                guide.check("New Game");
            }
            if (piles(w).total() > 0 && piles(w).isEmpty(MonteCarlo::Stock)) ++usedUp;
            mostDiscarded = std::max(mostDiscarded, piles(w).count(MonteCarlo::Discards));
        }
        QVERIFY2(guide.ok(), qPrintable(guide.failure()));
        // The play went deep enough to mean something.
        QVERIFY(pairsTaken > 50);
        QVERIFY(usedUp > 0);
        QVERIFY(mostDiscarded >= 36);
    }

    void storm_data() { testing::addStormRows({4u, 19u, 2025u, 50021u, 888888u}); }

    void storm()
    {
        QFETCH(quint64, seed);
        testing::verifyStorm<MonteCarlo>(seed, check);
    }
};

QTEST_MAIN(TestMonteCarlo)
#include "tst_montecarlo.moc"
