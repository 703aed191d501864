#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <random>

#include "canfield.h"
#include "cardart.h"
#include "changeback.h"
#include "compose.h"
#include "consistency.h"
#include "deck.h"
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
const QRect StockArea(QPoint(410, 120), QPoint(481, 214));

using testing::DealWaitMs;
constexpr int AnswerPollMs = 5;

// Cards placed at positions of the deck, the rest of the deck in order.
using Layout = std::vector<std::pair<int, int>>;

// Positions in the deck of the cards the deal puts in each place.
constexpr int reserveAt(int depth) { return depth; }  // 13 is the reserve's top card
constexpr int ReserveTop = 13;
constexpr int columnAt(int column) { return 13 + column; }
constexpr int BaseCard = 18;
constexpr int stocked(int i) { return 18 + i; }  // the i-th card the stock turns

constexpr int Reserve = Canfield::Reserve;
constexpr int Waste = Canfield::Waste;
constexpr int Stock = Canfield::Stock;
constexpr int F5 = 5, F6 = 6, F7 = 7, F8 = 8;

// The game's model, read through its const accessor.
const games::Piles& piles(const Canfield& w) { return w.piles(); }

bool isColumn(int pile) { return pile >= 1 && pile <= 4; }
bool isFoundation(int pile) { return pile >= 5 && pile <= 8; }

// Where the card at a depth of a pile lies, as the table's layout gives it.
QPoint pilePlace(int pile, int depth)
{
    if (pile == Reserve) return {10, 120};
    if (isColumn(pile)) return {10 + 80 * pile, 120 + 16 * (depth - 1)};
    if (isFoundation(pile)) return {10 + 80 * (pile - 4), 10};
    return {490, 120};  // the waste
}
// A point inside a pile's first card place.
QPoint placePoint(int pile)
{
    if (pile == Stock) return {440, 160};
    return pilePlace(pile, 1) + QPoint(30, 40);
}
const QPoint StockPoint = placePoint(Stock);

int baseRankOfDeal() { return GetCardValue(games::Deck[BaseCard]); }

// What Canfield's rules say of every card, whatever the game's own code does.
QString check(const Canfield& w)
{
    testing::Oracle oracle;
    oracle.position = [](games::Place at) { return pilePlace(at.pile, at.depth); };
    // The top card of every pile on the table is free; the stock's cards are not.
    oracle.free = [](const games::Piles& p, games::Place at) {
        return at.pile != Stock && at.depth == p.count(at.pile);
    };
    // Only the reserve's cards under its top card are face down.
    oracle.faceUp = [](const games::Piles& p, games::Place at) {
        return at.pile != Reserve || at.depth == p.count(at.pile);
    };
    // A top card, or a column taken whole by its bottom card; while the reserve must fill a
    // vacancy only the reserve's card; while a base card waits for a foundation only base cards.
    oracle.movable = [](const games::Piles& p, games::Place at) {
        if (at.pile == Stock) return false;
        if (at.depth != p.count(at.pile) && !(isColumn(at.pile) && at.depth == 1)) return false;
        bool vacancy = false;
        for (int c = 1; c <= 4; ++c) vacancy = vacancy || p.count(c) == 0;
        const bool reserveFirst = vacancy && p.count(Reserve) > 0;
        if (reserveFirst) return at.pile == Reserve;
        const int base = baseRankOfDeal();
        bool waiting = false, open = false;
        for (int pile : {0, 1, 2, 3, 4, 9})
            waiting = waiting || (p.count(pile) > 0 && GetCardValue(p.top(pile)) == base);
        for (int f = F6; f <= F8; ++f) open = open || p.count(f) == 0;
        return !(waiting && open) || GetCardValue(p.card(at.pile, at.depth)) == base;
    };
    oracle.order = [](const games::Piles& p) -> QString {
        const int base = baseRankOfDeal();
        // The reserve is only ever played from its top.
        for (int d = 1; d <= p.count(Reserve); ++d)
            if (p.card(Reserve, d) != games::Deck[d])
                return QStringLiteral("reserve depth %1 holds %2").arg(d).arg(p.card(Reserve, d));
        if (p.count(F5) > 0 && p.card(F5, 1) != games::Deck[BaseCard])
            return QStringLiteral("the first foundation does not start with the base card");
        for (int f = F5; f <= F8; ++f) {
            for (int d = 1; d <= p.count(f); ++d) {
                const int card = p.card(f, d);
                const int below = d > 1 ? p.card(f, d - 1) : 0;
                const bool fits =
                    d == 1 ? GetCardValue(card) == base
                           : GetCardSuit(card) == GetCardSuit(below) &&
                                 GetCardValue(card) % 13 == (GetCardValue(below) + 1) % 13;
                if (!fits)
                    return QStringLiteral("%1 at depth %2 of foundation %3")
                        .arg(testing::describe(card))
                        .arg(d)
                        .arg(f);
            }
        }
        for (int c = 1; c <= 4; ++c) {
            for (int d = 2; d <= p.count(c); ++d) {
                const int below = p.card(c, d - 1), card = p.card(c, d);
                if (GetCardColor(below) == GetCardColor(card) ||
                    GetCardValue(below) % 13 != (GetCardValue(card) + 1) % 13)
                    return QStringLiteral("%1 does not build down in alternating colours")
                        .arg(testing::describe(card));
            }
        }
        return {};
    };
    return testing::checkConsistency(w, oracle);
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

using testing::snapshot;

QString stockMark(const Canfield& w) { return markAt(w, QPoint(410, 120)); }

// A shown Canfield window with a deal from the arranged deck.
struct Game {
    Canfield window;
    explicit Game(const Layout& layout = {})
    {
        testing::arrangeDeck(layout);
        window.load();
        window.show();
        window.newGameCommand();
    }
};

// Answers every message box that opens while it lives with OK, noting what it said.
struct MessageWatcher {
    QTimer timer;
    QStringList titles, texts;
    bool allWarnings = true;
    bool onlyOk = true;
    MessageWatcher()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            titles << box->windowTitle();
            texts << box->text();
            allWarnings = allWarnings && box->icon() == QMessageBox::Warning;
            onlyOk = onlyOk && box->standardButtons() == QMessageBox::Ok;
            box->button(QMessageBox::Ok)->click();
        });
        timer.start(AnswerPollMs);
    }
};

const QString Title = QStringLiteral("Quintara Canfield Solitaire");
const QString ReserveRuleText = QStringLiteral(
    "When there is a vacancy in the tableau, and a card is available in the reserve pile, you "
    "must play from the reserve to the vacancy!");
const QString FoundationRuleText = QStringLiteral(
    "If it is possible to play a foundation card on the tableau to the foundation row, you must "
    "play it immediately!");

// One mouse action: a card dragged onto a pile (its top card, or its place when empty) or to a
// point, a click on a card, or a click on the stock.
struct Step {
    enum Kind { DragTo, DragAt, Click, ClickStock } kind = ClickStock;
    int card = 0;
    int pile = 0;
    QPoint at;
};
Step dragTo(int card, int pile) { return {Step::DragTo, card, pile, {}}; }
Step dragAt(int card, QPoint at) { return {Step::DragAt, card, 0, at}; }
Step clickOn(int card) { return {Step::Click, card, 0, {}}; }
const Step clickStock{};

QPoint targetOf(const Canfield& w, const Step& s)
{
    if (s.kind == Step::DragAt) return s.at;
    const int top = piles(w).top(s.pile);
    return top != 0 ? on(top) : placePoint(s.pile);
}

void play(Canfield& w, const Step& s)
{
    switch (s.kind) {
        case Step::DragTo:
        case Step::DragAt: drag(w, on(s.card), targetOf(w, s)); break;
        case Step::Click: click(w, on(s.card)); break;
        case Step::ClickStock: click(w, StockPoint); break;
    }
}

enum Outcome {
    Moved,           // the card (and what lay on it) lies at `pile`, `depth` upwards
    FlownBack,       // it was lifted, refused at the release and put back
    NotLifted,       // the press took nothing and showed nothing
    ReserveRule,     // the press showed the reserve rule and took nothing
    FoundationRule,  // the press showed the foundation rule and took nothing
    Turned,          // the click turned three cards from the stock
};

}  // namespace

Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)

namespace {

int c(int value, int suit) { return cardOf(value, suit); }

// The reserve, top card first, played out onto the first foundation (base Ace of spades): the
// spades 2 to King, then the hearts Ace to the second foundation's place.
Layout reservePlayedOutLayout()
{
    Layout layout{{BaseCard, c(1, Spades)}};
    for (int v = 2; v <= 13; ++v) layout.push_back({reserveAt(15 - v), c(v, Spades)});
    layout.push_back({reserveAt(1), c(1, Hearts)});
    return layout;
}
QList<Step> reservePlayedOut()
{
    QList<Step> steps;
    for (int v = 2; v <= 13; ++v) steps << dragTo(c(v, Spades), F5);
    steps << dragTo(c(1, Hearts), F6);
    return steps;
}
Layout operator+(Layout a, const Layout& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

class TestCanfield : public testing::GameTest {
    Q_OBJECT

public:
    TestCanfield() : GameTest(1) {}

private slots:
    // Every press and release area, from the rules: first and last pixels inside on every
    // side, and the first outside.
    void placeEdges_data()
    {
        testing::addPlaceEdgeColumns();
        QTest::newRow("column 1") << 1 << QRect(QPoint(90, 120), QPoint(161, 214));
        QTest::newRow("column 2") << 2 << QRect(QPoint(170, 120), QPoint(241, 214));
        QTest::newRow("column 3") << 3 << QRect(QPoint(250, 120), QPoint(321, 214));
        QTest::newRow("column 4") << 4 << QRect(QPoint(330, 120), QPoint(401, 214));
        QTest::newRow("foundation 6") << 6 << QRect(QPoint(170, 10), QPoint(241, 104));
        QTest::newRow("foundation 7") << 7 << QRect(QPoint(250, 10), QPoint(321, 104));
        QTest::newRow("foundation 8") << 8 << QRect(QPoint(330, 10), QPoint(401, 104));
        QTest::newRow("stock") << 10 << StockArea;
    }

    // A click at the stock place's first and last pixels inside turns it; one pixel outside
    // does not.
    void stockPlaceEdges()
    {
        // Deck(i) = i: the base card's rank lies on no column or the reserve, so no rule holds
        // up the stock.
        Game game(Layout{});
        Canfield& w = game.window;
        for (int pile : {0, 1, 2, 3, 4})
            QVERIFY(GetCardValue(std::as_const(w).piles().top(pile)) != w.baseRank());
        QCOMPARE(testing::stockEdgeClicks(w, 10, StockArea), QString());
    }

    // Once a pass is over the stock's place shows one mark 2, not the place's own mark and the
    // pass's mark 2 pixels apart as a double ring; at ratio 1 and 2.
    void stockPlaceShowsOneMark_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }

    void stockPlaceShowsOneMark()
    {
        QFETCH(qreal, dpr);
        Game game(Layout{});  // Deck(i) = i: no rule holds up the stock
        Canfield& w = game.window;
        while (!piles(w).isEmpty(Stock)) testing::click(w, StockPoint);
        QCOMPARE(stockMark(w), QString("mark 2"));
        QCOMPARE(markAt(w, QPoint(408, 118)), QString("mark 2"));
        const QRect around(QPoint(404, 114), QSize(CardWidth + 8, CardHeight + 8));
        auto picture = [&](const cardlib::Table& table) {
            QImage image(around.size() * dpr, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            QPainter painter(&image);
            painter.translate(-around.topLeft());
            cardlib::composeTable(painter, table, around, dpr, 0);
            return image;
        };
        cardlib::Table one;
        DrawSymbol(&one, StockTurnable, 410, 120);
        QCOMPARE(picture(*w.table()), picture(one));
    }

    void placeEdges() { testing::verifyPlaceEdges<Canfield>(); }

    void init() { frame::setFirstDealDelay(testing::TestDealDelayMs); }

    // The first deal comes from Timer1 after one second; until then the table is empty.
    void firstDealFromTheTimer()
    {
        frame::setFirstDealDelay(0);  // the real second
        testing::arrangeDeck({});     // Deck(i) = i
        QElapsedTimer sinceLoad;
        sinceLoad.start();
        Canfield w;
        w.load();
        w.show();
        QVERIFY(w.table()->cards().empty());
        QCOMPARE(stockMark(w), QString("mark 1"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.table()->cards().empty(), DealWaitMs);
        QCOMPARE_GE(sinceLoad.elapsed(), testing::FirstDealEarliestMs);

        QCOMPARE(int(w.table()->cards().size()), 18);
        QCOMPARE(piles(w).count(Reserve), 13);
        for (int d = 1; d <= 13; ++d) {
            const int card = games::Deck[reserveAt(d)];
            QCOMPARE(piles(w).card(Reserve, d), card);
            QCOMPARE(placeOf(card), QPoint(10, 120));
            QCOMPARE(GetCardStatus(card), d == 13 ? -1 : 0);
            QCOMPARE(GetCardBlocked(card), d == 13 ? 0 : 1);
        }
        for (int col = 1; col <= 4; ++col) {
            QCOMPARE(piles(w).count(col), 1);
            const int card = games::Deck[columnAt(col)];
            QCOMPARE(piles(w).card(col, 1), card);
            QCOMPARE(placeOf(card), QPoint(10 + 80 * col, 120));
            QCOMPARE(GetCardStatus(card), -1);
            QCOMPARE(GetCardBlocked(card), 0);
        }
        QCOMPARE(piles(w).count(F5), 1);
        QCOMPARE(piles(w).card(F5, 1), games::Deck[BaseCard]);
        QCOMPARE(placeOf(games::Deck[BaseCard]), QPoint(90, 10));
        QCOMPARE(w.baseRank(), GetCardValue(games::Deck[BaseCard]));
        for (int f = F6; f <= F8; ++f) QCOMPARE(piles(w).count(f), 0);
        QCOMPARE(piles(w).count(Waste), 0);
        QCOMPARE(piles(w).count(Stock), 34);
        for (int i = 1; i <= 34; ++i) QVERIFY(!w.table()->holds(games::Deck[stocked(i)]));
        for (int i = 1; i <= 34; ++i) QCOMPARE(GetCardBlocked(games::Deck[stocked(i)]), 1);

        // The marks: the deal's symbol 1 under the reserve, the empty places, the stock.
        QCOMPARE(markAt(w, QPoint(8, 118)), QString("mark 1"));
        for (int x : {90, 170, 250, 330}) QCOMPARE(markAt(w, QPoint(x, 10)), QString("mark 3"));
        QCOMPARE(markAt(w, QPoint(408, 118)), QString("mark 2"));
        QCOMPARE(stockMark(w), QString("back %1").arg(app::cardBack()));
        QCOMPARE(markAt(w, QPoint(490, 120)), QString("mark 3"));
        QCOMPARE(check(w), QString());

        // A repaint marks the reserve's place as an empty place.
        testing::answerWhenShown<frame::ChangeBack>(
            [](frame::ChangeBack* chooser) { chooser->done(QDialog::Rejected); });
        w.cardBacksCommand();
        QCOMPARE(markAt(w, QPoint(8, 118)), QString("mark 3"));
        QCOMPARE(check(w), QString());
    }

    void labelsAndLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label1") << "Label1"
                                << "Foundation Row" << QRect(0, 40, 81, 33);
        QTest::newRow("Label4") << "Label4"
                                << "Reserve Pile" << QRect(12, 218, 65, 33);
        QTest::newRow("Label3") << "Label3"
                                << "Stock Pile" << QRect(412, 218, 65, 33);
        QTest::newRow("Label2") << "Label2"
                                << "Waste Heap" << QRect(488, 218, 81, 33);
    }

    void labelsAndLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        Game game;
        Canfield& w = game.window;
        auto* label = w.tableWidget()->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QVERIFY(label->wordWrap());
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(w.tableWidget()->size(), QSize(573, 378));

        // The white line, 5 pixels wide at y = 112 from x = 8 to x = 563.
        const QImage shot = w.tableWidget()->grab().toImage();
        for (QPoint p : {QPoint(8, 110), QPoint(300, 112), QPoint(563, 114)})
            QCOMPARE(shot.pixelColor(p), QColor(255, 255, 255));
        for (QPoint p : {QPoint(300, 109), QPoint(300, 115), QPoint(7, 112), QPoint(564, 112)})
            QCOMPARE(shot.pixelColor(p), QColor(0, 128, 0));
    }

    // Every rule of the moves: each row an arranged deal, some play to reach the position, one
    // mouse action at the table's places and what must come of it.
    void rules_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QList<Step>>("before");
        QTest::addColumn<Step>("action");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("pile");  // where a moved card lies
        QTest::addColumn<int>("depth");

        const int five = c(5, Spades);
        auto row = [](const char* name, Layout layout, QList<Step> before, Step action,
                      Outcome outcome, int pile = 0, int depth = 0) {
            QTest::newRow(name) << layout << before << action << int(outcome) << pile << depth;
        };

        // Onto a foundation's top card: same suit and one higher, an Ace on a King.
        row("foundation: 6S on 5S", {{BaseCard, five}, {columnAt(1), c(6, Spades)}}, {},
            dragTo(c(6, Spades), F5), Moved, F5, 2);
        row("foundation: 6H on 5S, other suit", {{BaseCard, five}, {columnAt(1), c(6, Hearts)}}, {},
            dragTo(c(6, Hearts), F5), FlownBack);
        row("foundation: 7S on 5S, two higher", {{BaseCard, five}, {columnAt(1), c(7, Spades)}}, {},
            dragTo(c(7, Spades), F5), FlownBack);
        row("foundation: 4S on 5S, lower", {{BaseCard, five}, {columnAt(1), c(4, Spades)}}, {},
            dragTo(c(4, Spades), F5), FlownBack);
        row("foundation: AS on KS",
            {{BaseCard, c(13, Spades)}, {columnAt(1), c(1, Spades)}, {ReserveTop, c(9, Hearts)}},
            {}, dragTo(c(1, Spades), F5), Moved, F5, 2);
        row("foundation: KS on AS, no wrap down",
            {{BaseCard, c(1, Spades)}, {columnAt(1), c(13, Spades)}}, {}, dragTo(c(13, Spades), F5),
            FlownBack);
        row("foundation: from the reserve", {{BaseCard, five}, {ReserveTop, c(6, Spades)}}, {},
            dragTo(c(6, Spades), F5), Moved, F5, 2);
        row("foundation: from the waste", {{BaseCard, five}, {stocked(3), c(6, Spades)}},
            {clickStock}, dragTo(c(6, Spades), F5), Moved, F5, 2);

        // Onto a column's top card: other colour and one lower, a King on an Ace.
        const Layout ten{{BaseCard, five}, {columnAt(1), c(10, Spades)}};
        row("column: 9H on 10S", ten + Layout{{columnAt(2), c(9, Hearts)}}, {},
            dragTo(c(9, Hearts), 1), Moved, 1, 2);
        row("column: 9C on 10S, same colour", ten + Layout{{columnAt(2), c(9, Clubs)}}, {},
            dragTo(c(9, Clubs), 1), FlownBack);
        row("column: JH on 10S, higher", ten + Layout{{columnAt(2), c(11, Hearts)}}, {},
            dragTo(c(11, Hearts), 1), FlownBack);
        row("column: 8H on 10S, two lower", ten + Layout{{columnAt(2), c(8, Hearts)}}, {},
            dragTo(c(8, Hearts), 1), FlownBack);
        const Layout ace{{BaseCard, five}, {columnAt(1), c(1, Spades)}};
        row("column: KH on AS", ace + Layout{{columnAt(2), c(13, Hearts)}}, {},
            dragTo(c(13, Hearts), 1), Moved, 1, 2);
        row("column: KC on AS, same colour", ace + Layout{{columnAt(2), c(13, Clubs)}}, {},
            dragTo(c(13, Clubs), 1), FlownBack);
        row("column: from the reserve", ten + Layout{{ReserveTop, c(9, Hearts)}}, {},
            dragTo(c(9, Hearts), 1), Moved, 1, 2);
        row("column: from the waste", ten + Layout{{stocked(3), c(9, Hearts)}}, {clickStock},
            dragTo(c(9, Hearts), 1), Moved, 1, 2);
        row("column: from a foundation", {{BaseCard, five}, {columnAt(1), c(6, Hearts)}}, {},
            dragTo(five, 1), Moved, 1, 2);
        row("waste's top card is no target",
            {{BaseCard, five}, {stocked(3), c(10, Spades)}, {columnAt(1), c(9, Hearts)}},
            {clickStock}, dragTo(c(9, Hearts), Waste), FlownBack);
        row("reserve's top card is no target",
            {{BaseCard, five}, {ReserveTop, c(10, Spades)}, {columnAt(1), c(9, Hearts)}}, {},
            dragTo(c(9, Hearts), Reserve), FlownBack);

        // Whole columns: onto another column's top card, exactly one lower, other colour.
        const Layout pair{{BaseCard, five},
                          {columnAt(1), c(10, Spades)},
                          {ReserveTop, c(9, Hearts)},
                          {columnAt(2), c(11, Hearts)},
                          {columnAt(3), c(11, Clubs)},
                          {columnAt(4), c(12, Hearts)}};
        const QList<Step> buildPair{dragTo(c(9, Hearts), 1)};
        row("block: 10S 9H on JH", pair, buildPair, dragTo(c(10, Spades), 2), Moved, 2, 2);
        row("block: on JC, same colour", pair, buildPair, dragTo(c(10, Spades), 3), FlownBack);
        row("block: on QH, not one lower", pair, buildPair, dragTo(c(10, Spades), 4), FlownBack);
        row("block: pressed and let go", pair, buildPair, clickOn(c(10, Spades)), NotLifted);
        row("block: King on an Ace",
            {{BaseCard, five},
             {columnAt(1), c(13, Hearts)},
             {ReserveTop, c(12, Spades)},
             {columnAt(2), c(1, Spades)}},
            {dragTo(c(12, Spades), 1)}, dragTo(c(13, Hearts), 2), FlownBack);
        row("block: onto a foundation",
            {{BaseCard, five},
             {ReserveTop, c(6, Spades)},
             {reserveAt(12), c(6, Hearts)},
             {columnAt(1), c(7, Spades)}},
            {dragTo(c(6, Spades), F5), dragTo(c(6, Hearts), 1)}, dragTo(c(7, Spades), F5),
            FlownBack);
        const Layout three{{BaseCard, five},
                           {columnAt(1), c(11, Spades)},
                           {ReserveTop, c(10, Hearts)},
                           {reserveAt(12), c(9, Spades)},
                           {columnAt(2), c(12, Hearts)},
                           {columnAt(3), c(11, Clubs)}};
        const QList<Step> buildThree{dragTo(c(10, Hearts), 1), dragTo(c(9, Spades), 1)};
        row("block: three cards on QH", three, buildThree, dragTo(c(11, Spades), 2), Moved, 2, 2);
        row("middle of a column", three, buildThree, dragTo(c(10, Hearts), 3), NotLifted);

        // A vacancy while the reserve has cards: only the reserve plays.
        const Layout vacancy{{BaseCard, five},
                             {columnAt(1), c(6, Spades)},
                             {ReserveTop, c(9, Hearts)},
                             {columnAt(2), c(10, Spades)}};
        const QList<Step> emptyColumn{dragTo(c(6, Spades), F5)};
        row("vacancy: reserve top fills it", vacancy, emptyColumn, dragTo(c(9, Hearts), 1), Moved,
            1, 1);
        row("vacancy: reserve top elsewhere", vacancy, emptyColumn, dragTo(c(9, Hearts), 2), Moved,
            2, 2);
        row("vacancy: top left of the place", vacancy, emptyColumn,
            dragAt(c(9, Hearts), QPoint(90, 120)), Moved, 1, 1);
        row("vacancy: bottom right of the place", vacancy, emptyColumn,
            dragAt(c(9, Hearts), QPoint(161, 214)), Moved, 1, 1);
        row("vacancy: below the place", vacancy, emptyColumn,
            dragAt(c(9, Hearts), QPoint(120, 215)), FlownBack);
        row("vacancy: over the gap", vacancy, emptyColumn, dragAt(c(9, Hearts), QPoint(165, 150)),
            FlownBack);
        row("vacancy: column top pressed", vacancy, emptyColumn, dragTo(c(10, Spades), F5),
            ReserveRule);
        row("vacancy: foundation top pressed", vacancy, emptyColumn, dragTo(c(6, Spades), 1),
            ReserveRule);
        row("vacancy: waste top pressed", vacancy + Layout{{stocked(3), c(7, Hearts)}},
            QList<Step>{clickStock} + emptyColumn, dragTo(c(7, Hearts), F5), ReserveRule);
        row("vacancy: stock clicked", vacancy, emptyColumn, clickStock, ReserveRule);
        row("vacancy: block pressed", vacancy, QList<Step>{dragTo(c(9, Hearts), 2)} + emptyColumn,
            dragTo(c(10, Spades), 1), ReserveRule);

        // With the reserve played out, the waste fills a vacancy and nothing else does.
        const Layout out = reservePlayedOutLayout() +
                           Layout{{columnAt(1), c(2, Hearts)}, {columnAt(4), c(9, Clubs)}};
        const QList<Step> outAndEmpty = reservePlayedOut() + QList<Step>{dragTo(c(2, Hearts), F6)};
        row("vacancy: column top over it, reserve empty", out, outAndEmpty,
            dragTo(c(2, Diamonds), 1), FlownBack);
        row("vacancy: waste top, reserve empty", out, QList<Step>{clickStock} + outAndEmpty,
            dragTo(c(8, Diamonds), 1), Moved, 1, 1);
        row("vacancy: block over it, reserve empty", out,
            QList<Step>{clickStock} + outAndEmpty + QList<Step>{dragTo(c(8, Diamonds), 4)},
            dragTo(c(9, Clubs), 1), FlownBack);

        // A base card opens an empty foundation of the second to the fourth place.
        const Layout waiting{{BaseCard, five}, {columnAt(1), c(5, Hearts)}};
        row("base card to the second place", waiting, {}, dragTo(c(5, Hearts), F6), Moved, F6, 1);
        row("base card to the third place", waiting, {}, dragTo(c(5, Hearts), F7), Moved, F7, 1);
        row("base card to the fourth place", waiting, {}, dragTo(c(5, Hearts), F8), Moved, F8, 1);
        row("base card at the place's top left", waiting, {}, dragAt(c(5, Hearts), QPoint(170, 10)),
            Moved, F6, 1);
        row("base card at the place's bottom right", waiting, {},
            dragAt(c(5, Hearts), QPoint(241, 104)), Moved, F6, 1);
        row("base card below the place", waiting, {}, dragAt(c(5, Hearts), QPoint(200, 105)),
            FlownBack);
        row("base card over the gap", waiting, {}, dragAt(c(5, Hearts), QPoint(245, 50)),
            FlownBack);
        row("base card on the first foundation's card", waiting, {}, dragTo(c(5, Hearts), F5),
            FlownBack);
        row("base card from the reserve", {{BaseCard, five}, {ReserveTop, c(5, Hearts)}}, {},
            dragTo(c(5, Hearts), F7), Moved, F7, 1);
        row("base card from the waste", {{BaseCard, five}, {stocked(3), c(5, Hearts)}},
            {clickStock}, dragTo(c(5, Hearts), F7), Moved, F7, 1);
        row("base card from a foundation", {{BaseCard, five}}, {}, dragTo(five, F6), FlownBack);
        // A column whose bottom card is of the base rank still never goes to a foundation (the
        // reserve may cover a base card while a vacancy waits).
        row("block of a base card over an empty place",
            {{BaseCard, five},
             {columnAt(1), c(5, Hearts)},
             {columnAt(2), c(5, Diamonds)},
             {ReserveTop, c(4, Spades)}},
            {dragTo(c(5, Diamonds), F6), dragTo(c(4, Spades), 1), dragTo(c(12, Clubs), 2)},
            dragTo(c(5, Hearts), F7), FlownBack);
        row("first foundation's place after its card left",
            {{BaseCard, five}, {columnAt(1), c(6, Hearts)}}, {dragTo(five, 1)}, dragTo(five, F5),
            FlownBack);
        row("other value to an empty place", {{BaseCard, five}, {columnAt(1), c(6, Hearts)}}, {},
            dragTo(c(6, Hearts), F6), FlownBack);

        // A base card on top of a column, the reserve or the waste goes first.
        const Layout nine =
            waiting + Layout{{columnAt(2), c(9, Spades)}, {columnAt(3), c(10, Hearts)}};
        row("base card waits: column top pressed", nine, {}, dragTo(c(9, Spades), 3),
            FoundationRule);
        row("base card waits: stock clicked", nine, {}, clickStock, FoundationRule);
        row("base card waits: foundation card pressed",
            {{BaseCard, five}, {ReserveTop, c(6, Spades)}, {reserveAt(12), c(5, Hearts)}},
            {dragTo(c(6, Spades), F5)}, dragTo(c(6, Spades), 1), FoundationRule);
        row("base card waits on the reserve",
            {{BaseCard, five},
             {ReserveTop, c(5, Hearts)},
             {columnAt(1), c(9, Spades)},
             {columnAt(2), c(10, Hearts)}},
            {}, dragTo(c(9, Spades), 2), FoundationRule);
        row("base card waits on the waste",
            {{BaseCard, five},
             {stocked(3), c(5, Hearts)},
             {columnAt(1), c(9, Spades)},
             {columnAt(2), c(10, Hearts)}},
            {clickStock}, dragTo(c(9, Spades), 2), FoundationRule);
        // The column whose top is the waiting base card is pressed at its bottom card: that
        // takes the whole column, base card and all, which the rule does not allow.
        row("base card waits on a column's top: its bottom card pressed",
            {{BaseCard, five},
             {columnAt(1), c(6, Clubs)},
             {columnAt(2), c(5, Hearts)},
             {ReserveTop, c(9, Spades)},
             {columnAt(3), c(7, Diamonds)}},
            {dragTo(c(5, Hearts), 1), dragTo(c(9, Spades), 2)}, dragTo(c(6, Clubs), 3),
            FoundationRule);
        row("base card waits: another base card may move",
            {{BaseCard, five}, {columnAt(1), c(5, Hearts)}, {columnAt(2), c(6, Clubs)}}, {},
            dragTo(c(5, Hearts), 2), Moved, 2, 2);
        // Deep positions: some foundations opened, one still open, a base card still waiting.
        const Layout fives{{BaseCard, five},
                           {ReserveTop, c(5, Hearts)},
                           {reserveAt(12), c(5, Diamonds)},
                           {columnAt(3), c(5, Clubs)},
                           {columnAt(4), c(9, Spades)}};
        row("base card waits, only the last foundation open", fives,
            {dragTo(c(5, Hearts), F6), dragTo(c(5, Diamonds), F7)}, dragTo(c(9, Spades), 3),
            FoundationRule);
        row("base card waits, only the first open foundation left", fives,
            {dragTo(c(5, Hearts), F7), dragTo(c(5, Diamonds), F8)}, dragTo(c(9, Spades), 3),
            FoundationRule);
        row("the last base card opens the last foundation", fives,
            {dragTo(c(5, Hearts), F8), dragTo(c(5, Diamonds), F6)}, dragTo(c(5, Clubs), F7), Moved,
            F7, 1);
        // While the reserve fills a vacancy, its cards may cover a base card.
        row("base card under a column's top does not wait",
            {{BaseCard, five},
             {columnAt(1), c(6, Clubs)},
             {columnAt(2), c(6, Spades)},
             {ReserveTop, c(7, Spades)},
             {reserveAt(12), c(5, Hearts)},
             {reserveAt(11), c(4, Spades)}},
            {dragTo(c(6, Spades), F5), dragTo(c(7, Spades), F5), dragTo(c(5, Hearts), 1),
             dragTo(c(4, Spades), 1), dragTo(c(10, Clubs), 2)},
            clickStock, Turned);
        // The three other base cards on their foundations and the first one's card back on a
        // column: with no place left for it, it holds nothing up.
        const Layout noPlace{{BaseCard, five},
                             {columnAt(1), c(6, Diamonds)},
                             {ReserveTop, c(5, Clubs)},
                             {reserveAt(12), c(5, Hearts)},
                             {reserveAt(11), c(5, Diamonds)},
                             {columnAt(2), c(9, Spades)},
                             {columnAt(3), c(10, Hearts)}};
        const QList<Step> placesFull{dragTo(five, 1), dragTo(c(5, Clubs), F6),
                                     dragTo(c(5, Hearts), F7), dragTo(c(5, Diamonds), F8)};
        row("base card with no place left: stock", noPlace, placesFull, clickStock, Turned);
        row("base card with no place left: column top", noPlace, placesFull,
            dragTo(c(9, Spades), 3), Moved, 3, 2);

        row("stock clicked", {{BaseCard, five}}, {}, clickStock, Turned);
    }

    void rules()
    {
        QFETCH(Layout, layout);
        QFETCH(QList<Step>, before);
        QFETCH(Step, action);
        QFETCH(int, outcome);
        QFETCH(int, pile);
        QFETCH(int, depth);
        Game game(layout);
        Canfield& w = game.window;
        MessageWatcher messages;
        for (const Step& s : before) {
            const QList<int> was = testing::model(w);
            play(w, s);
            QVERIFY2(testing::model(w) != was, "a step of the way there did nothing");
            QCOMPARE(check(w), QString());
        }
        QVERIFY(messages.texts.isEmpty());

        const QList<int> was = snapshot(w);
        const QList<int> wasModel = testing::model(w) + records();
        if (outcome == Turned) {
            QCOMPARE(action.kind, Step::ClickStock);
            const int count = piles(w).count(Stock);
            play(w, action);
            QCOMPARE(piles(w).count(Stock), count - 3);
            QCOMPARE(piles(w).count(Waste), 3);
            QCOMPARE(check(w), QString());
            QVERIFY(messages.texts.isEmpty());
            return;
        }
        if (action.kind == Step::ClickStock) {
            play(w, action);
        } else {
            const games::Place from = piles(w).place(action.card);
            const int lifted = piles(w).count(from.pile) - from.depth + 1;
            const QPoint to = targetOf(w, action);
            press(w, on(action.card));
            const bool moves = action.kind != Step::Click;
            if (moves) {
                moveTo(w, (on(action.card) + to) / 2);
                const bool liftedNow = !w.input().draggedCards().empty();
                QCOMPARE(liftedNow, outcome == Moved || outcome == FlownBack);
                if (liftedNow) QCOMPARE(int(w.input().draggedCards().size()), lifted);
                QCOMPARE(check(w), QString());
                moveTo(w, to);
            }
            release(w, moves ? to : on(action.card));
            QCOMPARE(check(w), QString());
            if (outcome == Moved) {
                QCOMPARE(piles(w).count(from.pile), from.depth - 1);
                for (int k = 0; k < lifted; ++k) {
                    const int card = piles(w).card(pile, depth + k);
                    QCOMPARE(placeOf(card), pilePlace(pile, depth + k));
                    QCOMPARE(GetCardBlocked(card), k + 1 == lifted ? 0 : 1);
                }
                QCOMPARE(piles(w).place(action.card), (games::Place{pile, depth}));
                QCOMPARE(piles(w).count(pile), depth + lifted - 1);
                if (depth > 1) QCOMPARE(GetCardBlocked(piles(w).card(pile, depth - 1)), 1);
                if (from.pile == Reserve && from.depth > 1)
                    QCOMPARE(GetCardStatus(piles(w).top(Reserve)), -1);
                QVERIFY(messages.texts.isEmpty());
                return;
            }
        }
        QCOMPARE(check(w), QString());
        if (outcome == FlownBack || outcome == NotLifted) {
            QCOMPARE(snapshot(w), was);
            QVERIFY(messages.texts.isEmpty());
            return;
        }
        // A rule's message: shown once, at the press, and nothing changed.
        QCOMPARE(testing::model(w) + records(), wasModel);
        QCOMPARE(messages.texts,
                 QStringList{outcome == ReserveRule ? ReserveRuleText : FoundationRuleText});
        QCOMPARE(messages.titles, QStringList{Title});
        QVERIFY(messages.allWarnings);
        QVERIFY(messages.onlyOk);
    }
    // Twelve clicks turn the 34 stock cards, three at a time and one at the end; the next
    // click turns the waste over and lays the first three again, in the same order.
    void stockPasses()
    {
        Game game;  // Deck(i) = i
        Canfield& w = game.window;
        for (int k = 1; k <= 11; ++k) {
            click(w, StockPoint);
            QCOMPARE(piles(w).count(Waste), 3 * k);
            QCOMPARE(w.table()->cardAt(QPoint(520, 160)), games::Deck[stocked(3 * k)]);
            QCOMPARE(stockMark(w), QString("back %1").arg(app::cardBack()));
            QCOMPARE(check(w), QString());
        }
        click(w, StockPoint);
        QCOMPARE(piles(w).count(Waste), 34);
        QCOMPARE(piles(w).count(Stock), 0);
        QCOMPARE(w.table()->cardAt(QPoint(520, 160)), games::Deck[stocked(34)]);
        QCOMPARE(GetCardBlocked(games::Deck[stocked(34)]), 0);
        QCOMPARE(GetCardBlocked(games::Deck[stocked(33)]), 1);
        QCOMPARE(stockMark(w), QString("mark 2"));
        for (int i = 1; i <= 34; ++i) QCOMPARE(piles(w).card(Waste, i), games::Deck[stocked(i)]);
        QCOMPARE(check(w), QString());

        click(w, StockPoint);
        QCOMPARE(piles(w).count(Waste), 3);
        QCOMPARE(piles(w).count(Stock), 31);
        for (int i = 1; i <= 3; ++i) QCOMPARE(piles(w).card(Waste, i), games::Deck[stocked(i)]);
        QCOMPARE(int(w.table()->cards().size()), 18 + 3);
        QCOMPARE(stockMark(w), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(w), QString());
        // A double-click on the stock is one click: its second press is not a press.
        testing::doubleClick(w, StockPoint);
        QCOMPARE(piles(w).count(Waste), 6);
        QCOMPARE(check(w), QString());
    }

    // One arranged deal played to the winner dialog: the reserve first, then the whole stock,
    // then the columns. On the way the reserve's place stays empty and the stock is used up.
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
        Layout layout{{BaseCard, c(1, Clubs)}};
        for (int v = 1; v <= 13; ++v) layout.push_back({reserveAt(14 - v), c(v, Diamonds)});
        for (int col = 1; col <= 4; ++col) layout.push_back({columnAt(col), c(9 + col, Spades)});
        QList<int> played;  // the stock in the order its cards go home
        for (int v = 2; v <= 13; ++v) played << c(v, Clubs);
        for (int v = 1; v <= 13; ++v) played << c(v, Hearts);
        for (int v = 1; v <= 9; ++v) played << c(v, Spades);
        QList<int> turned = played;  // each turn's last card goes home first
        for (int i = 0; i + 2 < turned.size(); i += 3) std::swap(turned[i], turned[i + 2]);
        for (int i = 1; i <= 34; ++i) layout.push_back({stocked(i), turned[i - 1]});
        Game game(layout);
        Canfield& w = game.window;
        QCOMPARE(w.baseRank(), 1);
        auto home = [&](int card) {
            return F5 + (GetCardSuit(card) - 1);  // clubs, diamonds, hearts, spades
        };
        auto goHome = [&](int card) {
            play(w, dragTo(card, home(card)));
            QCOMPARE(piles(w).top(home(card)), card);
            QCOMPARE(check(w), QString());
        };

        for (int v = 1; v <= 13; ++v) goHome(c(v, Diamonds));
        QCOMPARE(piles(w).count(Reserve), 0);
        QCOMPARE(w.table()->cardAt(QPoint(40, 160)), 0);
        QCOMPARE(markAt(w, QPoint(8, 118)), QString("mark 1"));

        int next = 0;
        for (int turn = 1; turn <= 12; ++turn) {
            click(w, StockPoint);
            for (int k = 0; k < 3 && next < played.size(); ++k) goHome(played[next++]);
            QCOMPARE(piles(w).count(Waste), 0);
        }
        QCOMPARE(stockMark(w), QString("mark 2"));
        click(w, StockPoint);  // stock and waste used up
        QCOMPARE(stockMark(w), QString("mark 1"));
        const QList<int> usedUp = snapshot(w);
        click(w, StockPoint);
        QCOMPARE(snapshot(w), usedUp);
        QCOMPARE(stockMark(w), QString("mark 1"));
        testing::answerWhenShown<frame::ChangeBack>(
            [](frame::ChangeBack* chooser) { chooser->done(QDialog::Rejected); });
        w.cardBacksCommand();
        QCOMPARE(stockMark(w), QString("mark 1"));
        QCOMPARE(check(w), QString());

        int winners = 0;
        QString caption;
        testing::answerWhenShown<frame::Winner>([&](frame::Winner* winner) {
            ++winners;
            caption = winner->windowTitle();
            winner->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        for (int v = 10; v <= 12; ++v) {
            goHome(c(v, Spades));
            QCOMPARE(winners, 0);
        }
        play(w, dragTo(c(13, Spades), F8));
        QCOMPARE(winners, 1);
        QCOMPARE(caption, QString("Canfield Solitaire"));
        // The winner's New Game dealt the arranged deck again in the same window.
        QVERIFY(w.isVisible());
        QCOMPARE(piles(w).count(Reserve), 13);
        QCOMPARE(piles(w).count(Stock), 34);
        QCOMPARE(piles(w).total(games::Role::Foundation), 1);
        QCOMPARE(int(w.table()->cards().size()), 18);
        QCOMPARE(stockMark(w), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(w), QString());
    }

    // With the wrap a column can grow past thirteen cards; it still lies fanned, and moves whole.
    void longColumn()
    {
        Layout layout{{BaseCard, c(5, Diamonds)},
                      {columnAt(1), c(6, Clubs)},
                      {columnAt(2), c(7, Diamonds)},
                      {stocked(3), c(7, Clubs)},
                      {stocked(2), c(6, Hearts)}};
        const QList<int> reserve{c(5, Clubs),   c(5, Hearts),  c(5, Spades),  c(4, Spades),
                                 c(3, Hearts),  c(2, Spades),  c(1, Hearts),  c(13, Spades),
                                 c(12, Hearts), c(11, Spades), c(10, Hearts), c(9, Spades),
                                 c(8, Hearts)};
        for (int i = 0; i < 13; ++i) layout.push_back({reserveAt(13 - i), reserve[i]});
        Game game(layout);
        Canfield& w = game.window;
        play(w, dragTo(reserve[0], F6));
        play(w, dragTo(reserve[1], F7));
        play(w, dragTo(reserve[2], F8));
        // The base card goes back to the tableau, with nowhere left to go.
        play(w, dragTo(c(5, Diamonds), 1));
        for (int i = 3; i < 13; ++i) play(w, dragTo(reserve[i], 1));
        QCOMPARE(piles(w).count(1), 12);
        click(w, StockPoint);
        play(w, dragTo(c(7, Clubs), 1));
        play(w, dragTo(c(6, Hearts), 1));
        QCOMPARE(piles(w).count(1), 14);
        QCOMPARE(placeOf(c(6, Hearts)), QPoint(90, 120 + 16 * 13));
        QCOMPARE(check(w), QString());

        play(w, dragTo(c(6, Clubs), 2));
        QCOMPARE(piles(w).count(1), 0);
        QCOMPARE(piles(w).count(2), 15);
        for (int d = 1; d <= 15; ++d)
            QCOMPARE(placeOf(piles(w).card(2, d)), QPoint(170, 120 + 16 * (d - 1)));
        QCOMPARE(piles(w).top(2), c(6, Hearts));
        QCOMPARE(check(w), QString());
    }

    // New Game clears the table and deals afresh: no card of the old game stays behind.
    void newGameDealsAfresh()
    {
        Game game({{BaseCard, c(5, Spades)}, {columnAt(1), c(6, Spades)}});
        Canfield& w = game.window;
        play(w, dragTo(c(6, Spades), F5));
        play(w, dragTo(games::Deck[ReserveTop], 1));
        click(w, StockPoint);
        testing::arrangeDeck({});
        w.newGameCommand();
        QCOMPARE(int(w.table()->cards().size()), 18);
        QCOMPARE(piles(w).count(Waste), 0);
        QCOMPARE(piles(w).count(F5), 1);
        QCOMPARE(piles(w).top(F5), games::Deck[BaseCard]);
        QCOMPARE(markAt(w, QPoint(8, 118)), QString("mark 1"));
        QCOMPARE(stockMark(w), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(w), QString());
    }

    void storm_data() { testing::addStormRows({3u, 17u, 2024u, 40961u, 777777u}); }

    void storm()
    {
        QFETCH(quint64, seed);
        testing::verifyStorm<Canfield>(seed, check);
    }
};

QTEST_MAIN(TestCanfield)
#include "tst_canfield.moc"
