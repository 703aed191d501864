#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "beleagueredcastle.h"
#include "cardlib.h"
#include "consistency.h"
#include "deck.h"
#include "harness.h"
#include "table.h"
#include "testsupport.h"
#include "winner.h"

using namespace cardlib;
using testing::cardOf;
using testing::Clubs;
using testing::Diamonds;
using testing::drag;
using testing::Hearts;
using testing::markAt;
using testing::placeOf;
using testing::records;
using testing::Spades;

namespace {

using testing::DealWaitMs;
constexpr int GuidedSteps = 4000;
constexpr int Rows = 8;
constexpr int Dealt = 6;  // cards dealt to each row

// The table's places, in pixels, as the rules give them.
QPoint rowPlace(int row, int depth)
{
    return QPoint((row <= 4 ? 10 : 360) + 16 * (depth - 1), 10 + 100 * ((row - 1) % 4));
}
QPoint foundationPlace(int foundation) { return QPoint(260, 10 + 100 * (foundation - 9)); }
// Inside the last card of a row, clear of its neighbours.
QPoint topOf(int row, int depth) { return rowPlace(row, depth) + QPoint(30, 40); }
// On the strip of a covered row card that shows left of the card on it.
QPoint stripOf(int row, int depth) { return rowPlace(row, depth) + QPoint(8, 40); }
QPoint onFoundation(int foundation) { return foundationPlace(foundation) + QPoint(35, 48); }
// The Aces are arranged in suit order, so the foundation of a suit is fixed.
int foundationOf(int suit) { return 8 + suit; }

// Row cards as triples: row, depth, card.
using Cards = QList<int>;

// The deck: the four Aces first, clubs to spades, so that they open foundations 9 to 12 in suit
// order; then six rounds over rows 1 to 8. Row cards not named come in number order.
testing::Layout rows(const Cards& named)
{
    std::array<int, Rows * Dealt + 1> slot{};
    std::set<int> used;
    for (int i = 0; i + 2 < named.size(); i += 3) {
        const int row = named[i], depth = named[i + 1], card = named[i + 2];
        Q_ASSERT(GetCardValue(card) != 1);
        slot[(depth - 1) * Rows + row] = card;
        used.insert(card);
    }
    testing::Layout deck;
    for (int suit = Clubs; suit <= Spades; ++suit) deck.push_back({suit, cardOf(1, suit)});
    int next = 1;
    for (int k = 1; k <= Rows * Dealt; ++k) {
        int card = slot[k];
        if (card == 0) {
            while (GetCardValue(next) == 1 || used.count(next)) ++next;
            card = next++;
        }
        deck.push_back({4 + k, card});
    }
    return deck;
}

int pileCount(const BeleagueredCastle& w, int pile) { return w.piles().count(pile); }
int pileCard(const BeleagueredCastle& w, int depth, int pile)
{
    return w.piles().card(pile, depth);
}
games::Place cardPlace(const BeleagueredCastle& w, int card) { return w.piles().place(card); }

bool isRow(int pile) { return pile >= 1 && pile <= Rows; }

// What the rules say of every card, whatever the game's own code does.
QString check(const BeleagueredCastle& w)
{
    testing::Oracle oracle;
    oracle.position = [](games::Place at) {
        return isRow(at.pile) ? rowPlace(at.pile, at.depth) : foundationPlace(at.pile);
    };
    // All cards face up; free are the last card of each row and the top of each foundation.
    oracle.free = [](const games::Piles& p, games::Place at) {
        return (isRow(at.pile) || (at.pile >= 9 && at.pile <= 12)) && at.depth == p.count(at.pile);
    };
    // Only the last card of a row moves, by itself.
    oracle.movable = [](const games::Piles& p, games::Place at) {
        return isRow(at.pile) && at.depth == p.count(at.pile);
    };
    oracle.order = [](const games::Piles& p) -> QString {
        if (p.count(0) != 0) return QStringLiteral("pile 0 holds cards");
        for (int f = 9; f <= 12; ++f) {
            if (p.count(f) == 0) return QStringLiteral("foundation %1 is empty").arg(f);
            const int ace = p.card(f, 1);
            for (int d = 1; d <= p.count(f); ++d) {
                const int card = p.card(f, d);
                if (GetCardValue(card) != d || GetCardSuit(card) != GetCardSuit(ace))
                    return QStringLiteral("%1 at depth %2 of foundation %3")
                        .arg(testing::describe(card))
                        .arg(d)
                        .arg(f);
            }
        }
        for (int r = 1; r <= Rows; ++r) {
            for (int d = 1; d <= p.count(r); ++d) {
                const int card = p.card(r, d);
                if (GetCardValue(card) == 1)
                    return QStringLiteral("%1 lies in row %2").arg(testing::describe(card)).arg(r);
                // Above the dealt six, every card was built one lower onto the one below.
                if (d > Dealt && GetCardValue(card) + 1 != GetCardValue(p.card(r, d - 1)))
                    return QStringLiteral("%1 does not build down in row %2")
                        .arg(testing::describe(card))
                        .arg(r);
            }
        }
        return {};
    };
    return testing::checkConsistency(w, oracle);
}

using testing::snapshot;

// Drags a card to the foundation of its suit and makes sure it went.
void sendHome(BeleagueredCastle& w, int card)
{
    const int foundation = foundationOf(GetCardSuit(card));
    drag(w, placeOf(card) + QPoint(30, 40), onFoundation(foundation));
    QCOMPARE(cardPlace(w, card).pile, foundation);
}

// A shown window with a deal of the named row cards.
struct Game : testing::Dealt<BeleagueredCastle> {
    explicit Game(const Cards& named = {}) : Dealt(rows(named)) {}
};

// Row 1 dealt so that sending its cards home in this order empties it.
Cards rowToEmpty(int row)
{
    return {row, 1, cardOf(3, Diamonds), row, 2, cardOf(3, Clubs),    row, 3, cardOf(2, Spades),
            row, 4, cardOf(2, Hearts),   row, 5, cardOf(2, Diamonds), row, 6, cardOf(2, Clubs)};
}
QList<int> emptyingOrder()
{
    return {cardOf(2, Clubs),  cardOf(2, Diamonds), cardOf(2, Hearts),
            cardOf(2, Spades), cardOf(3, Clubs),    cardOf(3, Diamonds)};
}

}  // namespace

class TestCastle : public testing::GameTest {
    Q_OBJECT

public:
    TestCastle() : GameTest(1) {}

private slots:
    // Every press and release area, from the rules: first and last pixels inside on every
    // side, and the first outside.
    void placeEdges_data()
    {
        testing::addPlaceEdgeColumns();
        QTest::newRow("row 1") << 1 << QRect(QPoint(10, 10), QPoint(81, 104));
        QTest::newRow("row 2") << 2 << QRect(QPoint(10, 110), QPoint(81, 204));
        QTest::newRow("row 3") << 3 << QRect(QPoint(10, 210), QPoint(81, 304));
        QTest::newRow("row 4") << 4 << QRect(QPoint(10, 310), QPoint(81, 404));
        QTest::newRow("row 5") << 5 << QRect(QPoint(360, 10), QPoint(431, 104));
        QTest::newRow("row 6") << 6 << QRect(QPoint(360, 110), QPoint(431, 204));
        QTest::newRow("row 7") << 7 << QRect(QPoint(360, 210), QPoint(431, 304));
        QTest::newRow("row 8") << 8 << QRect(QPoint(360, 310), QPoint(431, 404));
        QTest::newRow("foundation 9") << 9 << QRect(QPoint(260, 10), QPoint(330, 105));
        QTest::newRow("foundation 10") << 10 << QRect(QPoint(260, 110), QPoint(330, 205));
        QTest::newRow("foundation 11") << 11 << QRect(QPoint(260, 210), QPoint(330, 305));
        QTest::newRow("foundation 12") << 12 << QRect(QPoint(260, 310), QPoint(330, 405));
    }

    void placeEdges() { testing::verifyPlaceEdges<BeleagueredCastle>(); }

    void window()
    {
        BeleagueredCastle w;
        w.load();
        QCOMPARE(w.objectName(), QString("castle"));
        QCOMPARE(w.windowTitle(), QString("The Beleaguered Castle"));
        QCOMPARE(w.helpTopic(), 41000);
        QCOMPARE(w.tableWidget()->minimumSize(), QSize(618, 419));
        QCOMPARE(w.table()->background(), QColor(0, 128, 0));
        QVERIFY(!w.declaration().offers(frame::Command::CardBacks));
        QVERIFY(!w.findChild<QAction*>(QStringLiteral("mnuBack")));

        auto* bar = w.findChild<QMenuBar*>();
        QVERIFY(bar);
        QStringList captions;
        for (QAction* menu : bar->actions()) captions << menu->text();
        QCOMPARE(captions, QStringList({"&File", "&Help"}));
        auto* file = w.findChild<QMenu*>(QStringLiteral("mnuFile"));
        QVERIFY(file);
        const QList<QAction*> items = file->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->objectName(), QString("mnuNew"));
        QCOMPARE(items[0]->text(), QString("&New Game"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->objectName(), QString("mnuQuit"));
        QCOMPARE(items[2]->text(), QString("E&xit"));
        QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
        auto* help = w.findChild<QMenu*>(QStringLiteral("mnuH"));
        QVERIFY(help);
        QCOMPARE(help->actions().size(), 2);
        QCOMPARE(help->actions()[0]->text(), QString("&Help"));
        QCOMPARE(help->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QCOMPARE(help->actions()[1]->text(), QString("Catalog"));
    }

    // Deck(i) = i: the Aces come up at 1, 14, 27 and 40, the other cards go round the rows.
    void firstDealComesFromTimer1()
    {
        frame::setFirstDealDelay(0);  // the real second
        testing::arrangeDeck({});
        BeleagueredCastle w;
        w.load();
        w.show();
        QCOMPARE(w.dealTimer()->interval(), 1000);
        QVERIFY(w.table()->cards().empty());
        for (int r = 1; r <= Rows; ++r) QCOMPARE(markAt(w, rowPlace(r, 1)), QString("mark 3"));
        QCOMPARE(check(w), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!w.table()->cards().empty(), DealWaitMs);
        QVERIFY(!w.dealTimer()->isActive());

        QCOMPARE(int(w.table()->cards().size()), 52);
        const int aces[] = {1, 14, 27, 40};
        for (int f = 9; f <= 12; ++f) {
            QCOMPARE(pileCount(w, f), 1);
            QCOMPARE(pileCard(w, 1, f), aces[f - 9]);
            QCOMPARE(placeOf(aces[f - 9]), foundationPlace(f));
            QCOMPARE(GetCardBlocked(aces[f - 9]), 0);
        }
        int k = 0;
        for (int card = 1; card <= 52; ++card) {
            if (GetCardValue(card) == 1) continue;
            const int row = k % 8 + 1, depth = k / 8 + 1;
            ++k;
            QCOMPARE(cardPlace(w, card), (games::Place{row, depth}));
            QCOMPARE(placeOf(card), rowPlace(row, depth));
            QCOMPARE(GetCardBlocked(card), depth == Dealt ? 0 : 1);
        }
        int free = 0;
        for (int card = 1; card <= 52; ++card) {
            QCOMPARE(GetCardStatus(card), -1);
            if (GetCardBlocked(card) == 0) ++free;
        }
        QCOMPARE(free, 12);
        for (int r = 1; r <= Rows; ++r) QCOMPARE(pileCount(w, r), Dealt);
        QCOMPARE(check(w), QString());
    }

    // Wherever the Aces lie in the deck, they take the foundations from the top down in the
    // order they come up, and the others take the rows in turn.
    void dealFollowsTheDeck_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {1u, 42u, 65535u, 8675309u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void dealFollowsTheDeck()
    {
        QFETCH(quint64, seed);
        testing::arrangeShuffledDecks(seed);
        BeleagueredCastle w;
        w.load();
        w.show();
        w.newGameCommand();
        int aces = 0, others = 0;
        for (int i = 1; i <= 52; ++i) {
            const int card = games::Deck[i];
            if (GetCardValue(card) == 1) {
                QCOMPARE(cardPlace(w, card), (games::Place{9 + aces, 1}));
                QCOMPARE(placeOf(card), foundationPlace(9 + aces));
                ++aces;
            } else {
                const int row = others % 8 + 1, depth = others / 8 + 1;
                QCOMPARE(cardPlace(w, card), (games::Place{row, depth}));
                QCOMPARE(placeOf(card), rowPlace(row, depth));
                ++others;
            }
        }
        QCOMPARE(aces, 4);
        QCOMPARE(check(w), QString());
    }

    // Every rule of play: an arranged deal, cards first sent home to set the position, one drag
    // from a pixel to a pixel, and where the moving card ends up (pile 0: refused, flown back
    // with nothing changed).
    void rules_data()
    {
        QTest::addColumn<Cards>("named");
        QTest::addColumn<QList<int>>("home");  // sent to their foundations first, in turn
        QTest::addColumn<int>("moving");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("pile");
        QTest::addColumn<QPoint>("lands");

        const int nineC = cardOf(9, Clubs);
        const Cards onRows = {1, 6, nineC,
                              2, 6, cardOf(10, Hearts),
                              3, 6, cardOf(10, Clubs),
                              4, 6, cardOf(8, Diamonds),
                              5, 6, cardOf(9, Diamonds),
                              6, 5, cardOf(10, Spades),
                              6, 6, cardOf(11, Spades),
                              7, 6, cardOf(3, Spades),
                              8, 6, cardOf(2, Diamonds)};
        const QPoint nine = topOf(1, 6);
        const QPoint none;
        QTest::newRow("9 on a 10 of another suit")
            << onRows << QList<int>{} << nineC << nine << topOf(2, 6) << 2 << QPoint(106, 110);
        QTest::newRow("9 on a 10 of its own suit")
            << onRows << QList<int>{} << nineC << nine << topOf(3, 6) << 3 << QPoint(106, 210);
        QTest::newRow("2 on a 3, in the right rows")
            << onRows << QList<int>{} << cardOf(2, Diamonds) << topOf(8, 6) << topOf(7, 6) << 7
            << QPoint(456, 210);
        QTest::newRow("9 on an 8")
            << onRows << QList<int>{} << nineC << nine << topOf(4, 6) << 0 << none;
        QTest::newRow("9 on a 9") << onRows << QList<int>{} << nineC << nine << topOf(5, 6) << 0
                                  << none;
        QTest::newRow("9 on a Jack")
            << onRows << QList<int>{} << nineC << nine << topOf(6, 6) << 0 << none;
        QTest::newRow("9 on a covered 10")
            << onRows << QList<int>{} << nineC << nine << stripOf(6, 5) << 0 << none;
        QTest::newRow("9 on the clubs Ace")
            << onRows << QList<int>{} << nineC << nine << onFoundation(9) << 0 << none;
        QTest::newRow("covered 9 on a 10")
            << Cards{1, 5, nineC, 1, 6, cardOf(5, Diamonds), 2, 6, cardOf(10, Hearts)}
            << QList<int>{} << nineC << stripOf(1, 5) << topOf(2, 6) << 0 << none;

        const int twoH = cardOf(2, Hearts), threeH = cardOf(3, Hearts);
        const Cards hearts = {1, 6, twoH, 2, 6, threeH, 3, 6, cardOf(3, Clubs)};
        QTest::newRow("2 of hearts on the hearts Ace")
            << hearts << QList<int>{} << twoH << topOf(1, 6) << onFoundation(11) << 11
            << QPoint(260, 210);
        QTest::newRow("2 of hearts on the spades Ace")
            << hearts << QList<int>{} << twoH << topOf(1, 6) << onFoundation(12) << 0 << none;
        QTest::newRow("2 of hearts on the diamonds Ace")
            << hearts << QList<int>{} << twoH << topOf(1, 6) << onFoundation(10) << 0 << none;
        QTest::newRow("3 of hearts on the hearts Ace")
            << hearts << QList<int>{} << threeH << topOf(2, 6) << onFoundation(11) << 0 << none;
        QTest::newRow("3 of hearts on the 2 of hearts")
            << hearts << QList<int>{twoH} << threeH << topOf(2, 6) << onFoundation(11) << 11
            << QPoint(260, 210);
        QTest::newRow("2 of hearts beside the foundations")
            << hearts << QList<int>{} << twoH << topOf(1, 6) << QPoint(200, 250) << 0 << none;
        QTest::newRow("foundation card onto a row")
            << hearts << QList<int>{twoH} << twoH << onFoundation(11) << topOf(3, 6) << 0 << none;

        // Row 1 emptied; row 2 ends with a 5, row 3 with a King.
        const int five = cardOf(5, Spades), king = cardOf(13, Hearts);
        const Cards left = rowToEmpty(1) + Cards{2, 6, five, 3, 6, king};
        const QList<int> emptied = emptyingOrder();
        const QPoint first(10, 10);
        QTest::newRow("5 into an empty row")
            << left << emptied << five << topOf(2, 6) << QPoint(40, 50) << 1 << first;
        QTest::newRow("King into an empty row")
            << left << emptied << king << topOf(3, 6) << QPoint(40, 50) << 1 << first;
        QTest::newRow("empty row, top left corner")
            << left << emptied << five << topOf(2, 6) << QPoint(10, 10) << 1 << first;
        QTest::newRow("empty row, bottom right corner")
            << left << emptied << five << topOf(2, 6) << QPoint(81, 104) << 1 << first;
        QTest::newRow("empty row, a pixel left")
            << left << emptied << five << topOf(2, 6) << QPoint(9, 50) << 0 << none;
        QTest::newRow("empty row, a pixel above")
            << left << emptied << five << topOf(2, 6) << QPoint(40, 9) << 0 << none;
        QTest::newRow("empty row, a pixel right")
            << left << emptied << five << topOf(2, 6) << QPoint(82, 50) << 0 << none;
        QTest::newRow("empty row, the mark's lowest pixel row")
            << left << emptied << five << topOf(2, 6) << QPoint(40, 105) << 0 << none;
        QTest::newRow("first place of a row with cards")
            << left << emptied << five << topOf(2, 6) << stripOf(4, 1) << 0 << none;
        QTest::newRow("empty table below the rows")
            << left << emptied << five << topOf(2, 6) << QPoint(200, 410) << 0 << none;
        QTest::newRow("foundation card into an empty row")
            << left << emptied << cardOf(2, Spades) << onFoundation(12) << QPoint(40, 50) << 0
            << none;

        const Cards right = rowToEmpty(5) + Cards{2, 6, five};
        const QPoint rightFirst(360, 10);
        QTest::newRow("into an empty right row")
            << right << emptied << five << topOf(2, 6) << QPoint(400, 50) << 5 << rightFirst;
        QTest::newRow("empty right row, left edge")
            << right << emptied << five << topOf(2, 6) << QPoint(360, 60) << 5 << rightFirst;
        QTest::newRow("empty right row, bottom right corner")
            << right << emptied << five << topOf(2, 6) << QPoint(431, 104) << 5 << rightFirst;
        QTest::newRow("empty right row, a pixel left")
            << right << emptied << five << topOf(2, 6) << QPoint(359, 60) << 0 << none;
        QTest::newRow("empty right row, a pixel right")
            << right << emptied << five << topOf(2, 6) << QPoint(432, 60) << 0 << none;

        // Row 1 holds the 5 alone: its own first place is no empty row.
        const Cards alone = Cards{1, 1, five} + rowToEmpty(1).mid(3);
        QTest::newRow("last card into its own first place")
            << alone << emptied.mid(0, 5) << five << QPoint(40, 50) << QPoint(45, 60) << 0 << none;
    }

    void rules()
    {
        QFETCH(Cards, named);
        QFETCH(QList<int>, home);
        QFETCH(int, moving);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, pile);
        QFETCH(QPoint, lands);
        Game game(named);
        BeleagueredCastle& w = game.window;
        for (int card : home) sendHome(w, card);
        QCOMPARE(check(w), QString());

        const games::Place was = cardPlace(w, moving);
        const QPoint start = placeOf(moving);
        const int onto = pile != 0 ? std::as_const(w).piles().top(pile) : 0;
        const QList<int> before = snapshot(w);
        drag(w, from, to);
        QCOMPARE(check(w), QString());
        if (pile == 0) {
            QCOMPARE(cardPlace(w, moving), was);
            QCOMPARE(placeOf(moving), start);
            QCOMPARE(snapshot(w), before);
            return;
        }
        QCOMPARE(cardPlace(w, moving), (games::Place{pile, pileCount(w, pile)}));
        QCOMPARE(placeOf(moving), lands);
        QCOMPARE(GetCardBlocked(moving), 0);
        if (onto != 0) QCOMPARE(GetCardBlocked(onto), 1);
        QCOMPARE(pileCount(w, was.pile), was.depth - 1);
        if (was.depth > 1) QCOMPARE(GetCardBlocked(pileCard(w, was.depth - 1, was.pile)), 0);
        // The moving card lies on top of everything at its place.
        QCOMPARE(w.table()->cardAt(lands + QPoint(35, 48)), moving);
    }

    // A double-click, or a drag with another button, moves nothing; the game has no
    // double-click move.
    void mouseActionsThatMoveNothing_data()
    {
        QTest::addColumn<int>("action");  // 0 double-click, 1 right drag, 2 middle drag
        QTest::newRow("double-click on a card that fits a foundation") << 0;
        QTest::newRow("right-button drag") << 1;
        QTest::newRow("middle-button drag") << 2;
    }

    void mouseActionsThatMoveNothing()
    {
        QFETCH(int, action);
        const int twoH = cardOf(2, Hearts);
        Game game({1, 6, twoH});
        BeleagueredCastle& w = game.window;
        const QList<int> before = snapshot(w);
        if (action == 0) {
            testing::doubleClick(w, topOf(1, 6));
        } else {
            const Qt::MouseButton button = action == 1 ? Qt::RightButton : Qt::MiddleButton;
            testing::press(w, topOf(1, 6), button);
            testing::moveTo(w, onFoundation(11));
            testing::release(w, onFoundation(11), button);
        }
        QCOMPARE(snapshot(w), before);
        QCOMPARE(check(w), QString());
    }

    // The last card out of a row leaves it empty with its mark showing, now and after a
    // repaint, and any card may then fill it.
    void emptiedRowShowsItsMark()
    {
        const int five = cardOf(5, Spades), six = cardOf(6, Diamonds);
        Game game(Cards{1, 1, five, 2, 6, six} + rowToEmpty(1).mid(3));
        BeleagueredCastle& w = game.window;
        for (int card : emptyingOrder().mid(0, 5)) sendHome(w, card);
        QCOMPARE(pileCount(w, 1), 1);
        drag(w, QPoint(40, 50), topOf(2, 6));
        QCOMPARE(cardPlace(w, five), (games::Place{2, 7}));
        QCOMPARE(pileCount(w, 1), 0);
        QCOMPARE(w.table()->cardAt(QPoint(40, 50)), 0);
        QCOMPARE(markAt(w, QPoint(10, 10)), QString("mark 3"));
        w.resize(w.size() + QSize(20, 10));
        QTRY_COMPARE(w.tableWidget()->width(), 638);
        QCOMPARE(markAt(w, QPoint(10, 10)), QString("mark 3"));
        QCOMPARE(w.table()->cardAt(QPoint(40, 50)), 0);
        QCOMPARE(check(w), QString());
        drag(w, topOf(2, 7), QPoint(30, 30));
        QCOMPARE(cardPlace(w, five), (games::Place{1, 1}));
        QCOMPARE(check(w), QString());
    }

    // A row grows past the dealt six to 17 cards, a King with the Queen to the 2 on it: a left
    // row then reaches into the foundation column, a right row past the window's right edge.
    // Its last card still moves.
    void longestRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("left row") << 4;
        QTest::newRow("right row") << 8;
    }

    void longestRow()
    {
        QFETCH(int, row);
        Cards named{row, 6, cardOf(13, Spades)};
        QList<int> others;
        for (int r = 1; r <= Rows; ++r)
            if (r != row) others << r;
        // The other rows end with the Queen to the 6 of hearts, and four of them have the 5 to
        // the 2 under those.
        for (int i = 0; i < 7; ++i) named << others[i] << 6 << cardOf(12 - i, Hearts);
        for (int i = 0; i < 4; ++i) named << others[i] << 5 << cardOf(5 - i, Hearts);
        Game game(named);
        BeleagueredCastle& w = game.window;
        for (int value = 12; value >= 2; --value) {
            const int card = cardOf(value, Hearts);
            const int depth = pileCount(w, row);
            drag(w, placeOf(card) + QPoint(30, 40), topOf(row, depth));
            QCOMPARE(cardPlace(w, card), (games::Place{row, depth + 1}));
            QCOMPARE(placeOf(card), rowPlace(row, depth + 1));
            QCOMPARE(check(w), QString());
        }
        QCOMPARE(pileCount(w, row), 17);
        const int two = cardOf(2, Hearts);
        QCOMPARE(placeOf(two), row == 4 ? QPoint(266, 310) : QPoint(616, 310));
        // On a right row only the 2's first two columns of pixels lie inside the table.
        const QPoint grip = row == 4 ? placeOf(two) + QPoint(60, 40) : QPoint(617, 350);
        QCOMPARE(w.table()->cardAt(grip), two);
        drag(w, grip, onFoundation(11));
        QCOMPARE(cardPlace(w, two), (games::Place{11, 2}));
        QCOMPARE(GetCardBlocked(cardOf(3, Hearts)), 0);
        QCOMPARE(check(w), QString());
    }

    // A left row of 13 cards or more lies over the foundation column. A card released over a
    // foundation's card there goes onto the row's last card when that takes it, else onto the
    // foundation when it builds on it; the foundation's place is its card's rectangle.
    void releaseOverACoveredFoundation_data()
    {
        QTest::addColumn<int>("lastHeart");  // row 4 is built from the Queen down to it
        QTest::addColumn<int>("spade");      // the card released: the 2 or the 3 of spades
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("pile");  // where it lies then: 12 the spades, 0 back in its row
        QTest::newRow("on the foundation under the row's 2") << 2 << 2 << QPoint(300, 350) << 12;
        QTest::newRow("its card's right edge") << 2 << 2 << QPoint(330, 350) << 12;
        QTest::newRow("one pixel right of it") << 2 << 2 << QPoint(331, 350) << 0;
        QTest::newRow("its card's top edge") << 2 << 2 << QPoint(300, 310) << 12;
        QTest::newRow("one pixel above it") << 2 << 2 << QPoint(300, 309) << 0;
        QTest::newRow("its card's bottom edge") << 2 << 2 << QPoint(300, 405) << 12;
        QTest::newRow("one pixel below it") << 2 << 2 << QPoint(300, 406) << 0;
        QTest::newRow("its card's left edge") << 2 << 2 << QPoint(260, 350) << 12;
        QTest::newRow("one pixel left of it") << 2 << 2 << QPoint(259, 350) << 0;
        QTest::newRow("fits the row's 3 too: the row takes it") << 3 << 2 << QPoint(300, 350) << 4;
        QTest::newRow("fits neither") << 2 << 3 << QPoint(300, 350) << 0;
    }

    void releaseOverACoveredFoundation()
    {
        QFETCH(int, lastHeart);
        QFETCH(int, spade);
        QFETCH(QPoint, at);
        QFETCH(int, pile);
        constexpr int Long = 4;
        Cards named{Long, 6, cardOf(13, Clubs), 1, 4, cardOf(2, Spades), 2, 4, cardOf(3, Spades)};
        const QList<int> others{1, 2, 3, 5, 6, 7, 8};
        for (int i = 0; i < 7; ++i) named << others[i] << 6 << cardOf(12 - i, Hearts);
        for (int i = 0; i < 4; ++i) named << others[i] << 5 << cardOf(5 - i, Hearts);
        Game game(named);
        BeleagueredCastle& w = game.window;
        for (int value = 12; value >= lastHeart; --value) {
            const int card = cardOf(value, Hearts);
            drag(w, placeOf(card) + QPoint(30, 40), topOf(Long, pileCount(w, Long)));
        }
        QCOMPARE(pileCount(w, Long), 6 + 13 - lastHeart);
        QCOMPARE(std::as_const(w).piles().top(foundationOf(Spades)), cardOf(1, Spades));
        const int card = cardOf(spade, Spades);
        const int from = cardPlace(w, card).pile;
        QCOMPARE(std::as_const(w).piles().top(from), card);
        drag(w, placeOf(card) + QPoint(30, 40), at);
        QCOMPARE(cardPlace(w, card).pile, pile == 0 ? from : pile);
        QCOMPARE(check(w), QString());
    }

    void newGameTakesTheOldCardsOff()
    {
        const int twoH = cardOf(2, Hearts);
        Game game(rowToEmpty(1) + Cards{2, 6, cardOf(13, Clubs)});
        BeleagueredCastle& w = game.window;
        for (int card : emptyingOrder()) sendHome(w, card);
        drag(w, topOf(2, 6), QPoint(40, 50));
        QCOMPARE(pileCount(w, 1), 1);
        QCOMPARE(pileCount(w, 11), 2);

        testing::arrangeDeck({});  // Deck(i) = i
        w.newGameCommand();
        QCOMPARE(int(w.table()->cards().size()), 52);
        std::set<int> shown;
        for (const PlacedCard& p : w.table()->cards()) shown.insert(p.card);
        QCOMPARE(int(shown.size()), 52);
        for (int f = 9; f <= 12; ++f) QCOMPARE(pileCount(w, f), 1);
        for (int r = 1; r <= Rows; ++r) QCOMPARE(pileCount(w, r), Dealt);
        QCOMPARE(cardPlace(w, twoH), (games::Place{1, 4}));  // the 25th card that is no Ace
        QCOMPARE(w.table()->cardAt(onFoundation(11)), 27);
        for (int r = 1; r <= Rows; ++r) QCOMPARE(markAt(w, rowPlace(r, 1)), QString("mark 3"));
        QCOMPARE(check(w), QString());
    }

    // A repaint redraws every pile bottom first, the foundations last, and changes nothing.
    void repaintMidGame()
    {
        const int nineC = cardOf(9, Clubs);
        Game game({1, 6, nineC, 2, 6, cardOf(10, Hearts), 3, 6, cardOf(2, Hearts)});
        BeleagueredCastle& w = game.window;
        drag(w, topOf(1, 6), topOf(2, 6));
        sendHome(w, cardOf(2, Hearts));
        const QList<int> before = testing::model(w) + records();
        w.resize(w.size() + QSize(30, 0));
        QTRY_COMPARE(w.tableWidget()->width(), 648);
        QCOMPARE(testing::model(w) + records(), before);
        const auto& cards = w.table()->cards();
        QCOMPARE(int(cards.size()), 52);
        int i = 0;
        for (int pile = 1; pile <= 12; ++pile)
            for (int d = 1; d <= pileCount(w, pile); ++d)
                QCOMPARE(cards[i++].card, pileCard(w, d, pile));
        QCOMPARE(int(w.table()->marks().size()), Rows);
        for (int r = 1; r <= Rows; ++r) QCOMPARE(markAt(w, rowPlace(r, 1)), QString("mark 3"));
        QCOMPARE(check(w), QString());
    }

    // A whole game, by mouse and by keys: each row is played out from its last card, one card also
    // by way of an empty row; the winner dialog comes as the 52nd card is let go on its foundation.
    void playedToTheWin_data()
    {
        QTest::addColumn<bool>("newGame");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("winner's New Game, by mouse") << true << false;
        QTest::newRow("winner's New Game, by keys") << true << true;
        QTest::newRow("winner's Quit, by mouse") << false << false;
        QTest::newRow("winner's Quit, by keys") << false << true;
    }

    void playedToTheWin()
    {
        QFETCH(bool, byKeys);
        // By keys, every click, drag and double-click below is played from the keyboard.
        testing::ByKeys keys(byKeys);
        QFETCH(bool, newGame);
        QList<int> order;  // the order the cards go home
        for (int value = 2; value <= 13; ++value)
            for (int suit = Clubs; suit <= Spades; ++suit) order << cardOf(value, suit);
        Cards named;
        for (int i = 0; i < order.size(); ++i) named << i / 6 + 1 << 6 - i % 6 << order[i];
        Game game(named);
        BeleagueredCastle& w = game.window;

        int winners = 0;
        QString caption;
        testing::answerWhenShown<frame::Winner>([&](frame::Winner* winner) {
            ++winners;
            caption = winner->windowTitle();
            winner->findChild<QPushButton*>(newGame ? "Command1" : "Command2")->click();
        });
        for (int i = 0; i < order.size(); ++i) {
            const int card = order[i];
            const int foundation = foundationOf(GetCardSuit(card));
            if (i == 6) {
                // Row 1 is empty: the next card goes there first.
                drag(w, placeOf(card) + QPoint(30, 40), QPoint(50, 60));
                QCOMPARE(cardPlace(w, card), (games::Place{1, 1}));
            }
            const bool last = i + 1 == order.size();
            drag(w, placeOf(card) + QPoint(30, 40), onFoundation(foundation));
            if (last) break;
            QCOMPARE(cardPlace(w, card), (games::Place{foundation, GetCardValue(card)}));
            QCOMPARE(placeOf(card), foundationPlace(foundation));
            QCOMPARE(winners, 0);
            QCOMPARE(check(w), QString());
        }
        QCOMPARE(winners, 1);
        QCOMPARE(caption, QString("The Beleaguered Castle"));
        if (!newGame) {
            QVERIFY(!w.isVisible());
            return;
        }
        // The winner's New Game dealt the arranged deck again in the same window.
        QVERIFY(w.isVisible());
        QCOMPARE(int(w.table()->cards().size()), 52);
        for (int r = 1; r <= Rows; ++r) QCOMPARE(pileCount(w, r), Dealt);
        QCOMPARE(pileCard(w, 6, 1), order[0]);
        QCOMPARE(check(w), QString());
    }

    // Random play aimed at the moves the rules allow, so that rows grow, empty and fill again
    // and the foundations rise; New Game now and then, also in the middle of a drag.
    void guidedPlay_data() { testing::addSeedRows({5u, 99u, 1234u, 31337u, 271828u}); }

    void guidedPlay()
    {
        QFETCH(quint64, seed);
        testing::Guided<BeleagueredCastle> guide(seed, check);
        BeleagueredCastle& w = guide.window;

        auto lastCards = [&] {
            std::vector<int> cards;
            for (int r = 1; r <= Rows; ++r)
                if (pileCount(w, r) > 0) cards.push_back(pileCard(w, pileCount(w, r), r));
            return cards;
        };
        auto inside = [&](int card) {
            return QPoint(GetCardX(card) + guide.pick(0, 15),
                          GetCardY(card) + guide.pick(0, CardHeight - 1));
        };
        // Where the rules let the card go: its foundation if it may, else a row.
        auto goodPoints = [&](int card) {
            std::vector<QPoint> points;
            for (int f = 9; f <= 12; ++f) {
                const int top = pileCard(w, pileCount(w, f), f);
                if (GetCardSuit(top) == GetCardSuit(card) &&
                    GetCardValue(top) + 1 == GetCardValue(card))
                    return std::vector<QPoint>{inside(top)};
            }
            for (int r = 1; r <= Rows; ++r) {
                const int count = pileCount(w, r);
                if (count == 0) {
                    points.push_back(rowPlace(r, 1) + QPoint(guide.pick(0, 71), guide.pick(0, 94)));
                } else if (GetCardValue(pileCard(w, count, r)) == GetCardValue(card) + 1) {
                    points.push_back(inside(pileCard(w, count, r)));
                }
            }
            return points;
        };

        int rowBuilds = 0, emptyFills = 0, longest = 0, home = 0;
        for (guide.step = 1; guide.step <= GuidedSteps && guide.ok(); ++guide.step) {
            const int action = guide.pick(0, 999);
            if (action < 900) {
                const std::vector<int> cards = lastCards();
                if (cards.empty()) continue;
                const int card = cards[guide.pick(0, int(cards.size()) - 1)];
                const games::Place from = cardPlace(w, card);
                testing::press(w, inside(card));
                guide.check("press");
                if (guide.pick(0, 399) == 0) {
                    w.newGameCommand();
                    guide.check("New Game during a drag");
                }
                const std::vector<QPoint> good = goodPoints(card);
                const QPoint at = !good.empty() && guide.pick(0, 4)
                                      ? good[guide.pick(0, int(good.size()) - 1)]
                                      : QPoint(guide.pick(0, 617), guide.pick(0, 418));
                testing::moveTo(w, at);
                testing::release(w, at);
                guide.check("release");
                const games::Place to = cardPlace(w, card);
                if (to.pile != from.pile && isRow(to.pile)) {
                    if (to.depth == 1)
                        ++emptyFills;
                    else
                        ++rowBuilds;
                    longest = std::max(longest, to.depth);
                }
            } else if (action < 998) {
                testing::click(w, QPoint(guide.pick(0, 617), guide.pick(0, 418)));
                guide.check("click");
            } else {
                w.newGameCommand();
                guide.check("New Game");
            }
            int onFoundations = 0;
            for (int f = 9; f <= 12; ++f) onFoundations += pileCount(w, f);
            home = std::max(home, onFoundations);
        }
        QVERIFY2(guide.ok(), qPrintable(guide.failure()));
        // The play went deep enough to mean something.
        QVERIFY(rowBuilds > 0);
        QVERIFY(emptyFills > 0);
        QVERIFY(longest > Dealt);
        QVERIFY(home > 4);  // some card besides the Aces reached a foundation
    }

    void storm_data() { testing::addStormRows({3u, 17u, 2024u, 40961u, 777777u}); }

    void storm()
    {
        QFETCH(quint64, seed);
        testing::verifyStorm<BeleagueredCastle>(seed, check);
    }
};

QTEST_MAIN(TestCastle)
#include "tst_castle.moc"
