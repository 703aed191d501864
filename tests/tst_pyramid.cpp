#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <random>
#include <utility>

#include "cardlib.h"
#include "changeback.h"
#include "consistency.h"
#include "deck.h"
#include "harness.h"
#include "pyramid.h"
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
const QRect StockArea(QPoint(10, 10), QPoint(81, 106));

using testing::DealWaitMs;
constexpr int KingValue = 13;

using testing::Layout;

// The pyramid as the table shows it: the y of each row and the x of each of its cards.
constexpr int RowY[8] = {0, 5, 55, 105, 155, 205, 255, 305};
constexpr int RowX[8][8] = {
    {},
    {0, 282},
    {0, 244, 319},
    {0, 206, 281, 356},
    {0, 168, 243, 318, 393},
    {0, 130, 205, 280, 355, 430},
    {0, 92, 167, 242, 317, 392, 467},
    {0, 54, 129, 204, 279, 354, 429, 504},
};

// The deck position of the card dealt to a pyramid place: row by row from the apex.
constexpr int dealt(int row, int column) { return row * (row - 1) / 2 + column; }
static_assert(dealt(1, 1) == 1 && dealt(2, 2) == 3 && dealt(7, 1) == 22 && dealt(7, 7) == 28);
constexpr int WasteDealt = 29;
// The deck position of the i-th card the stock turns.
constexpr int stocked(int i) { return WasteDealt + i; }

QPoint placeAt(int row, int column) { return QPoint(RowX[row][column], RowY[row]); }
// A point on the top strip of a pyramid place, which shows even while the card is covered.
QPoint at(int row, int column) { return placeAt(row, column) + QPoint(35, 10); }

const QPoint StockPlace(10, 15);
const QPoint WastePlace(90, 15);
const QPoint DiscardsPlace(510, 15);
const QPoint StockPoint(45, 50);
const QPoint WastePoint(125, 60);
const QPoint DiscardsPoint(545, 60);
const QPoint EmptyTable(40, 200);

int c(int value, int suit) { return cardOf(value, suit); }

// The pyramid place of a pile, read from the numbering the window declares; (0, 0) elsewhere.
std::pair<int, int> rowColumnOf(int pile)
{
    for (int row = 1; row <= 7; ++row)
        for (int column = 1; column <= row; ++column)
            if (Pyramid::position(row, column) == pile) return {row, column};
    return {0, 0};
}

// What Pyramid's rules say of every card, whatever the game's own code does.
QString check(const Pyramid& w)
{
    testing::Oracle oracle;
    // The pyramid row by row from the apex, the waste heap, the discards.
    oracle.position = [](games::Place at) {
        if (at.pile == 1) return WastePlace;
        if (at.pile == 30) return DiscardsPlace;
        int row = 1;
        while (at.pile - 2 >= row * (row + 1) / 2) ++row;
        return placeAt(row, at.pile - 2 - row * (row - 1) / 2 + 1);
    };
    // Free: a pyramid card whose two overlapping places of the next row are empty (all of row 7
    // at first), and the top of the waste heap. Stock and discards are never free.
    oracle.free = [](const games::Piles& p, games::Place place) {
        if (place.pile == Pyramid::Waste) return place.depth == p.count(place.pile);
        const auto [row, column] = rowColumnOf(place.pile);
        if (row == 0) return false;
        if (row == 7) return true;
        return p.isEmpty(Pyramid::position(row + 1, column)) &&
               p.isEmpty(Pyramid::position(row + 1, column + 1));
    };
    // A drag carries one free card, never a King.
    oracle.movable = [&](const games::Piles& p, games::Place place) {
        const int card = p.card(place.pile, place.depth);
        return GetCardBlocked(card) == 0 && GetCardValue(card) != KingValue &&
               place.depth == p.count(place.pile);
    };
    oracle.order = [](const games::Piles& p) -> QString {
        for (int row = 1; row <= 7; ++row) {
            for (int column = 1; column <= row; ++column) {
                const int pile = Pyramid::position(row, column);
                if (p.count(pile) > 1)
                    return QStringLiteral("place %1,%2 holds %3 cards")
                        .arg(row)
                        .arg(column)
                        .arg(p.count(pile));
                if (p.declaration(pile).origin != placeAt(row, column))
                    return QStringLiteral("place %1,%2 is not where the pyramid has it")
                        .arg(row)
                        .arg(column);
            }
        }
        if (p.count(Pyramid::Waste) > 24) return QStringLiteral("more than 24 on the waste heap");
        if (p.declaration(Pyramid::Waste).origin != WastePlace ||
            p.declaration(Pyramid::Discards).origin != DiscardsPlace)
            return QStringLiteral("the waste heap or the discards pile is out of place");
        // The discards pile is Kings alone and pairs that add up to 13, one after the other.
        const std::vector<int>& discards = p.cards(Pyramid::Discards);
        for (size_t i = 0; i < discards.size(); ++i) {
            if (GetCardValue(discards[i]) == KingValue) continue;
            if (i + 1 == discards.size() ||
                GetCardValue(discards[i]) + GetCardValue(discards[i + 1]) != 13)
                return QStringLiteral("%1 went to the discards pile without its pair")
                    .arg(testing::describe(discards[i]));
            ++i;
        }
        return {};
    };
    return testing::checkConsistency(w, oracle);
}

QString labelText(const Pyramid& w, const char* name)
{
    const auto* label = w.tableWidget()->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}
// Stock, waste heap and discards counts as the labels show them.
QString labels(const Pyramid& w)
{
    return labelText(w, "Label2") + "|" + labelText(w, "Label3") + "|" + labelText(w, "Label1");
}
QString counts(int stock, int waste, int discards)
{
    return QStringLiteral("Stock (%1)|Waste Heap (%2)|Discards Pile (%3)")
        .arg(stock)
        .arg(waste)
        .arg(discards);
}

int count(const Pyramid& w, int pile) { return w.piles().count(pile); }
int top(const Pyramid& w, int pile) { return w.piles().top(pile); }

using testing::snapshot;

using testing::on;
using testing::placeOf;

// A mouse action of a rules row.
struct Step {
    enum Kind { Click, RightClick, Drag, Press, DoubleClick };
    Kind kind = Click;
    QPoint from, to;
    int times = 1;
};
using Steps = QList<Step>;

Step clickAt(QPoint p, int times = 1) { return {Step::Click, p, p, times}; }
Step rightClickAt(QPoint p) { return {Step::RightClick, p, p, 1}; }
Step dragFrom(QPoint from, QPoint to) { return {Step::Drag, from, to, 1}; }

void run(Pyramid& w, const Step& step)
{
    for (int i = 0; i < step.times; ++i) {
        switch (step.kind) {
            case Step::Click: testing::click(w, step.from); break;
            case Step::RightClick:
                testing::press(w, step.from, Qt::RightButton);
                testing::release(w, step.from, Qt::RightButton);
                break;
            case Step::Drag: testing::drag(w, step.from, step.to); break;
            case Step::Press: testing::press(w, step.from); break;
            case Step::DoubleClick: testing::doubleClick(w, step.from); break;
        }
    }
}

// A shown Pyramid window with a deal from the arranged deck.
using Game = testing::Dealt<Pyramid>;

// Values of the cards that pair up: Ace and Queen, 2 and Jack, ... 6 and 7.
constexpr int PairLow[] = {1, 2, 3, 4, 5, 6};

// The stock and waste card as a run of pairs, each pair turned one after the other, so that a
// full pass leaves nothing: Deck(29) and Deck(30) pair, Deck(31) lands on the empty waste heap
// and Deck(32) pairs with it, and so on.
Layout pairedStock()
{
    Layout layout;
    int position = WasteDealt;
    for (int suit : {Hearts, Spades}) {
        for (int low : PairLow) {
            layout.push_back({position++, c(low, suit)});
            layout.push_back({position++, c(13 - low, suit)});
        }
    }
    return layout;
}

// A stock of Aces to 6es in rising order: no two cards turned one after the other make 13.
Layout unpairedStock()
{
    Layout layout;
    int position = WasteDealt;
    for (int value = 1; value <= 6; ++value)
        for (int suit = Clubs; suit <= Spades; ++suit)
            layout.push_back({position++, c(value, suit)});
    return layout;
}

// The King of clubs dealt to the waste heap, eleven pairs turned from the stock, and the King
// of diamonds turned last onto it.
Layout kingsAroundPairs()
{
    Layout layout = pairedStock();
    layout.pop_back();
    layout.pop_back();
    for (auto& [position, card] : layout) ++position;
    layout.insert(layout.begin(), {WasteDealt, c(KingValue, Clubs)});
    layout.push_back({52, c(KingValue, Diamonds)});
    return layout;
}

// A deal that plays out: the stock pairs off by itself; in the pyramid each row's Kings go
// alone and its other cards pair with their neighbours in the same row.
Layout winningDeal(bool apexQueen)
{
    Layout layout;
    auto place = [&](int row, int column, int card) {
        layout.push_back({dealt(row, column), card});
    };
    const int K = KingValue;
    place(7, 1, c(K, Clubs));
    place(7, 2, c(1, Clubs)), place(7, 3, c(12, Clubs));
    place(7, 4, c(2, Clubs)), place(7, 5, c(11, Clubs));
    place(7, 6, c(3, Clubs)), place(7, 7, c(10, Clubs));
    place(6, 1, c(1, Diamonds)), place(6, 2, c(12, Diamonds));
    place(6, 3, c(2, Diamonds)), place(6, 4, c(11, Diamonds));
    place(6, 5, c(3, Diamonds)), place(6, 6, c(10, Diamonds));
    place(5, 1, c(K, Diamonds));
    place(5, 2, c(4, Clubs)), place(5, 3, c(9, Clubs));
    place(5, 4, c(5, Clubs)), place(5, 5, c(8, Clubs));
    place(4, 1, c(4, Diamonds)), place(4, 2, c(9, Diamonds));
    place(4, 3, c(5, Diamonds)), place(4, 4, c(8, Diamonds));
    place(3, 1, c(K, Hearts));
    place(3, 2, c(6, Clubs)), place(3, 3, c(7, Clubs));
    place(2, 1, c(6, Diamonds)), place(2, 2, c(7, Diamonds));
    if (!apexQueen) {
        place(1, 1, c(K, Spades));
        const Layout stock = pairedStock();
        layout.insert(layout.end(), stock.begin(), stock.end());
        return layout;
    }
    // The apex is the Queen of spades; the Ace of spades waits for it on the waste heap, under
    // the King of spades turned onto it first.
    place(1, 1, c(12, Spades));
    int position = WasteDealt;
    layout.push_back({position++, c(1, Spades)});
    layout.push_back({position++, c(K, Spades)});
    for (int suit : {Hearts, Spades}) {
        for (int low : PairLow) {
            if (suit == Spades && low == 1) continue;
            layout.push_back({position++, c(low, suit)});
            layout.push_back({position++, c(13 - low, suit)});
        }
    }
    return layout;
}

// Clears the pyramid of winningDeal row by row, bottom up, leaving the apex.
void clearPyramidBelowApex(Pyramid& w)
{
    using testing::click;
    using testing::drag;
    click(w, at(7, 1));
    drag(w, at(7, 2), at(7, 3));
    drag(w, at(7, 4), at(7, 5));
    drag(w, at(7, 7), at(7, 6));
    drag(w, at(6, 1), at(6, 2));
    drag(w, at(6, 4), at(6, 3));
    drag(w, at(6, 5), at(6, 6));
    click(w, at(5, 1));
    drag(w, at(5, 2), at(5, 3));
    drag(w, at(5, 5), at(5, 4));
    drag(w, at(4, 1), at(4, 2));
    drag(w, at(4, 3), at(4, 4));
    click(w, at(3, 1));
    drag(w, at(3, 2), at(3, 3));
    drag(w, at(2, 1), at(2, 2));
}

}  // namespace

Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Steps)

class TestPyramid : public testing::GameTest {
    Q_OBJECT

public:
    TestPyramid() : GameTest(1) {}

private slots:
    // Every press and release area, from the rules: first and last pixels inside on every
    // side, and the first outside.
    void placeEdges_data()
    {
        testing::addPlaceEdgeColumns();
        QTest::newRow("stock") << 0 << StockArea;
    }

    // A click at the stock place's first and last pixels inside turns it; one pixel outside
    // does not.
    void stockPlaceEdges()
    {
        testing::Dealt<Pyramid> game;
        Pyramid& w = game.window;
        QCOMPARE(testing::stockEdgeClicks(w, 0, StockArea), QString());
    }

    void placeEdges() { testing::verifyPlaceEdges<Pyramid>(); }

    // The first deal comes from Timer1 one second after the window opens; the table and the
    // labels before and after it.
    void firstDealComesFromTimer1()
    {
        frame::setFirstDealDelay(0);  // the second the window waits of itself
        testing::arrangeDeck({});     // Deck(i) = i
        Pyramid w;
        w.load();
        w.show();
        frame::setFirstDealDelay(testing::TestDealDelayMs);
        QCOMPARE(w.dealTimer()->interval(), 1000);
        QVERIFY(w.table()->cards().empty());
        QCOMPARE(labels(w), QString("Stock (28)|Waste Heap (0)|Discards Pile (0)"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.table()->cards().empty(), DealWaitMs);

        QCOMPARE(int(w.table()->cards().size()), 29);
        int free = 0;
        for (int row = 1; row <= 7; ++row) {
            for (int column = 1; column <= row; ++column) {
                const int card = dealt(row, column);
                QCOMPARE(top(w, Pyramid::position(row, column)), card);
                QCOMPARE(placeOf(card), placeAt(row, column));
                QCOMPARE(GetCardStatus(card), -1);
                QCOMPARE(GetCardBlocked(card), row == 7 ? 0 : 1);
                QCOMPARE(w.table()->cardAt(at(row, column)), card);
            }
        }
        QCOMPARE(top(w, Pyramid::Waste), WasteDealt);
        QCOMPARE(placeOf(WasteDealt), WastePlace);
        for (int card = 1; card <= CardCount; ++card) free += GetCardBlocked(card) == 0;
        QCOMPARE(free, 8);
        QCOMPARE(labels(w), counts(23, 1, 0));
        QCOMPARE(testing::markAt(w, StockPlace), QString("back %1").arg(app::cardBack()));
        QCOMPARE(testing::markAt(w, WastePlace), QString("mark 3"));
        QCOMPARE(testing::markAt(w, DiscardsPlace), QString("mark 3"));
        QCOMPARE(check(w), QString());
        // The stock turns Deck(30) first.
        testing::click(w, StockPoint);
        QCOMPARE(top(w, Pyramid::Waste), stocked(1));
        QCOMPARE(check(w), QString());
    }

    // The labels' places and looks.
    void labelsStandWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("stock") << "Label2" << QRect(0, 0, 89, 15) << int(Qt::AlignHCenter) << false;
        QTest::newRow("waste heap")
            << "Label3" << QRect(88, 112, 81, 25) << int(Qt::AlignHCenter) << true;
        QTest::newRow("discards") << "Label1" << QRect(488, 0, 113, 15) << int(Qt::AlignLeft)
                                  << false;
    }

    void labelsStandWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(int, alignment);
        QFETCH(bool, wraps);
        Game game;
        const auto* label = game.window.tableWidget()->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label->wordWrap(), wraps);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QVERIFY(!label->autoFillBackground());
        QVERIFY(label->font().bold());
    }

    // The longest text each count label shows fits it across, on one line or, for the waste
    // heap, on two.
    void countsFitTheirLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("longest");
        QTest::newRow("stock") << "Label2"
                               << "Stock (28)";
        QTest::newRow("waste heap") << "Label3"
                                    << "Waste Heap (24)";
        QTest::newRow("discards") << "Label1"
                                  << "Discards Pile (52)";
    }

    void countsFitTheirLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, longest);
        Game game;
        const auto* label = game.window.tableWidget()->findChild<QLabel*>(name);
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(QRect(QPoint(), label->size()), flags, longest);
        // The waste heap's count goes on a second line, whose descent may touch the label's edge.
        const int lines = label->wordWrap() ? 2 : 1;
        const int height = label->wordWrap() ? lines * metrics.lineSpacing() : label->height();
        QVERIFY2(needed.width() <= label->width() && needed.height() <= height,
                 qPrintable(QStringLiteral("%1 needs %2 x %3")
                                .arg(longest)
                                .arg(needed.width())
                                .arg(needed.height())));
    }

    // Every rule of the game: an arranged deal, the moves that lead to the position, one mouse
    // action at the table's places, and what it must do.
    void rules_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<Steps>("prelude");
        QTest::addColumn<Step>("action");
        // Accepted: the cards that go to the discards pile, bottom first, and what the waste heap's
        // top then is (-1: not asked). Refused: nothing, and everything is as it was.
        QTest::addColumn<QList<int>>("discarded");
        QTest::addColumn<int>("wasteTop");
        QTest::addColumn<QString>("labelsAfter");  // empty: as before
        QTest::addColumn<QList<int>>("freed");     // cards that must be free afterwards

        const int K = KingValue;
        const int kingS = c(K, Spades);
        const QList<int> none;
        const QString same;

        // Kings go alone, by a press.
        QTest::newRow("free King of row 7 goes on a press")
            << Layout{{dealt(7, 3), kingS}} << Steps{} << clickAt(at(7, 3)) << QList<int>{kingS}
            << -1 << counts(23, 1, 1) << none;
        QTest::newRow("King on the waste heap goes on a press, freeing the card under it")
            << Layout{{WasteDealt, c(5, Clubs)}, {stocked(1), kingS}} << Steps{clickAt(StockPoint)}
            << clickAt(WastePoint) << QList<int>{kingS} << c(5, Clubs) << counts(22, 1, 1)
            << QList<int>{c(5, Clubs)};
        QTest::newRow("covered King stays") << Layout{{dealt(6, 2), kingS}} << Steps{}
                                            << clickAt(at(6, 2)) << none << -1 << same << none;
        QTest::newRow("King pressed with the right button stays")
            << Layout{{dealt(7, 3), kingS}} << Steps{} << rightClickAt(at(7, 3)) << none << -1
            << same << none;

        // Pairs that add up to 13, dragged one onto the other: the dragged card shows on top.
        for (int low : PairLow) {
            const int a = c(low, Clubs), b = c(13 - low, Hearts);
            QTest::addRow("%d on a free %d", low, 13 - low)
                << Layout{{dealt(7, 1), a}, {dealt(7, 5), b}} << Steps{}
                << dragFrom(at(7, 1), at(7, 5)) << QList<int>{b, a} << -1 << counts(23, 1, 2)
                << none;
            QTest::addRow("%d on a free %d", 13 - low, low)
                << Layout{{dealt(7, 2), a}, {dealt(7, 7), b}} << Steps{}
                << dragFrom(at(7, 7), at(7, 2)) << QList<int>{a, b} << -1 << counts(23, 1, 2)
                << none;
        }
        QTest::newRow("6 on a free 6 flies back")
            << Layout{{dealt(7, 1), c(6, Clubs)}, {dealt(7, 5), c(6, Hearts)}} << Steps{}
            << dragFrom(at(7, 1), at(7, 5)) << none << -1 << same << none;
        QTest::newRow("Queen on a free 2 flies back")
            << Layout{{dealt(7, 1), c(12, Clubs)}, {dealt(7, 5), c(2, Hearts)}} << Steps{}
            << dragFrom(at(7, 1), at(7, 5)) << none << -1 << same << none;
        QTest::newRow("6 on a covered 7 flies back")
            << Layout{{dealt(7, 1), c(6, Clubs)}, {dealt(6, 3), c(7, Hearts)}} << Steps{}
            << dragFrom(at(7, 1), at(6, 3)) << none << -1 << same << none;
        QTest::newRow("6 on empty table flies back")
            << Layout{{dealt(7, 1), c(6, Clubs)}} << Steps{} << dragFrom(at(7, 1), EmptyTable)
            << none << -1 << same << none;
        QTest::newRow("covered 6 is not picked up")
            << Layout{{dealt(6, 1), c(6, Clubs)}, {dealt(7, 5), c(7, Hearts)}} << Steps{}
            << dragFrom(at(6, 1), at(7, 5)) << none << -1 << same << none;

        // With the waste heap's top, in either direction.
        QTest::newRow("waste 7 on a pyramid 6")
            << Layout{{WasteDealt, c(7, Diamonds)}, {dealt(7, 2), c(6, Clubs)}} << Steps{}
            << dragFrom(WastePoint, at(7, 2)) << QList<int>{c(6, Clubs), c(7, Diamonds)} << 0
            << counts(23, 0, 2) << none;
        QTest::newRow("pyramid 6 on the waste 7")
            << Layout{{WasteDealt, c(7, Diamonds)}, {dealt(7, 2), c(6, Clubs)}} << Steps{}
            << dragFrom(at(7, 2), WastePoint) << QList<int>{c(7, Diamonds), c(6, Clubs)} << 0
            << counts(23, 0, 2) << none;
        QTest::newRow("6 over the waste heap meets its top 2, not the 7 under it")
            << Layout{{WasteDealt, c(7, Diamonds)},
                      {stocked(1), c(2, Clubs)},
                      {dealt(7, 2), c(6, Clubs)}}
            << Steps{clickAt(StockPoint)} << dragFrom(at(7, 2), WastePoint) << none << -1 << same
            << none;
        QTest::newRow("7 on a 6 on the discards pile flies back")
            << Layout{{dealt(7, 1), c(6, Clubs)},
                      {dealt(7, 2), c(7, Clubs)},
                      {dealt(7, 4), c(7, Diamonds)}}
            << Steps{dragFrom(at(7, 1), at(7, 2))} << dragFrom(at(7, 4), DiscardsPoint) << none
            << -1 << same << none;

        // A card is free once both cards of the next row that overlap it are gone.
        QTest::newRow("King of row 6 goes once both cards on it are gone")
            << Layout{{dealt(7, 2), c(5, Clubs)}, {dealt(7, 3), c(8, Clubs)}, {dealt(6, 2), kingS}}
            << Steps{dragFrom(at(7, 2), at(7, 3))} << clickAt(at(6, 2)) << QList<int>{kingS} << -1
            << counts(23, 1, 3) << none;
        QTest::newRow("King of row 6 stays while one card lies on it")
            << Layout{{dealt(7, 2), c(5, Clubs)}, {dealt(7, 5), c(8, Clubs)}, {dealt(6, 2), kingS}}
            << Steps{dragFrom(at(7, 2), at(7, 5))} << clickAt(at(6, 2)) << none << -1 << same
            << none;
        QTest::newRow("uncovered 6 of row 6 pairs with a 7 of row 7")
            << Layout{{dealt(7, 2), c(5, Clubs)},
                      {dealt(7, 3), c(8, Clubs)},
                      {dealt(6, 2), c(6, Diamonds)},
                      {dealt(7, 7), c(7, Hearts)}}
            << Steps{dragFrom(at(7, 3), at(7, 2))} << dragFrom(at(6, 2), at(7, 7))
            << QList<int>{c(7, Hearts), c(6, Diamonds)} << -1 << counts(23, 1, 4) << none;
        QTest::newRow("a card does not pair with the card it alone still covers")
            << Layout{{dealt(7, 2), c(5, Clubs)},
                      {dealt(7, 5), c(8, Clubs)},
                      {dealt(7, 3), c(12, Diamonds)},
                      {dealt(6, 2), c(1, Diamonds)}}
            << Steps{dragFrom(at(7, 2), at(7, 5))} << dragFrom(at(7, 3), at(6, 2)) << none << -1
            << same << none;

        // The stock, one card at a time; a turned card that pairs with the waste heap's top
        // goes with it at once.
        QTest::newRow("turned 7 pairs with the waste 6")
            << Layout{{WasteDealt, c(6, Clubs)}, {stocked(1), c(7, Diamonds)}} << Steps{}
            << clickAt(StockPoint) << QList<int>{c(6, Clubs), c(7, Diamonds)} << 0
            << counts(22, 0, 2) << none;
        QTest::newRow("turned 7 pairs with a 6 on a 2, which is free again")
            << Layout{{WasteDealt, c(2, Clubs)},
                      {stocked(1), c(6, Clubs)},
                      {stocked(2), c(7, Diamonds)}}
            << Steps{clickAt(StockPoint)} << clickAt(StockPoint)
            << QList<int>{c(6, Clubs), c(7, Diamonds)} << c(2, Clubs) << counts(21, 1, 2)
            << QList<int>{c(2, Clubs)};
        QTest::newRow("turned 8 lies on the waste 6")
            << Layout{{WasteDealt, c(6, Clubs)}, {stocked(1), c(8, Diamonds)}} << Steps{}
            << clickAt(StockPoint) << none << c(8, Diamonds) << counts(22, 2, 0)
            << QList<int>{c(8, Diamonds)};
        QTest::newRow("turned King lies on the waste heap")
            << Layout{{WasteDealt, c(6, Clubs)}, {stocked(1), kingS}} << Steps{}
            << clickAt(StockPoint) << none << kingS << counts(22, 2, 0) << QList<int>{kingS};
        QTest::newRow("turned card on an emptied waste heap lies there")
            << Layout{{WasteDealt, c(6, Clubs)},
                      {stocked(1), c(7, Diamonds)},
                      {stocked(2), c(6, Hearts)}}
            << Steps{clickAt(StockPoint)} << clickAt(StockPoint) << none << c(6, Hearts)
            << counts(21, 1, 2) << QList<int>{c(6, Hearts)};

        // The stock press area: 10 to 81 across, 10 to 106 down, bounds included.
        const Layout eightOnSix{{WasteDealt, c(6, Clubs)}, {stocked(1), c(8, Diamonds)}};
        const struct {
            const char* name;
            QPoint point;
            bool turns;
        } stockPoints[] = {
            {"above the stock's image", {45, 12}, true},
            {"top left corner", {10, 10}, true},
            {"bottom right corner", {81, 106}, true},
            {"image's lowest pixels", {45, 108}, false},
            {"just below", {45, 107}, false},
            {"just right", {82, 50}, false},
            {"just left", {9, 50}, false},
            {"just above", {45, 9}, false},
        };
        for (const auto& p : stockPoints) {
            QTest::addRow("stock press %s at %d,%d", p.name, p.point.x(), p.point.y())
                << eightOnSix << Steps{} << clickAt(p.point) << none
                << (p.turns ? c(8, Diamonds) : -1) << (p.turns ? counts(22, 2, 0) : same) << none;
        }
        // The second press of a double-click comes only as the double-click: it turns nothing.
        QTest::newRow("double-click on the stock turns one card")
            << eightOnSix << Steps{} << Step{Step::DoubleClick, StockPoint, StockPoint, 1} << none
            << c(8, Diamonds) << counts(22, 2, 0) << none;
        QTest::newRow("double-click on a free King discards it")
            << Layout{{dealt(7, 3), kingS}} << Steps{}
            << Step{Step::DoubleClick, at(7, 3), at(7, 3), 1} << QList<int>{kingS} << -1
            << counts(23, 1, 1) << none;
        QTest::newRow("stock pressed with the right button stays")
            << eightOnSix << Steps{} << rightClickAt(StockPoint) << none << -1 << same << none;
        QTest::newRow("waste heap's empty place takes no card")
            << Layout{{WasteDealt, c(7, Diamonds)},
                      {dealt(7, 2), c(6, Clubs)},
                      {dealt(7, 3), c(7, Clubs)}}
            << Steps{dragFrom(WastePoint, at(7, 2))} << dragFrom(at(7, 3), WastePoint) << none << -1
            << same << none;

        // The empty stock: the waste heap turns over, in the order of its first pass.
        QTest::newRow("empty stock turns the waste heap over")
            << unpairedStock() << Steps{clickAt(StockPoint, 23)} << clickAt(StockPoint) << none
            << c(1, Clubs) << counts(23, 1, 0) << QList<int>{c(1, Clubs)};
        QTest::newRow("empty stock with one card on the waste heap turns it again")
            << kingsAroundPairs() << Steps{clickAt(StockPoint, 23), clickAt(WastePoint)}
            << clickAt(StockPoint) << none << c(K, Clubs) << counts(0, 1, 23)
            << QList<int>{c(K, Clubs)};
        QTest::newRow("empty stock and waste heap: nothing")
            << pairedStock() << Steps{clickAt(StockPoint, 23)} << clickAt(StockPoint) << none << -1
            << same << none;
    }

    void rules()
    {
        QFETCH(Layout, layout);
        QFETCH(Steps, prelude);
        QFETCH(Step, action);
        QFETCH(QList<int>, discarded);
        QFETCH(int, wasteTop);
        QFETCH(QString, labelsAfter);
        QFETCH(QList<int>, freed);
        Game game(layout);
        Pyramid& w = game.window;
        for (const Step& step : prelude) run(w, step);
        QCOMPARE(check(w), QString());
        const QList<int> before = snapshot(w);
        const QString labelsBefore = labels(w);
        const int discardsBefore = count(w, Pyramid::Discards);
        const int moved = w.table()->cardAt(action.from);
        const QPoint movedFrom = moved ? placeOf(moved) : QPoint();

        run(w, action);
        QCOMPARE(check(w), QString());
        QCOMPARE(labels(w), labelsAfter.isEmpty() ? labelsBefore : labelsAfter);
        if (wasteTop >= 0) QCOMPARE(top(w, Pyramid::Waste), wasteTop);
        for (int card : freed) QCOMPARE(GetCardBlocked(card), 0);

        const std::vector<int>& discards = std::as_const(w).piles().cards(Pyramid::Discards);
        QCOMPARE(int(discards.size()), discardsBefore + int(discarded.size()));
        for (int i = 0; i < discarded.size(); ++i) {
            const int card = discarded[i];
            QCOMPARE(discards[discardsBefore + i], card);
            QCOMPARE(placeOf(card), DiscardsPlace);
            QCOMPARE(GetCardBlocked(card), 1);
        }
        if (!discarded.isEmpty()) {
            QCOMPARE(w.table()->cardAt(DiscardsPoint), discarded.last());
            return;
        }
        if (wasteTop > 0) {
            // A card turned from the stock.
            QCOMPARE(placeOf(wasteTop), WastePlace);
            QCOMPARE(w.table()->cardAt(WastePoint), wasteTop);
            return;
        }
        // Refused: the card flew back and nothing changed.
        if (moved) QCOMPARE(placeOf(moved), movedFrom);
        QCOMPARE(snapshot(w), before);
    }

    // The discards count follows a King's press at the release, as every count does.
    void kingCountedAtTheRelease()
    {
        const int king = c(KingValue, Hearts);
        Game game({{dealt(7, 4), king}});
        Pyramid& w = game.window;
        testing::press(w, at(7, 4));
        QCOMPARE(top(w, Pyramid::Discards), king);
        QVERIFY(w.input().draggedCards().empty());
        QCOMPARE(labelText(w, "Label1"), QString("Discards Pile (0)"));
        testing::moveTo(w, EmptyTable);
        testing::release(w, EmptyTable);
        QCOMPARE(labelText(w, "Label1"), QString("Discards Pile (1)"));
        QCOMPARE(placeOf(king), DiscardsPlace);
        QCOMPARE(check(w), QString());
    }

    // Before the first deal the table is empty: a press on the stock turns nothing, whatever an
    // earlier game left behind, and the labels keep their first captions.
    void pressesBeforeTheFirstDeal()
    {
        {
            Game earlier;
            testing::click(earlier.window, StockPoint);
        }
        Pyramid w;
        w.load();
        w.show();
        for (QPoint p : {StockPoint, WastePoint, at(7, 1), DiscardsPoint}) testing::click(w, p);
        QVERIFY(w.table()->cards().empty());
        QCOMPARE(testing::markAt(w, StockPlace), QString("mark 2"));
        QCOMPARE(labels(w), QString("Stock (28)|Waste Heap (0)|Discards Pile (0)"));
        QCOMPARE(check(w), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!w.table()->cards().empty(), DealWaitMs);
        QCOMPARE(labels(w), counts(23, 1, 0));
        QCOMPARE(check(w), QString());
    }

    // What the stock place shows: a back while the stock holds cards, its mark once empty.
    void stockPlaceShowsTheStock()
    {
        Game game(kingsAroundPairs());
        Pyramid& w = game.window;
        for (int i = 0; i < 22; ++i) testing::click(w, StockPoint);
        QCOMPARE(count(w, Pyramid::Stock), 1);
        QCOMPARE(testing::markAt(w, StockPlace), QString("back %1").arg(app::cardBack()));
        testing::click(w, StockPoint);  // the last card
        QCOMPARE(count(w, Pyramid::Stock), 0);
        QCOMPARE(testing::markAt(w, StockPlace), QString("mark 2"));
        // A repaint (after the card back chooser) draws the mark and no back.
        testing::answerWhenShown<frame::ChangeBack>(
            [](frame::ChangeBack* chooser) { chooser->done(QDialog::Rejected); });
        w.cardBacksCommand();
        QCOMPARE(testing::markAt(w, StockPlace), QString("mark 2"));
        // A one-card waste heap turned over leaves the stock empty: no back over its mark.
        testing::click(w, WastePoint);  // the King of diamonds goes
        testing::click(w, StockPoint);
        QCOMPARE(count(w, Pyramid::Stock), 0);
        QCOMPARE(top(w, Pyramid::Waste), c(KingValue, Clubs));
        QCOMPARE(testing::markAt(w, StockPlace), QString("mark 2"));
        QCOMPARE(labels(w), counts(0, 1, 23));
        QCOMPARE(check(w), QString());
    }

    // Only the last discarded card shows on the discards pile; before the first its mark shows.
    void discardsPileShowsItsTop()
    {
        const int six = c(6, Clubs), seven = c(7, Hearts), king = c(KingValue, Spades);
        Game game({{dealt(7, 1), six}, {dealt(7, 2), seven}, {dealt(7, 6), king}});
        Pyramid& w = game.window;
        QCOMPARE(testing::markAt(w, DiscardsPlace), QString("mark 3"));
        QCOMPARE(w.table()->cardAt(DiscardsPoint), 0);
        testing::drag(w, at(7, 2), at(7, 1));
        QCOMPARE(w.table()->cardAt(DiscardsPoint), seven);
        testing::click(w, at(7, 6));
        QCOMPARE(w.table()->cardAt(DiscardsPoint), king);
        // A repaint keeps the King on top.
        testing::answerWhenShown<frame::ChangeBack>(
            [](frame::ChangeBack* chooser) { chooser->done(QDialog::Rejected); });
        w.cardBacksCommand();
        QCOMPARE(w.table()->cardAt(DiscardsPoint), king);
        QCOMPARE(check(w), QString());
    }

    // New Game in the middle of a game: nothing of the old pyramid or waste heap stays.
    void newGameInTheMiddle()
    {
        const int six = c(6, Clubs), seven = c(7, Hearts);
        Game game({{dealt(7, 1), six},
                   {dealt(7, 2), seven},
                   {WasteDealt, c(2, Clubs)},
                   {stocked(1), c(3, Clubs)}});
        Pyramid& w = game.window;
        testing::drag(w, at(7, 2), at(7, 1));
        testing::click(w, StockPoint);
        testing::click(w, StockPoint);
        QCOMPARE(count(w, Pyramid::Discards), 2);
        games::setDeckArranger({});
        w.newGameCommand();
        QCOMPARE(int(w.table()->cards().size()), 29);
        QCOMPARE(count(w, Pyramid::Discards), 0);
        QCOMPARE(count(w, Pyramid::Waste), 1);
        QCOMPARE(labels(w), counts(23, 1, 0));
        QCOMPARE(testing::markAt(w, StockPlace), QString("back %1").arg(app::cardBack()));
        QCOMPARE(testing::markAt(w, DiscardsPlace), QString("mark 3"));
        QCOMPARE(w.table()->cardAt(DiscardsPoint), 0);
        QCOMPARE(check(w), QString());
    }

    // A changed card back shows on the stock; the game goes on as it was.
    void cardBacksKeepTheGame()
    {
        Game game;
        Pyramid& w = game.window;
        testing::click(w, StockPoint);
        const int chosen = app::cardBack() % 6 + 1;
        testing::answerWhenShown<frame::ChangeBack>([chosen](frame::ChangeBack* chooser) {
            QTest::mousePress(chooser->tableWidget(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(75 * chosen - 65 + 30, 50));
        });
        const QList<int> before = testing::model(w) + testing::records();
        w.cardBacksCommand();
        QCOMPARE(app::cardBack(), chosen);
        QCOMPARE(testing::model(w) + testing::records(), before);
        QCOMPARE(testing::markAt(w, StockPlace), QString("back %1").arg(chosen));
        QCOMPARE(check(w), QString());
    }

    // One arranged deal played to the winner dialog, whose New Game deals again in the window.
    void playedToTheWin_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("last King pressed, by mouse") << 0 << false;
        QTest::newRow("last King pressed, by keys") << 0 << true;
        QTest::newRow("last pair dropped, by mouse") << 1 << false;
        QTest::newRow("last pair dropped, by keys") << 1 << true;
        QTest::newRow("last pair turned from the stock, by mouse") << 2 << false;
        QTest::newRow("last pair turned from the stock, by keys") << 2 << true;
    }

    void playedToTheWin()
    {
        QFETCH(bool, byKeys);
        // By keys, every click, drag and double-click below is played from the keyboard.
        testing::ByKeys keys(byKeys);
        QFETCH(int, ending);
        const Layout layout = winningDeal(ending == 1);
        Game game(layout);
        Pyramid& w = game.window;
        int winners = 0;
        int discardedAtTheWin = 0;
        QString caption;
        testing::answerWhenShown<frame::Winner>([&](frame::Winner* winner) {
            ++winners;
            caption = winner->windowTitle();
            discardedAtTheWin = count(w, Pyramid::Discards);
            winner->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        using testing::click;
        switch (ending) {
            case 0:
                click(w, StockPoint);
                for (int i = 1; i < 23; ++i) click(w, StockPoint);
                QCOMPARE(labels(w), counts(0, 0, 24));
                clearPyramidBelowApex(w);
                QCOMPARE(labels(w), counts(0, 0, 51));
                QCOMPARE(winners, 0);
                testing::press(w, at(1, 1));
                // Not at the press; by keys the press and release are one key.
                if (!byKeys) QCOMPARE(winners, 0);
                testing::release(w, at(1, 1));
                break;
            case 1:
                for (int i = 0; i < 23; ++i) click(w, StockPoint);
                QCOMPARE(labels(w), counts(0, 2, 22));
                click(w, WastePoint);  // the King of spades
                clearPyramidBelowApex(w);
                QCOMPARE(labels(w), counts(0, 1, 50));
                QCOMPARE(winners, 0);
                testing::press(w, at(1, 1));
                testing::moveTo(w, WastePoint);
                QCOMPARE(winners, 0);
                testing::release(w, WastePoint);
                break;
            default:
                for (int i = 0; i < 21; ++i) click(w, StockPoint);
                QCOMPARE(labels(w), counts(2, 0, 22));
                clearPyramidBelowApex(w);
                click(w, at(1, 1));
                click(w, StockPoint);  // the 6 of spades lands
                QCOMPARE(labels(w), counts(1, 1, 50));
                QCOMPARE(winners, 0);
                testing::press(w, StockPoint);  // the 7 of spades pairs with it
                QCOMPARE(winners, 1);           // at the press
                testing::release(w, StockPoint);
                break;
        }
        QCOMPARE(winners, 1);
        QCOMPARE(discardedAtTheWin, CardCount);
        QCOMPARE(caption, QString("Pyramid Solitaire"));
        // The winner's New Game dealt the arranged deck again in the same window.
        QVERIFY(w.isVisible());
        QCOMPARE(labels(w), counts(23, 1, 0));
        QCOMPARE(int(w.table()->cards().size()), 29);
        QCOMPARE(top(w, Pyramid::position(7, 1)), c(KingValue, Clubs));
        QCOMPARE(check(w), QString());
    }

    // The winner's Quit closes the window.
    void winnerQuitClosesTheWindow()
    {
        Game game(winningDeal(false));
        Pyramid& w = game.window;
        testing::answerWhenShown<frame::Winner>([](frame::Winner* winner) {
            winner->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        });
        for (int i = 0; i < 23; ++i) testing::click(w, StockPoint);
        clearPyramidBelowApex(w);
        testing::click(w, at(1, 1));
        QVERIFY(!w.isVisible());
    }

    // Random play aimed at the free cards, so that pairs, Kings and passes through the stock
    // really happen, with Card Backs and New Game now and then. The invariants hold throughout.
    void guidedPlay_data() { testing::addSeedRows({11u, 303u, 4096u, 90210u, 1234567u}); }

    void guidedPlay()
    {
        QFETCH(quint64, seed);
        constexpr int Steps = 6000;
        testing::Guided<Pyramid> guide(seed, check);
        Pyramid& w = guide.window;

        auto freeCards = [&] {
            std::vector<int> cards;
            for (const PlacedCard& p : w.table()->cards())
                if (GetCardBlocked(p.card) == 0) cards.push_back(p.card);
            return cards;
        };
        auto anywhere = [&] { return QPoint(guide.pick(0, 600), guide.pick(0, 405)); };
        auto onCard = [&](int card) {
            return placeOf(card) + QPoint(guide.pick(0, CardWidth - 1), guide.pick(0, 40));
        };
        int deepest = 0, pairs = 0, kings = 0, passes = 0;
        for (guide.step = 1; guide.step <= Steps && guide.ok(); ++guide.step) {
            const int action = guide.pick(0, 999);
            const int discardsBefore = count(w, Pyramid::Discards);
            if (action < 500) {
                // A free card dragged, mostly onto its partner.
                const std::vector<int> cards = freeCards();
                if (cards.empty()) continue;
                const int card = cards[guide.pick(0, int(cards.size()) - 1)];
                std::vector<int> partners;
                for (int other : cards)
                    if (GetCardValue(other) + GetCardValue(card) == 13) partners.push_back(other);
                testing::press(w, onCard(card));
                guide.check("press");
                if (guide.pick(0, 1)) testing::moveTo(w, anywhere());
                const QPoint to = !partners.empty() && guide.pick(0, 4)
                                      ? onCard(partners[guide.pick(0, int(partners.size()) - 1)])
                                      : anywhere();
                testing::moveTo(w, to);
                guide.check("move");
                testing::release(w, to);
                guide.check("release");
                if (count(w, Pyramid::Discards) == discardsBefore + 2) ++pairs;
                if (count(w, Pyramid::Discards) == discardsBefore + 1) ++kings;
            } else if (action < 850) {
                const bool emptyStock = count(w, Pyramid::Stock) == 0;
                testing::click(w, StockPoint + QPoint(guide.pick(-35, 36), guide.pick(-40, 56)));
                guide.check("stock");
                if (emptyStock && count(w, Pyramid::Stock) > 0) ++passes;
            } else if (action < 990) {
                testing::click(w, anywhere());
                guide.check("click");
            } else if (action < 995) {
                w.cardBacksCommand();
                guide.check("Card Backs");
            } else {
                w.newGameCommand();
                guide.check("New Game");
            }
            deepest = std::max(deepest, count(w, Pyramid::Discards));
        }
        QVERIFY2(guide.ok(), qPrintable(guide.failure()));
        // The play went deep enough to mean something.
        QVERIFY(pairs > 0);
        QVERIFY(kings > 0);
        QVERIFY(passes > 0);
        QVERIFY2(deepest >= 20, qPrintable(QString::number(deepest)));
        qDebug("seed %llu: %d pairs, %d Kings, %d passes, up to %d discarded",
               static_cast<unsigned long long>(seed), pairs, kings, passes, deepest);
    }

    void storm_data() { testing::addStormRows({7u, 13u, 2718u, 65537u, 424242u}); }

    void storm()
    {
        QFETCH(quint64, seed);
        int deepest = 0;  // the most cards the discards pile held at once
        const testing::StormResult result =
            testing::stormGame<Pyramid>(seed, [&](const Pyramid& w) {
                deepest = std::max(deepest, count(w, Pyramid::Discards));
                return check(w);
            });
        QVERIFY2(result.ok, qPrintable(result.failure));
        QCOMPARE(result.events, testing::stormEvents(testing::StormEventsPerSeed));
        // Kings and pairs went: the storm reached the discards pile, not only the stock.
        QVERIFY2(deepest >= 2, qPrintable(QString::number(deepest)));
    }
};

QTEST_MAIN(TestPyramid)
#include "tst_pyramid.moc"
