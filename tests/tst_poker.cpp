/*
 * Plays the poker solitaire window with clicks, drags and keys and compares what it holds and
 * shows with a separate account of the rules. The deck is arranged before a deal, so a test knows
 * which card comes next and where it should land. After a move, check() goes over piles, labels,
 * score and marks and returns an empty string or the first disagreement in words. Single moves and
 * whole boards come from tables of rows, while seeded random play runs the same check over many
 * games. Deck order, card back and first-deal delay are shared by all windows, so tests set what
 * they depend on.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>

#include "cardlib.h"
#include "changeback.h"
#include "consistency.h"
#include "deck.h"
#include "harness.h"
#include "pokerhands.h"
#include "pokersolitaire.h"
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
// A seed's run ends after this many finished games. The step limit stops a run whose games no
// longer end, and the count compared at the end of guidedPlay then fails.
constexpr int GuidedGames = 60;
constexpr int GuidedStepLimit = 100000;
// WinnerAnswers looks for a dialog this often, so the 50 ms waits in fullBoard cover about ten
// looks.
constexpr int WinnerPollMs = 5;

using testing::Layout;
using Cell = QPoint;  // column, row: 1 to 5

// The upper left corner of the card to play, not a point to press. Presses add an offset such as
// Strip to it.
const QPoint CardToPlayPlace(430, 200);
// A point well inside the stock, 30 pixels right of and 50 below its mark at (530, 200).
const QPoint StockPoint(560, 250);

// Where the board's cells are drawn.
QPoint cellPlace(Cell c) { return QPoint(50 + 72 * (c.x() - 1), 1 + 95 * (c.y() - 1)); }
// A point well inside a cell's press area, whose rows step 94 pixels.
QPoint cellPoint(Cell c) { return QPoint(50 + 72 * (c.x() - 1) + 36, 1 + 94 * (c.y() - 1) + 47); }
// Cells are piles 1 to 25, row by row: Cell(2, 3) is 5 * 2 + 2 = 12. Rows used as "refused" carry
// (0, 0), which is no pile, so callers test for that first.
int pileOf(Cell c) { return 5 * (c.y() - 1) + c.x(); }

// Returns null when the table has no label of that name; text() turns this into a readable "(no
// ...)" so that a comparison fails with the name in it.
QLabel* label(const PokerSolitaire& w, const QString& name)
{
    return w.tableWidget()->findChild<QLabel*>(name);
}
QString text(const PokerSolitaire& w, const QString& name)
{
    const QLabel* l = label(w, name);
    return l ? l->text() : QStringLiteral("(no %1)").arg(name);
}
// The labels are numbered from 0 and the rows from 1: row 1 is Label10_0. The columns follow the
// same way in Label11_0 to Label11_4.
QString across(const PokerSolitaire& w, int row)
{
    return text(w, QStringLiteral("Label10_%1").arg(row - 1));
}
QString down(const PokerSolitaire& w, int column)
{
    return text(w, QStringLiteral("Label11_%1").arg(column - 1));
}
QString scoreText(const PokerSolitaire& w) { return text(w, QStringLiteral("Label2")); }

// Gives 0 when no card is left to play, which is how the tests recognise a finished board.
int cardToPlay(const PokerSolitaire& w)
{
    return std::as_const(w).piles().top(PokerSolitaire::CardToPlay);
}
// Gives 0 for an empty cell; check() leaves such cells out of the line it scores.
int cardOn(const PokerSolitaire& w, Cell c) { return std::as_const(w).piles().top(pileOf(c)); }

// A line's best hand, worked out from the counts of its values and suits, the way a player
// reads a poker hand: the test's own account of the scoring table.
struct Scored {
    // The words exactly as the line's label shows them, empty for a line that scores nothing.
    QString text;
    int points = 0;
};
// Takes up to five cards, counts equal values and sorts the group sizes, largest first, then tries
// the hands from the best down. Nine, Nine, Five, Five, Two gives the sizes 2, 2, 1 and so "2
// Pair" for 5 points.
Scored expectedHand(const std::vector<int>& cards)
{
    static const std::map<QString, int> points = {
        {"Royal Flush", 100}, {"Str. Flush", 75}, {"4 of a Kind", 50},
        {"Full House", 25},   {"Flush", 20},      {"Straight", 15},
        {"3 of a Kind", 10},  {"2 Pair", 5},      {"Pair", 2}};
    // at() throws on a name missing from the table, so a misspelt hand cannot pass as one worth 0
    // points.
    auto named = [](const char* name) { return Scored{name, points.at(name)}; };
    const int n = int(cards.size());
    std::map<int, int> count;
    std::set<int> suits;
    for (int card : cards) {
        ++count[GetCardValue(card)];
        suits.insert(GetCardSuit(card));
    }
    std::vector<int> sizes;
    for (auto [value, k] : count) sizes.push_back(k);
    // Sorting through reverse iterators puts the largest group first, so sizes[0] and sizes[1] are
    // enough to tell pairs, threes, fours and full houses apart.
    std::sort(sizes.rbegin(), sizes.rend());
    bool flush = false, straight = false, tenToAce = false;
    // Flushes and straights need a full line. Four hearts or a run of four score nothing, so all
    // three flags stay false for shorter lines.
    if (n == 5) {
        flush = suits.size() == 1;
        // The Ace has value 1, so Ten to Ace spans 13 - 1 = 12 and would miss the span test below;
        // it is recognised by its five values.
        tenToAce = count.size() == 5 && count.count(1) && count.count(10) && count.count(11) &&
                   count.count(12) && count.count(13);
        // Five different values with a span of 4 are a run, as in Ace to Five or Nine to King.
        // King, Ace, Two, Three, Four spans 12 and is none, so a run does not wrap round the Ace.
        straight =
            count.size() == 5 && (count.rbegin()->first - count.begin()->first == 4 || tenToAce);
    }
    // The order of these tests decides the result, since a royal flush is also a straight flush, a
    // flush and a straight. The first match has to be the most valuable one.
    if (flush && tenToAce) return named("Royal Flush");
    if (flush && straight) return named("Str. Flush");
    // The tests on n also guard the access: with no cards sizes is empty and sizes[0] must not be
    // read.
    if (n >= 4 && sizes[0] == 4) return named("4 of a Kind");
    if (n == 5 && sizes[0] == 3 && sizes[1] == 2) return named("Full House");
    if (flush) return named("Flush");
    if (straight) return named("Straight");
    if (n >= 3 && sizes[0] == 3) return named("3 of a Kind");
    // Larger groups have returned by now, so a second group of two means that the first is a pair
    // as well.
    if (sizes.size() >= 2 && sizes[1] == 2) return named("2 Pair");
    if (n >= 2 && sizes[0] == 2) return named("Pair");
    return {};
}

// The position of a card in the deck, or 0.
int deckPosition(int card)
{
    // Deck is counted from 1 to DeckSize, so 0 is free to mean that the card was not found.
    for (int k = 1; k <= games::DeckSize; ++k)
        if (games::Deck[k] == card) return k;
    return 0;
}

// What the rules say of every card, the board and the words on the table, whatever the game's
// own code does.
QString check(const PokerSolitaire& w)
{
    // The oracle holds the rules as callbacks and checkConsistency compares the window with them.
    // Labels, score and marks are compared only after that passes, so the text returned names the
    // first disagreement and later ones stay unreported.
    testing::Oracle oracle;
    oracle.position = [](games::Place at) {
        // Pile 0 is the card to play. The other branch undoes pileOf: pile 12 gives column 11 % 5
        // + 1 = 2 and row 11 / 5 + 1 = 3.
        if (at.pile == 0) return CardToPlayPlace;
        return cellPlace(Cell((at.pile - 1) % 5 + 1, (at.pile - 1) / 5 + 1));
    };
    // Only the card to play is free, and only it may be dragged; every card is face up.
    oracle.free = [](const games::Piles&, games::Place at) {
        return at.pile == PokerSolitaire::CardToPlay;
    };
    // The same rule serves for dragging, so a card that is free but cannot be dragged, or the
    // reverse, is a disagreement.
    oracle.movable = oracle.free;
    oracle.order = [](const games::Piles& p) -> QString {
        // One card at most on a cell and on the card-to-play place.
        int placed = 0;
        std::set<int> onBoard;
        // Counts the occupied cells and collects their cards. The number placed, k, is what all
        // positions in the deck are reckoned from below.
        for (int pile = PokerSolitaire::FirstCell; pile <= PokerSolitaire::LastCell; ++pile) {
            if (p.count(pile) > 1) return QStringLiteral("cell %1 holds two cards").arg(pile);
            if (p.count(pile) == 1) {
                ++placed;
                onBoard.insert(p.top(pile));
            }
        }
        if (p.count(PokerSolitaire::CardToPlay) > 1) return QStringLiteral("two cards to play");
        // The board holds Deck(1) to Deck(k); the card to play is Deck(k + 1) while the game
        // runs; the stock holds the rest up to Deck(25), the next one on top; Deck(26) to
        // Deck(52) are never used.
        for (int card : onBoard)
            if (deckPosition(card) > placed)
                return QStringLiteral("%1 is on the board before its turn")
                    .arg(testing::describe(card));
        // An empty card-to-play place stands for the end of the game, so it is an error as long as
        // fewer than 25 cards are placed.
        const bool over = p.isEmpty(PokerSolitaire::CardToPlay);
        if (over && placed != PokerSolitaire::BoardCards)
            return QStringLiteral("no card to play with %1 cards placed").arg(placed);
        if (!over && deckPosition(p.top(PokerSolitaire::CardToPlay)) != placed + 1)
            return QStringLiteral("the card to play is not Deck(%1)").arg(placed + 1);
        // The stock, top first: Deck(k + 2) to Deck(25); empty once the game is over.
        const int stock = p.count(PokerSolitaire::Stock);
        // With 3 cards placed and the fourth to play, 25 - 3 - 1 = 21 cards are left in the stock.
        const int expectedStock = over ? 0 : PokerSolitaire::BoardCards - placed - 1;
        if (stock != expectedStock)
            return QStringLiteral("the stock holds %1 cards, not %2").arg(stock).arg(expectedStock);
        // Depth counts up from the bottom, so the walk from the top runs downwards. With 3 placed
        // and 21 in the stock, depth 21 has to be Deck(5) and depth 1 Deck(25).
        for (int d = stock; d >= 1; --d) {
            if (deckPosition(p.card(PokerSolitaire::Stock, d)) != placed + 2 + (stock - d))
                return QStringLiteral("the stock is out of order at depth %1").arg(d);
        }
        // The 27 cards after Deck(25) are set aside and have to stay there through the whole game;
        // the loop below catches one of the first 25 that ended up among them.
        if (p.count(PokerSolitaire::Unused) != games::DeckSize - PokerSolitaire::BoardCards)
            return QStringLiteral("%1 unused cards").arg(p.count(PokerSolitaire::Unused));
        for (int card : p.cards(PokerSolitaire::Unused))
            if (deckPosition(card) <= PokerSolitaire::BoardCards)
                return QStringLiteral("%1 is set aside").arg(testing::describe(card));
        // Each card touched one placed before it, so the placed cards hang together, corners
        // included.
        std::set<int> reached;
        std::vector<int> todo;
        if (!onBoard.empty()) {
            for (int pile = PokerSolitaire::FirstCell;
                 pile <= PokerSolitaire::LastCell && todo.empty(); ++pile)
                if (!p.isEmpty(pile)) todo.push_back(pile);
        }
        while (!todo.empty()) {
            const int pile = todo.back();
            todo.pop_back();
            // A cell can be put on the list by several neighbours before its turn comes, so
            // insert() tells whether it has been dealt with already.
            if (!reached.insert(pile).second) continue;
            const int c = (pile - 1) % 5, r = (pile - 1) / 5;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    // Column and row are bounded separately. Pile 5 is column 4 of row 0 counted
                    // from zero, so its right neighbour falls out at column 5 and is not taken for
                    // pile 6 in the next row.
                    const int nc = c + dc, nr = r + dr;
                    if (nc < 0 || nc > 4 || nr < 0 || nr > 4) continue;
                    const int next = 5 * nr + nc + 1;
                    if (!p.isEmpty(next) && !reached.count(next)) todo.push_back(next);
                }
        }
        if (int(reached.size()) != placed)
            return QStringLiteral("the placed cards do not hang together");
        return {};
    };
    const QString broken = testing::checkConsistency(w, oracle);
    if (!broken.isEmpty()) return broken;

    // Every line's label names its hand, and the score adds up the ten lines.
    int total = 0;
    for (int line = 1; line <= 5; ++line) {
        // The same five steps read a row and then a column. Each placed card therefore counts in
        // two lines, and total gathers all ten.
        for (bool isRow : {true, false}) {
            std::vector<int> cards;
            for (int i = 1; i <= 5; ++i) {
                const int card = cardOn(w, isRow ? Cell(i, line) : Cell(line, i));
                if (card) cards.push_back(card);
            }
            const Scored hand = expectedHand(cards);
            // The expected total comes from the test's own hands and not from the labels, so a
            // wrong label and a wrong score are reported apart.
            total += hand.points;
            const QString shown = isRow ? across(w, line) : down(w, line);
            if (shown != hand.text)
                return QStringLiteral("%1 %2 shows \"%3\", not \"%4\"")
                    .arg(isRow ? "row" : "column")
                    .arg(line)
                    .arg(shown, hand.text);
        }
    }
    // The caption has two spaces after the colon, and the comparison is exact.
    if (scoreText(w) != QStringLiteral("Score:  %1").arg(total))
        return QStringLiteral("\"%1\" for a score of %2").arg(scoreText(w)).arg(total);
    if (w.score() != total)
        return QStringLiteral("the score is %1, not %2").arg(w.score()).arg(total);

    // The marks: the card-to-play place shows 1 once the board is full; the stock is always there.
    const bool over = std::as_const(w).piles().total() > 0 &&
                      std::as_const(w).piles().isEmpty(PokerSolitaire::CardToPlay);
    // Before the first deal there is no card to play either. total() is 0 then, which keeps that
    // table from passing as a finished game: the place still has to show mark 3.
    if (testing::markAt(w, CardToPlayPlace) != (over ? "mark 1" : "mark 3"))
        return QStringLiteral("the card-to-play place shows %1")
            .arg(testing::markAt(w, CardToPlayPlace));
    if (testing::markAt(w, QPoint(530, 200)) != "mark 2") return QStringLiteral("no stock mark");
    // The marks of the cells stay on the table under the cards, so all 25 are expected at every
    // stage of a game.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            if (testing::markAt(w, cellPlace(Cell(c, r))) != "mark 3")
                return QStringLiteral("no mark on cell %1,%2").arg(c).arg(r);
    return {};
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

// Everything a move could change: the model, the records, the table and the words.
QList<int> snapshot(const PokerSolitaire& w)
{
    // The score and the deal index are added to the shared snapshot, so a refused move that
    // changed either is noticed by one comparison of lists.
    QList<int> s = testing::snapshot(w);
    s << w.score() << w.dealIndex();
    return s;
}
// Eleven strings: the score, then row 1, column 1, row 2, column 2 and so on. Tests that compare
// with a fresh game rely on this length.
QStringList words(const PokerSolitaire& w)
{
    QStringList all{scoreText(w)};
    for (int i = 1; i <= 5; ++i) all << across(w, i) << down(w, i);
    return all;
}

using Game = testing::Dealt<PokerSolitaire>;

// A board of 25 cards by value and suit, row by row: Deck(k) is the k-th cell in that order.
using Board = std::vector<std::pair<int, int>>;
// Puts the k-th card of the board at deck position k + 1. Playing the cells in the order of
// rowMajor() then rebuilds the board as it is written down.
Layout boardLayout(const Board& board)
{
    Layout layout;
    for (int k = 0; k < int(board.size()); ++k)
        layout.push_back({k + 1, cardOf(board[k].first, board[k].second)});
    return layout;
}
// Counts from 0: rowMajor(7) is Cell(3, 2), whose pile is 8, the deck position of the card that
// belongs there.
Cell rowMajor(int k) { return Cell(k % 5 + 1, k / 5 + 1); }

// Every ten-line hand of these boards is worked out in the comments.
// Row 1 Royal Flush 100, row 4 Flush 20, row 5 2 Pair 5; columns 3 of a Kind 10, 3 of a Kind
// 10, 2 Pair 5, Full House 25, Full House 25: 200.
const Board Board200 = {
    {10, Spades},   {11, Spades},  {12, Spades},  {13, Spades},   {1, Spades},
    {8, Diamonds},  {4, Spades},   {9, Spades},   {13, Diamonds}, {1, Diamonds},
    {10, Diamonds}, {4, Diamonds}, {12, Clubs},   {2, Diamonds},  {3, Spades},
    {10, Clubs},    {4, Clubs},    {3, Clubs},    {13, Clubs},    {1, Clubs},
    {2, Hearts},    {5, Diamonds}, {3, Diamonds}, {2, Spades},    {3, Hearts},
};
// Row 1 Royal Flush 100, rows 2 and 4 Pair 2 each; columns 3 of a Kind 10, 3 of a Kind 10,
// Full House 25 three times: 199.
const Board Board199 = {
    {10, Spades}, {11, Spades},  {12, Spades},   {13, Spades},  {1, Spades},
    {5, Clubs},   {12, Clubs},   {12, Hearts},   {13, Clubs},   {1, Diamonds},
    {10, Hearts}, {11, Hearts},  {12, Diamonds}, {2, Diamonds}, {3, Spades},
    {7, Hearts},  {7, Diamonds}, {9, Clubs},     {2, Hearts},   {3, Hearts},
    {10, Clubs},  {11, Clubs},   {9, Spades},    {2, Clubs},    {3, Diamonds},
};

// The rows of rules() carry these as int. The meaning of `grab` depends on the action: an offset
// from the card's corner for DragGrabbedAt, but a point on the table for PressAndDrag.
enum Action {
    ClickAt,        // a click at `to`
    DragGrabbedAt,  // the card to play, grabbed at `grab` from its corner, let go at `to`
    RightClickAt,   // a right-button press and release at `to`
    RightDragAt,    // a right press on the card to play, a move and a release at `to`
    PressAndDrag,   // a left press at `grab` (not the card to play), a move and release at `to`
};
// Offsets from the corner of the card at which a drag takes hold. Where a card is grabbed decides
// how far its corner is from the pointer at the drop, which the "pointer" rows use to tell the two
// apart.
const QPoint Strip(30, 8);
const QPoint LowerRight(70, 95);
const QPoint UpperLeft(0, 0);

// Plays one action through the mouse helpers. It does not say whether the move was accepted;
// rules() finds out from the window afterwards.
void act(PokerSolitaire& w, int action, QPoint grab, QPoint to)
{
    switch (action) {
        case ClickAt: click(w, to); break;
        case DragGrabbedAt: drag(w, CardToPlayPlace + grab, to); break;
        case RightClickAt:
            press(w, to, Qt::RightButton);
            release(w, to, Qt::RightButton);
            break;
        // Takes hold at Strip and pays no heed to `grab`, so the rows with this action leave
        // `grab` empty.
        case RightDragAt:
            press(w, CardToPlayPlace + Strip, Qt::RightButton);
            moveTo(w, to);
            release(w, to, Qt::RightButton);
            break;
        case PressAndDrag: drag(w, grab, to); break;
    }
}

// Answers every winner dialog that opens while it lives with one of its buttons, and counts them.
struct WinnerAnswers {
    // The placement that wins does not return until the dialog is closed, so the answer has to
    // come from a timer that fires while the dialog is open. The object has to exist before the
    // last card is placed.
    explicit WinnerAnswers(const char* button) : button(button)
    {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* winner = qobject_cast<frame::Winner*>(QApplication::activeModalWidget());
            // A dialog can still be open at the next poll, so the last one answered is remembered
            // and not counted twice. The QPointer turns null when that dialog is destroyed, so a
            // later one at the same address still counts.
            if (!winner || winner == answered) return;
            answered = winner;
            ++shown;
            caption = winner->windowTitle();
            // Runs before the button is clicked, since New Game would clear the board that the
            // callback wants to look at.
            if (onShown) onShown();
            // The constructor's parameter has the same name as the member; this-> picks the
            // member, which is still there when the timer fires.
            winner->findChild<QPushButton*>(QString::fromLatin1(this->button))->click();
        });
        poll.start(WinnerPollMs);
    }
    // The text is not copied, so it has to outlive the object; the tests pass string literals.
    const char* button;
    // The connected lambda uses this object. As a member the timer ends with it, so no poll can
    // come after that.
    QTimer poll;
    QPointer<frame::Winner> answered;
    int shown = 0;
    QString caption;
    std::function<void()> onShown;
};

// The n-th cell gets the n-th card of the deck. A click the rules refuse is passed over without a
// word, so callers have to give legal cells in a legal order.
void placeByClicks(PokerSolitaire& w, const QList<Cell>& cells)
{
    for (Cell c : cells) click(w, cellPoint(c));
}

// Calls back for every event of one type that any object is sent while it lives.
class EventWatch : public QObject {
public:
    // Installed on the application object, the filter sees events before the objects they are
    // meant for.
    EventWatch(QEvent::Type type, std::function<void(QObject*, QEvent*)> seen)
        : type_(type), seen_(std::move(seen))
    {
        qApp->installEventFilter(this);
    }
    ~EventWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type_) seen_(watched, event);
        // False lets the event go on to its receiver, so watching does not change what the window
        // does.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void(QObject*, QEvent*)> seen_;
};

}  // namespace

// Tests that play on a dealt table build their own window for each row, so no row sees the moves
// of another. What outlasts a window, like the first-deal delay, is put back by the test that
// changes it.
class TestPoker : public testing::GameTest {
    Q_OBJECT

public:
    TestPoker() : GameTest(1) {}

private slots:
    // Every press and release area, from the rules: first and last pixels inside on every
    // side, and the first outside.
    void placeEdges_data()
    {
        testing::addPlaceEdgeColumns();
        // Both corners belong to the rectangle, so 50 to 121 is 72 pixels and 1 to 94 is 94
        // pixels. The number before it is the cell's pile.
        QTest::newRow("cell 1,1") << 1 << QRect(QPoint(50, 1), QPoint(121, 94));
        QTest::newRow("cell 2,1") << 2 << QRect(QPoint(122, 1), QPoint(193, 94));
        QTest::newRow("cell 3,1") << 3 << QRect(QPoint(194, 1), QPoint(265, 94));
        QTest::newRow("cell 4,1") << 4 << QRect(QPoint(266, 1), QPoint(337, 94));
        QTest::newRow("cell 5,1") << 5 << QRect(QPoint(338, 1), QPoint(409, 94));
        // Rows of press areas step 94 pixels but cards are drawn 95 apart, so this area starts at
        // y = 95 while the card in it starts at 96.
        QTest::newRow("cell 1,2") << 6 << QRect(QPoint(50, 95), QPoint(121, 188));
        QTest::newRow("cell 2,2") << 7 << QRect(QPoint(122, 95), QPoint(193, 188));
        QTest::newRow("cell 3,2") << 8 << QRect(QPoint(194, 95), QPoint(265, 188));
        QTest::newRow("cell 4,2") << 9 << QRect(QPoint(266, 95), QPoint(337, 188));
        QTest::newRow("cell 5,2") << 10 << QRect(QPoint(338, 95), QPoint(409, 188));
        QTest::newRow("cell 1,3") << 11 << QRect(QPoint(50, 189), QPoint(121, 282));
        QTest::newRow("cell 2,3") << 12 << QRect(QPoint(122, 189), QPoint(193, 282));
        QTest::newRow("cell 3,3") << 13 << QRect(QPoint(194, 189), QPoint(265, 282));
        QTest::newRow("cell 4,3") << 14 << QRect(QPoint(266, 189), QPoint(337, 282));
        QTest::newRow("cell 5,3") << 15 << QRect(QPoint(338, 189), QPoint(409, 282));
        QTest::newRow("cell 1,4") << 16 << QRect(QPoint(50, 283), QPoint(121, 376));
        QTest::newRow("cell 2,4") << 17 << QRect(QPoint(122, 283), QPoint(193, 376));
        QTest::newRow("cell 3,4") << 18 << QRect(QPoint(194, 283), QPoint(265, 376));
        QTest::newRow("cell 4,4") << 19 << QRect(QPoint(266, 283), QPoint(337, 376));
        QTest::newRow("cell 5,4") << 20 << QRect(QPoint(338, 283), QPoint(409, 376));
        // By the fifth row the difference has grown to 4 pixels: the area starts at 1 + 4 * 94 =
        // 377, the drawn card at 1 + 4 * 95 = 381.
        QTest::newRow("cell 1,5") << 21 << QRect(QPoint(50, 377), QPoint(121, 470));
        QTest::newRow("cell 2,5") << 22 << QRect(QPoint(122, 377), QPoint(193, 470));
        QTest::newRow("cell 3,5") << 23 << QRect(QPoint(194, 377), QPoint(265, 470));
        QTest::newRow("cell 4,5") << 24 << QRect(QPoint(266, 377), QPoint(337, 470));
        QTest::newRow("cell 5,5") << 25 << QRect(QPoint(338, 377), QPoint(409, 470));
    }

    void placeEdges() { testing::verifyPlaceEdges<PokerSolitaire>(); }

    // The one test that waits the default second for the deal.
    void firstDealComesFromTimer1()
    {
        // The other tests use a shorter delay, which is set again in the last line of this test. A
        // value of 0 selects the default.
        frame::setFirstDealDelay(0);  // the default second
        testing::arrangeDeck({});     // Deck(i) = i
        // Started before the window is made, so the time measured includes the whole delay and can
        // be held against a lower bound.
        QElapsedTimer sinceLoad;
        sinceLoad.start();
        PokerSolitaire window;
        window.load();
        window.show();
        // Before the deal the table shows its marks, the stock's back and a score of 0, but no
        // card is on it yet.
        QVERIFY(window.table()->cards().empty());
        QCOMPARE(scoreText(window), QString("Score:  0"));
        QCOMPARE(markAt(window, CardToPlayPlace), QString("mark 3"));
        QCOMPARE(markAt(window, QPoint(530, 200)), QString("mark 2"));
        // The back is drawn 2 pixels right of and below the stock's mark, so the two are found at
        // different points.
        QCOMPARE(markAt(window, QPoint(532, 202)), QString("back %1").arg(app::cardBack()));
        QCOMPARE(check(window), QString());
        // A click on the board before the deal places nothing.
        click(window, cellPoint(Cell(3, 3)));
        QVERIFY(window.table()->cards().empty());
        QTRY_VERIFY_WITH_TIMEOUT(!window.table()->cards().empty(), DealWaitMs);
        QCOMPARE_GE(sinceLoad.elapsed(), testing::FirstDealEarliestMs);

        QCOMPARE(int(window.table()->cards().size()), 1);
        QCOMPARE(cardToPlay(window), 1);
        QCOMPARE(placeOf(1), CardToPlayPlace);
        QCOMPARE(GetCardBlocked(1), 0);
        // Runs over the full deck, cards off the table included: all have the same status, and the
        // card to play is the one card not blocked.
        for (int card = 1; card <= CardCount; ++card) {
            QCOMPARE(GetCardStatus(card), -1);
            if (card != 1) QCOMPARE(GetCardBlocked(card), 1);
        }
        // With the card to play these make up the deck: 24 + 1 + 27 = 52.
        QCOMPARE(std::as_const(window).piles().count(PokerSolitaire::Stock), 24);
        QCOMPARE(std::as_const(window).piles().count(PokerSolitaire::Unused), 27);
        // The index is the deck position of the card to play. It grows by one with each placement
        // and is 26 once the board is full.
        QCOMPARE(window.dealIndex(), 1);
        QCOMPARE(scoreText(window), QString("Score:  0"));
        QCOMPARE(check(window), QString());
        // The timer has done its work with one deal; left running, it could deal again over a game
        // in progress.
        QVERIFY(!window.dealTimer()->isActive());
        frame::setFirstDealDelay(testing::TestDealDelayMs);
    }

    void tableWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("centred");
        const QColor red(255, 0, 0), yellow(255, 255, 0);
        // The line numbers have no colour of their own and follow the palette, so the expected
        // value is read from the application and not written down.
        const QColor windowText = QApplication::palette().color(QPalette::WindowText);
        QTest::newRow("Label2") << "Label2"
                                << "Score:  0" << QRect(464, 8, 145, 33) << red << 18.0 << false;
        QTest::newRow("Label3") << "Label3"
                                << "Across" << QRect(464, 56, 65, 17) << yellow << 9.75 << false;
        QTest::newRow("Label4") << "Label4"
                                << "Down" << QRect(544, 56, 81, 17) << yellow << 9.75 << false;
        // One pass makes three rows for line i + 1: its number, its row hand and its column hand,
        // all at the same height. For i = 2 these are Label7 with caption "3", Label10_2 and
        // Label11_2 at y = 112.
        for (int i = 0; i < 5; ++i) {
            const QString n = QString::number(5 + i);
            QTest::newRow(qPrintable("Label" + n))
                << "Label" + n << QString::number(i + 1) << QRect(432, 80 + 16 * i, 25, 17)
                << windowText << 9.75 << true;
            QTest::newRow(qPrintable(QString("Label10_%1").arg(i)))
                << QString("Label10_%1").arg(i) << "" << QRect(464, 80 + 16 * i, 73, 17) << red
                << 8.25 << false;
            QTest::newRow(qPrintable(QString("Label11_%1").arg(i)))
                << QString("Label11_%1").arg(i) << "" << QRect(544, 80 + 16 * i, 73, 17) << red
                << 8.25 << false;
        }
        QTest::newRow("Label1") << "Label1"
                                << "Card to Play" << QRect(416, 184, 97, 15) << yellow << 8.25
                                << true;
    }

    void tableWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(QColor, colour);
        QFETCH(double, points);
        QFETCH(bool, centred);
        // A game just dealt has an empty board, so the hand labels are expected to be empty and
        // the score to be 0.
        Game game;
        const QLabel* l = label(game.window, name);
        QVERIFY(l);
        QCOMPARE(l->text(), caption);
        QCOMPARE(l->geometry(), geometry);
        QCOMPARE(l->palette().color(QPalette::WindowText), colour);
        QCOMPARE(l->font().pointSizeF(), points);
        QVERIFY(l->font().bold());
        QCOMPARE(bool(l->alignment() & Qt::AlignHCenter), centred);
        // A label that filled its background would cut a box out of the table behind the words.
        QVERIFY(!l->autoFillBackground());
    }

    void windowAndButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        // The ampersand marks the shortcut letter. Qt keeps it in text(), so it belongs to the
        // expected caption.
        QTest::newRow("Command1") << "Command1"
                                  << "&New Game" << QRect(488, 312, 81, 33);
        QTest::newRow("Command2") << "Command2"
                                  << "Card &Backs" << QRect(488, 352, 81, 33);
        QTest::newRow("Command3") << "Command3"
                                  << "&Quit" << QRect(488, 392, 81, 33);
    }

    void windowAndButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        Game game;
        PokerSolitaire& w = game.window;
        QCOMPARE(w.windowTitle(), QString("Poker Solitaire"));
        QCOMPARE(w.objectName(), QString("Poker"));
        QCOMPARE(w.tableWidget()->size(), QSize(635, 483));
        // The three buttons are the game's commands: it has no menu bar, and its declaration
        // offers neither help nor a catalog.
        QVERIFY(!w.findChild<QMenuBar*>());
        QCOMPARE(w.helpTopic(), 0);
        QVERIFY(!w.declaration().offers(frame::Command::Help));
        QVERIFY(!w.declaration().offers(frame::Command::Catalog));
        auto* button = w.findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), geometry);
        QCOMPARE(button->font().pointSizeF(), 8.25);
        QVERIFY(button->font().bold());
    }

    // Every rule of placing as a row: cells filled by clicks first (Deck(i) = i), one action,
    // and the cell the card to play lands on ((0, 0): refused). A refused action leaves the game
    // as it was, with the card back on its place.
    void rules_data()
    {
        QTest::addColumn<QList<QPoint>>("setUp");
        QTest::addColumn<int>("action");
        QTest::addColumn<QPoint>("grab");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("cell");  // column, row
        // Cells start at 1, so (0, 0) cannot be a real target and can stand for a refusal.
        const QPoint none(0, 0);
        const QList<QPoint> first;
        const QList<QPoint> centre{Cell(3, 3)};
        auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

        // The first card goes anywhere.
        for (Cell c : {Cell(1, 1), Cell(3, 3), Cell(5, 5), Cell(5, 1), Cell(1, 5)}) {
            // An empty board takes its first card in whichever cell is hit. The four corners and
            // the centre show that no neighbour is asked for.
            QTest::addRow("first card: click on %d,%d", c.x(), c.y())
                << first << int(ClickAt) << QPoint() << cellPoint(c) << c;
        }
        row("first card: dragged to 4,2")
            << first << int(DragGrabbedAt) << Strip << cellPoint(Cell(4, 2)) << Cell(4, 2);

        // Later cards touch a card already placed, corners included.
        for (Cell c : {Cell(2, 2), Cell(3, 2), Cell(4, 2), Cell(2, 3), Cell(4, 3), Cell(2, 4),
                       Cell(3, 4), Cell(4, 4)}) {
            QTest::addRow("touching: click on %d,%d", c.x(), c.y())
                << centre << int(ClickAt) << QPoint() << cellPoint(c) << c;
        }
        row("touching: dragged to the corner 2,4")
            << centre << int(DragGrabbedAt) << Strip << cellPoint(Cell(2, 4)) << Cell(2, 4);
        // Each of these cells is two columns or two rows away from 3,3, the nearest distance at
        // which a card no longer touches.
        for (Cell c : {Cell(1, 1), Cell(3, 1), Cell(5, 3), Cell(3, 5), Cell(1, 4), Cell(5, 5)}) {
            QTest::addRow("not touching: click on %d,%d", c.x(), c.y())
                << centre << int(ClickAt) << QPoint() << cellPoint(c) << none;
        }
        row("not touching: dragged to 5,2 flies back")
            << centre << int(DragGrabbedAt) << Strip << cellPoint(Cell(5, 2)) << none;
        row("touching a later card: 5,2 beside 4,2")
            << QList<QPoint>{Cell(3, 3), Cell(4, 2)} << int(ClickAt) << QPoint()
            << cellPoint(Cell(5, 2)) << Cell(5, 2);
        // Cells beyond the board are empty: the end of one row does not touch the next.
        row("edge: 1,3 does not touch 5,2") << QList<QPoint>{Cell(5, 2)} << int(ClickAt) << QPoint()
                                            << cellPoint(Cell(1, 3)) << none;
        // Cell 5,2 is pile 10 and 1,3 is pile 11. They are neighbours by number but lie at
        // opposite ends of the board, so both directions are tried.
        row("edge: 5,2 does not touch 1,3") << QList<QPoint>{Cell(1, 3)} << int(ClickAt) << QPoint()
                                            << cellPoint(Cell(5, 2)) << none;
        row("edge: 5,1 does not touch 1,5") << QList<QPoint>{Cell(1, 5)} << int(ClickAt) << QPoint()
                                            << cellPoint(Cell(5, 1)) << none;
        row("edge: corner 1,1 touches 2,2") << QList<QPoint>{Cell(1, 1)} << int(ClickAt) << QPoint()
                                            << cellPoint(Cell(2, 2)) << Cell(2, 2);
        row("edge: corner 5,5 touches 4,4") << QList<QPoint>{Cell(5, 5)} << int(ClickAt) << QPoint()
                                            << cellPoint(Cell(4, 4)) << Cell(4, 4);

        // An occupied cell takes nothing; a placed card is never picked up.
        row("occupied: click") << centre << int(ClickAt) << QPoint() << cellPoint(Cell(3, 3))
                               << none;
        // The drop has to be refused although the pointer is over the board, and the card goes
        // back to its place.
        row("occupied: drop") << centre << int(DragGrabbedAt) << Strip << cellPoint(Cell(3, 3))
                              << none;
        row("occupied: a placed card dragged to a free neighbour")
            << centre << int(PressAndDrag) << cellPoint(Cell(3, 3)) << cellPoint(Cell(3, 4))
            << none;

        // The cell under a point: columns 72 pixels wide from x = 50, rows 94 pixels high from
        // y = 1, rounding down.
        struct Edge {
            const char* name;
            QPoint at;
            Cell cell;
        };
        // At x = 122 the column is (122 - 50) / 72 + 1 = 2; at y = 95 the row is (95 - 1) / 94 + 1
        // = 2, though row 1 is drawn down to 96. Whole-number division in C++ rounds -1 / 72 to 0,
        // so x 49 and y 0 would count as the first column and row without a bounds test.
        const Edge edges[] = {
            {"x 49: left of the board", {49, 50}, none},
            {"x 50: column 1", {50, 50}, Cell(1, 1)},
            {"x 121: column 1", {121, 50}, Cell(1, 1)},
            {"x 122: column 2", {122, 50}, Cell(2, 1)},
            {"x 409: column 5", {409, 50}, Cell(5, 1)},
            {"x 410: right of the board", {410, 50}, none},
            {"y 0: above the board", {80, 0}, none},
            {"y 1: row 1", {80, 1}, Cell(1, 1)},
            {"y 94: row 1", {80, 94}, Cell(1, 1)},
            {"y 95: row 2, on the lowest pixels of drawn row 1", {80, 95}, Cell(1, 2)},
            {"y 188: row 2", {80, 188}, Cell(1, 2)},
            {"y 190: row 3, on the lowest pixels of drawn row 2", {80, 190}, Cell(1, 3)},
            {"y 376: row 4", {80, 376}, Cell(1, 4)},
            {"y 377: row 5", {80, 377}, Cell(1, 5)},
            {"y 470: row 5", {80, 470}, Cell(1, 5)},
            {"y 471: below the board", {80, 471}, none},
            {"y 472: on the lowest pixels of drawn row 5", {80, 472}, none},
        };
        // The board is empty in these rows, so any cell is allowed and the result depends on the
        // hit test alone.
        for (const Edge& e : edges) {
            QTest::addRow("cell under a click, %s", e.name)
                << first << int(ClickAt) << QPoint() << e.at << e.cell;
        }
        // A drop finds its cell the same way as a click, so a few of the edges are repeated with a
        // drag.
        row("cell under a drop, y 190: row 3")
            << first << int(DragGrabbedAt) << Strip << QPoint(80, 190) << Cell(1, 3);
        row("cell under a drop, y 472: none")
            << first << int(DragGrabbedAt) << Strip << QPoint(80, 472) << none;
        row("cell under a drop, x 410: none")
            << first << int(DragGrabbedAt) << Strip << QPoint(410, 200) << none;

        // A drop is judged by the pointer, not by the card's corner.
        row("pointer: over allowed 4,4, the card over 3,2 and 3,3")
            << centre << int(DragGrabbedAt) << LowerRight << QPoint(268, 285) << Cell(4, 4);
        // Grabbed at (70, 95), the card has its corner at (343 - 70, 382 - 95) = (273, 287), in
        // cell 4,4, which touches the centre. The pointer is in 5,5, which does not, so the move
        // is refused.
        row("pointer: over 5,5, the card over allowed 4,4")
            << centre << int(DragGrabbedAt) << LowerRight << QPoint(343, 382) << none;
        // Grabbed at its very corner, pointer and card agree: (180, 180) is in cell 2,2.
        row("pointer: at the card's corner, over allowed 2,2")
            << centre << int(DragGrabbedAt) << UpperLeft << QPoint(180, 180) << Cell(2, 2);

        // Outside the window the card flies back.
        row("outside: above") << first << int(DragGrabbedAt) << Strip << QPoint(200, -10) << none;
        // The table is 635 by 483 pixels, so y = 490 and x = 640 lie a few pixels beyond it.
        row("outside: below") << first << int(DragGrabbedAt) << Strip << QPoint(200, 490) << none;
        row("outside: left") << first << int(DragGrabbedAt) << Strip << QPoint(-10, 200) << none;
        row("outside: right") << first << int(DragGrabbedAt) << Strip << QPoint(640, 200) << none;

        // Presses that do nothing.
        row("right button: click on an allowed cell")
            << centre << int(RightClickAt) << QPoint() << cellPoint(Cell(3, 4)) << none;
        row("right button: drag to an allowed cell")
            << centre << int(RightDragAt) << QPoint() << cellPoint(Cell(3, 4)) << none;
        // The stock is not turned by hand. Its next card comes up by itself when the card to play
        // is placed.
        row("stock: a press and a drag from it")
            << centre << int(PressAndDrag) << StockPoint << cellPoint(Cell(3, 4)) << none;
        // The card is picked up and let go without leaving its place, which must not count as a
        // move or use up a card.
        row("card to play: let go where it lies")
            << centre << int(DragGrabbedAt) << Strip << CardToPlayPlace + Strip << none;
        row("card to play: a click on it")
            << centre << int(ClickAt) << QPoint() << CardToPlayPlace + Strip << none;
        // The point (500, 100) lies on the label of the second row's hand, outside every cell.
        row("words: a click on the labels")
            << first << int(ClickAt) << QPoint() << QPoint(500, 100) << none;
    }

    // Fills the board, notes everything a move could change, plays one action and then compares. A
    // refusal has to match the earlier notes exactly; an accepted move has to put the card on its
    // cell and bring up the next one.
    void rules()
    {
        QFETCH(QList<QPoint>, setUp);
        QFETCH(int, action);
        QFETCH(QPoint, grab);
        QFETCH(QPoint, to);
        QFETCH(QPoint, cell);
        Game game;
        PokerSolitaire& w = game.window;
        placeByClicks(w, setUp);
        // Each accepted click raises the index by one, so this proves that the whole preparation
        // was legal before the real action is judged.
        QCOMPARE(w.dealIndex(), int(setUp.size()) + 1);
        QCOMPARE(check(w), QString());
        // Read before the action, because after an accepted move the card-to-play place holds the
        // next card.
        const int moving = cardToPlay(w);
        const QList<int> before = snapshot(w);
        const QStringList wordsBefore = words(w);
        act(w, action, grab, to);
        // The model has to be right at once, even if a refused card is still flying back. Only the
        // drawn positions compared below have to wait until no flight is left.
        QCOMPARE(check(w), QString());
        QTRY_VERIFY(w.table()->flights().empty());
        if (cell == QPoint(0, 0)) {
            QCOMPARE(snapshot(w), before);
            QCOMPARE(words(w), wordsBefore);
            QCOMPARE(placeOf(moving), CardToPlayPlace);
            // placeOf gives the card's recorded place and shownPosition where the table draws it;
            // the two are compared separately.
            QCOMPARE(w.table()->shownPosition(moving, 0).toPoint(), CardToPlayPlace);
            QCOMPARE(GetCardBlocked(moving), 0);
            return;
        }
        // The 1 is the depth: the card is the first and single one of its pile. For cell 4,2 the
        // place is pile 9, depth 1.
        QCOMPARE(std::as_const(w).piles().place(moving), (games::Place{pileOf(cell), 1}));
        QCOMPARE(placeOf(moving), cellPlace(cell));
        QCOMPARE(w.table()->shownPosition(moving, 0).toPoint(), cellPlace(cell));
        // A placed card is blocked from now on, so it cannot be picked up again.
        QCOMPARE(GetCardBlocked(moving), 1);
        QCOMPARE(w.dealIndex(), int(setUp.size()) + 2);
        const int next = cardToPlay(w);
        // With one card placed in preparation, the action placed Deck(2), so Deck(3) has to be the
        // next card to play.
        QCOMPARE(next, games::Deck[setUp.size() + 2]);
        QCOMPARE(placeOf(next), CardToPlayPlace);
        QCOMPARE(GetCardBlocked(next), 0);
        // Asks which card a press would hit, so the new card has to lie on top at its place and
        // not just be recorded there.
        QCOMPARE(w.table()->cardAt(CardToPlayPlace + Strip), next);
    }

    // The scoring table, one line's cards at a time, in every order.
    void hands_data()
    {
        // The points are no places here: x is the card's value and y its suit.
        QTest::addColumn<QList<QPoint>>("cards");  // value, suit
        QTest::addColumn<QString>("hand");
        QTest::addColumn<int>("points");
        using C = QPoint;
        const int c = Clubs, d = Diamonds, h = Hearts, s = Spades;
        auto row = [](const char* name, QList<QPoint> cards, const char* hand, int points) {
            QTest::newRow(name) << cards << QString(hand) << points;
        };
        row("no cards", {}, "", 0);
        row("one card", {C(7, c)}, "", 0);
        row("two queens", {C(12, c), C(12, h)}, "Pair", 2);
        row("two different", {C(12, c), C(11, c)}, "", 0);
        row("three: three sevens", {C(7, c), C(7, d), C(7, h)}, "3 of a Kind", 10);
        row("three: high pair", {C(13, c), C(13, d), C(4, h)}, "Pair", 2);
        row("three: low pair", {C(13, c), C(4, d), C(4, h)}, "Pair", 2);
        row("three: nothing", {C(13, c), C(5, c), C(4, c)}, "", 0);
        row("four: four of a kind", {C(6, c), C(6, d), C(6, h), C(6, s)}, "4 of a Kind", 50);
        row("four: three and a high kicker", {C(13, c), C(7, d), C(7, h), C(7, s)}, "3 of a Kind",
            10);
        row("four: three and a low kicker", {C(2, c), C(7, d), C(7, h), C(7, s)}, "3 of a Kind",
            10);
        row("four: two pair", {C(9, c), C(9, d), C(5, h), C(5, s)}, "2 Pair", 5);
        row("four: middle pair", {C(13, c), C(7, d), C(7, h), C(2, s)}, "Pair", 2);
        row("four: low pair", {C(13, c), C(12, d), C(2, h), C(2, s)}, "Pair", 2);
        // One suit or a run counts in a full line only; these two rows hold the four-card lines to
        // that.
        row("four: one suit scores nothing", {C(2, h), C(5, h), C(8, h), C(11, h)}, "", 0);
        row("four: a run scores nothing", {C(2, h), C(3, c), C(4, h), C(5, d)}, "", 0);
        row("five: royal flush", {C(10, s), C(11, s), C(12, s), C(13, s), C(1, s)}, "Royal Flush",
            100);
        row("five: ten to ace mixed", {C(10, s), C(11, h), C(12, s), C(13, s), C(1, s)}, "Straight",
            15);
        row("five: straight flush nine to king", {C(9, d), C(10, d), C(11, d), C(12, d), C(13, d)},
            "Str. Flush", 75);
        // The Ace is low here and high in Ten to Ace. The rows below with Ace and King side by
        // side show that a run does not pass through it.
        row("five: ace to five one suit", {C(1, c), C(2, c), C(3, c), C(4, c), C(5, c)},
            "Str. Flush", 75);
        row("five: ace to five mixed", {C(1, c), C(2, d), C(3, c), C(4, c), C(5, c)}, "Straight",
            15);
        row("five: two to six mixed", {C(2, c), C(3, d), C(4, h), C(5, s), C(6, c)}, "Straight",
            15);
        row("five: king ace two three four mixed", {C(13, c), C(1, d), C(2, h), C(3, s), C(4, c)},
            "", 0);
        // The same values as the row above but in one suit: the run does not count, the suit does,
        // so it is a flush and not a straight flush.
        row("five: king ace two three four one suit",
            {C(13, h), C(1, h), C(2, h), C(3, h), C(4, h)}, "Flush", 20);
        row("five: jack to two mixed", {C(11, c), C(12, d), C(13, h), C(1, s), C(2, c)}, "", 0);
        row("five: flush", {C(2, s), C(5, s), C(8, s), C(11, s), C(13, s)}, "Flush", 20);
        row("five: four of a kind, low kicker", {C(9, c), C(9, d), C(9, h), C(9, s), C(2, c)},
            "4 of a Kind", 50);
        row("five: four of a kind, high kicker", {C(1, c), C(1, d), C(1, h), C(1, s), C(13, c)},
            "4 of a Kind", 50);
        row("five: full house, high three", {C(9, c), C(9, d), C(9, h), C(5, s), C(5, c)},
            "Full House", 25);
        row("five: full house, low three", {C(9, c), C(9, d), C(5, h), C(5, s), C(5, c)},
            "Full House", 25);
        // In the three-of-a-kind rows the kickers lie above, around and below the three, so that a
        // scorer working on sorted values meets the group at each end and in the middle.
        row("five: three and two kickers above", {C(13, c), C(12, d), C(7, h), C(7, s), C(7, c)},
            "3 of a Kind", 10);
        row("five: three between kickers", {C(13, c), C(7, d), C(7, h), C(7, s), C(2, c)},
            "3 of a Kind", 10);
        row("five: three and two kickers below", {C(7, c), C(7, d), C(7, h), C(3, s), C(2, c)},
            "3 of a Kind", 10);
        row("five: two pair, low kicker", {C(9, c), C(9, d), C(5, h), C(5, s), C(2, c)}, "2 Pair",
            5);
        row("five: two pair, kicker between", {C(9, c), C(9, d), C(7, h), C(5, s), C(5, c)},
            "2 Pair", 5);
        row("five: two pair, high kicker", {C(13, c), C(9, d), C(9, h), C(5, s), C(5, c)}, "2 Pair",
            5);
        // Makes one pair at each of the four neighbouring positions of a line worth nothing. For
        // at = 1 the Eight becomes a second Jack, giving King, Jack, Jack, Five, Two.
        for (int at = 0; at < 4; ++at) {
            QList<QPoint> cards{C(13, c), C(11, d), C(8, h), C(5, s), C(2, c)};
            // The new card takes Diamonds, or Hearts if its partner is the Diamond, so that no
            // card appears twice in the line.
            cards[at + 1] = C(cards[at].x(), d == cards[at].y() ? h : d);
            QTest::addRow("five: pair at %d and %d", at + 1, at + 2) << cards << "Pair" << 2;
        }
        row("five: nothing", {C(13, c), C(11, d), C(8, h), C(5, s), C(2, c)}, "", 0);
    }

    void hands()
    {
        QFETCH(QList<QPoint>, cards);
        QFETCH(QString, hand);
        QFETCH(int, points);
        std::vector<int> numbers;
        for (QPoint vs : cards) numbers.push_back(cardOf(vs.x(), vs.y()));
        // Guards the table itself: a row that names the same card twice would test a line that
        // cannot occur.
        QCOMPARE(int(std::set<int>(numbers.begin(), numbers.end()).size()), int(cards.size()));
        // next_permutation goes through all orders only when it starts from the sorted one; five
        // cards give 120 of them. An empty line passes through the loop once.
        std::sort(numbers.begin(), numbers.end());
        do {
            const poker::Hand found = poker::bestHand(numbers);
            QCOMPARE(QString::fromLatin1(poker::handText(found).data()), hand);
            QCOMPARE(poker::handPoints(found), points);
        } while (std::next_permutation(numbers.begin(), numbers.end()));
        // The loop ends with the numbers sorted again. Checking the test's own scorer on the same
        // rows is what lets check() rely on it during play.
        QCOMPARE(expectedHand(numbers).text, hand);  // the oracle agrees
    }

    // The labels and the score on the table as lines fill up.
    void scoringOnTheTable()
    {
        const int sevenC = cardOf(7, Clubs), sevenD = cardOf(7, Diamonds);
        const int sevenH = cardOf(7, Hearts), sevenS = cardOf(7, Spades);
        const int twoC = cardOf(2, Clubs);
        // Each pair is a deck position and the card put there, so the clicks below lay them along
        // row 1 in this order.
        Game game({{1, sevenC}, {2, sevenD}, {3, twoC}, {4, sevenH}, {5, sevenS}});
        PokerSolitaire& w = game.window;
        click(w, cellPoint(Cell(1, 1)));
        QCOMPARE(scoreText(w), QString("Score:  0"));
        QCOMPARE(across(w, 1), QString());
        // Each card goes into a different column, so the columns hold single cards and the score
        // comes from row 1 alone.
        click(w, cellPoint(Cell(2, 1)));
        QCOMPARE(across(w, 1), QString("Pair"));
        QCOMPARE(scoreText(w), QString("Score:  2"));
        QCOMPARE(down(w, 1), QString());
        click(w, cellPoint(Cell(3, 1)));  // a Two keeps the pair
        QCOMPARE(across(w, 1), QString("Pair"));
        QCOMPARE(scoreText(w), QString("Score:  2"));
        // A third seven turns the pair into three of a kind: the score rises by 8.
        click(w, cellPoint(Cell(4, 1)));
        QCOMPARE(across(w, 1), QString("3 of a Kind"));
        QCOMPARE(scoreText(w), QString("Score:  10"));
        QCOMPARE(w.score(), 10);
        click(w, cellPoint(Cell(5, 1)));
        QCOMPARE(across(w, 1), QString("4 of a Kind"));
        // The line's value is replaced, not added to: 50 for the four sevens and not 2 + 10 + 50.
        QCOMPARE(scoreText(w), QString("Score:  50"));
        for (int i = 1; i <= 5; ++i) QCOMPARE(down(w, i), QString());
        QCOMPARE(check(w), QString());

        // A new game empties the ten labels and the score.
        w.newGameCommand();
        QCOMPARE(words(w), QStringList({"Score:  0", "", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(w.dealIndex(), 1);
        QCOMPARE(int(w.table()->cards().size()), 1);
        QCOMPARE(check(w), QString());
    }

    // A whole board, card by card; 200 points win at the last placement, 199 do not.
    void fullBoard_data()
    {
        // Each board is finished by click and by drag, with mouse and with keys, since each way
        // has to end the game. Won boards also try both answers to the dialog.
        QTest::addColumn<bool>("wins");
        QTest::addColumn<bool>("lastByDrag");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("200 points, last card clicked, New Game")
            << true << false << false << 200 << false;
        QTest::newRow("200 points, last card clicked, New Game, by keys")
            << true << false << false << 200 << true;
        QTest::newRow("200 points, last card dragged, New Game")
            << true << true << false << 200 << false;
        QTest::newRow("200 points, last card dragged, New Game, by keys")
            << true << true << false << 200 << true;
        QTest::newRow("200 points, last card clicked, Quit")
            << true << false << true << 200 << false;
        QTest::newRow("200 points, last card clicked, Quit, by keys")
            << true << false << true << 200 << true;
        QTest::newRow("200 points, last card dragged, Quit")
            << true << true << true << 200 << false;
        QTest::newRow("200 points, last card dragged, Quit, by keys")
            << true << true << true << 200 << true;
        QTest::newRow("199 points, last card clicked") << false << false << false << 199 << false;
        QTest::newRow("199 points, last card clicked, by keys")
            << false << false << false << 199 << true;
        QTest::newRow("199 points, last card dragged") << false << true << false << 199 << false;
        QTest::newRow("199 points, last card dragged, by keys")
            << false << true << false << 199 << true;
    }

    void fullBoard()
    {
        QFETCH(bool, byKeys);
        // By keys, every click, drag and double-click below is played from the keyboard.
        testing::ByKeys keys(byKeys);
        // The key playing is set up above, before the window exists, so that every move in this
        // test goes the same way.
        QFETCH(bool, wins);
        QFETCH(bool, lastByDrag);
        QFETCH(bool, quit);
        QFETCH(int, score);
        const Board& board = wins ? Board200 : Board199;
        // The window sits in the fixture on the heap; `alive` tells later on whether it is still
        // there after the winner's Quit.
        auto game = std::make_unique<Game>(boardLayout(board));
        PokerSolitaire& w = game->window;
        QPointer<PokerSolitaire> alive(&w);
        int placedAtWin = -1;
        // In the winner dialog Command1 is New Game and Command2 is Quit. The answers are ready
        // before the first card is placed.
        WinnerAnswers winner(quit ? "Command2" : "Command1");
        winner.onShown = [&] {
            // Counts the placed cards from what is left: 3 placed leave 21 in the stock and one to
            // play, so 25 - 21 - 1 = 3. It has to be read while the dialog is open, as New Game
            // resets all of it.
            placedAtWin = 25 - std::as_const(w).piles().count(PokerSolitaire::Stock) -
                          (cardToPlay(w) ? 1 : 0);
        };
        // The last card is left out, because it is the one that ends the game. Every third card is
        // dragged and the others are clicked, so both ways mix on one board.
        for (int k = 0; k < 24; ++k) {
            if (k % 3 == 1) {
                drag(w, on(cardToPlay(w)), cellPoint(rowMajor(k)));
            } else {
                click(w, cellPoint(rowMajor(k)));
            }
            // Confirms after each move that the arranged deck builds the board as written down, so
            // the final score rests on the right cards.
            QCOMPARE(cardOn(w, rowMajor(k)), cardOf(board[k].first, board[k].second));
            QCOMPARE(check(w), QString());
        }
        QCOMPARE(winner.shown, 0);
        // Remembered now, because after the placement there is no card to play to ask for.
        const int last = cardToPlay(w);
        if (lastByDrag) {
            drag(w, on(last), cellPoint(Cell(5, 5)));
        } else {
            click(w, cellPoint(Cell(5, 5)));
        }
        if (!wins) {
            // The game is over and stays so: symbol 1, no card to play, nothing moves.
            QTest::qWait(50);
            // By now a dialog would have been found by the poll and counted, so 0 means that none
            // opened.
            QCOMPARE(winner.shown, 0);
            QCOMPARE(w.score(), score);
            QCOMPARE(scoreText(w), QString("Score:  %1").arg(score));
            // All three digits show, at the label's place.
            const QLabel* scoreLabel = label(w, "Label2");
            QCOMPARE(scoreLabel->pos(), QPoint(464, 8));
            // The label has a fixed size, so it has to be at least as wide as its text asks for,
            // and it has to end inside the table's 635 pixels.
            QVERIFY(scoreLabel->width() >= scoreLabel->sizeHint().width());
            QVERIFY(scoreLabel->geometry().right() < 635);
            // The index moves past the 25 cards of the board, though Deck(26) itself is not
            // brought up.
            QCOMPARE(w.dealIndex(), 26);
            QCOMPARE(cardToPlay(w), 0);
            QCOMPARE(markAt(w, CardToPlayPlace), QString("mark 1"));
            QCOMPARE(markAt(w, QPoint(532, 202)), QString("back %1").arg(app::cardBack()));
            QCOMPARE(placeOf(last), cellPlace(Cell(5, 5)));
            // No card can be moved any more: the board's cards are placed for good and the rest
            // are not on offer.
            for (int card = 1; card <= CardCount; ++card) QCOMPARE(GetCardBlocked(card), 1);
            QCOMPARE(check(w), QString());
            const QList<int> before = snapshot(w);
            const QStringList wordsBefore = words(w);
            // Tries everything a player could still do: click each cell, drag a placed card away,
            // drag from the empty place and click the stock.
            for (int k = 0; k < 25; ++k) click(w, cellPoint(rowMajor(k)));
            drag(w, cellPoint(Cell(3, 3)), CardToPlayPlace + Strip);
            drag(w, CardToPlayPlace + Strip, cellPoint(Cell(3, 3)));
            click(w, StockPoint);
            QCOMPARE(snapshot(w), before);
            QCOMPARE(words(w), wordsBefore);
            // A repaint shows the same: symbol 1 and the stock unchanged.
            w.resize(w.size() + QSize(1, 1));
            QCOMPARE(markAt(w, CardToPlayPlace), QString("mark 1"));
            QCOMPARE(markAt(w, QPoint(530, 200)), QString("mark 2"));
            QCOMPARE(markAt(w, QPoint(532, 202)), QString("back %1").arg(app::cardBack()));
            QCOMPARE(snapshot(w), before);
            QCOMPARE(check(w), QString());
            return;
        }
        // The dialog may open during the last placement or shortly after it, so the count is
        // waited for.
        QTRY_COMPARE(winner.shown, 1);
        QCOMPARE(winner.caption, QString("Poker Solitaire"));
        QCOMPARE(placedAtWin, 25);  // shown at the moment of the last placement
        // Whatever comes after never shows the dialog again.
        QTest::qWait(50);
        QCOMPARE(winner.shown, 1);
        if (quit) {
            // Quit may destroy the window or just hide it. The order matters: `w` is touched only
            // if the window still exists.
            QVERIFY(!alive || !w.isVisible());
            return;
        }
        // The winner's New Game dealt the arranged deck again in the same window.
        QVERIFY(w.isVisible());
        QCOMPARE(w.dealIndex(), 1);
        // The arranged order stays in force for later deals, so the new game starts with the first
        // card of the same board.
        QCOMPARE(cardToPlay(w), cardOf(board[0].first, board[0].second));
        QCOMPARE(int(w.table()->cards().size()), 1);
        QCOMPARE(words(w), QStringList({"Score:  0", "", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(markAt(w, CardToPlayPlace), QString("mark 3"));
        QCOMPARE(check(w), QString());
    }

    // The 200-point board, with each line's label as the comment above the board says.
    void fullBoardLabels()
    {
        Game game(boardLayout(Board200));
        PokerSolitaire& w = game.window;
        for (int k = 0; k < 24; ++k) click(w, cellPoint(rowMajor(k)));
        const QStringList rows{"Royal Flush", "", "", "Flush", "2 Pair"};
        const QStringList columns{"3 of a Kind", "3 of a Kind", "2 Pair", "Full House",
                                  "Full House"};
        // Before the last card: column 5 holds Ace, Ace, Three, Ace (three of a kind) and row
        // 5 a pair of Twos.
        QCOMPARE(down(w, 5), QString("3 of a Kind"));
        QCOMPARE(across(w, 5), QString("Pair"));
        // Before the last card column 5 is worth 10 and not 25, and row 5 is worth 2 and not 5:
        // 200 - 25 - 5 + 10 + 2 = 182.
        QCOMPARE(w.score(), 200 - 25 - 5 + 10 + 2);
        // Answered with Quit, because New Game would empty the labels that are read below.
        WinnerAnswers winner("Command2");
        QPointer<PokerSolitaire> alive(&w);
        // The press alone places the card, and it returns after the dialog has been answered. That
        // is why the count of 1 can be compared below without waiting.
        press(w, cellPoint(Cell(5, 5)));
        QVERIFY(alive);
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(across(w, i), rows[i - 1]);
            QCOMPARE(down(w, i), columns[i - 1]);
        }
        QCOMPARE(scoreText(w), QString("Score:  200"));
        QCOMPARE(winner.shown, 1);
    }

    void cardBacksMidGame()
    {
        Game game;
        PokerSolitaire& w = game.window;
        placeByClicks(w, {Cell(3, 3), Cell(4, 4), Cell(2, 2)});
        // Picks the design after the current one and goes back to 1 after the last, so the choice
        // is a real change.
        const int chosen = app::cardBack() % BackDesigns + 1;
        // The answer has to be arranged before the button is clicked, because the click does not
        // return while the dialog is open.
        testing::answerWhenShown<frame::ChangeBack>([chosen](frame::ChangeBack* c) {
            // The designs lie 75 pixels apart. For design 2 the press goes to x = 150 - 65 + 30 =
            // 115, which is 30 pixels inside it.
            QTest::mousePress(c->tableWidget(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(75 * chosen - 65 + 30, 50));
        });
        // Model and records are compared without the picture of the table, which has to change
        // with the new back.
        const QList<int> before = testing::model(w) + records();
        const QStringList wordsBefore = words(w);
        w.findChild<QPushButton*>("Command2")->click();
        QCOMPARE(app::cardBack(), chosen);
        QCOMPARE(testing::model(w) + records(), before);
        QCOMPARE(words(w), wordsBefore);
        QCOMPARE(markAt(w, QPoint(532, 202)), QString("back %1").arg(chosen));
        // Cell 4,4 was filled second and so holds Deck(2); with three cards placed, Deck(4) is the
        // one to play.
        QCOMPARE(w.table()->cardAt(cellPoint(Cell(4, 4))), games::Deck[2]);
        QCOMPARE(w.table()->cardAt(CardToPlayPlace + Strip), games::Deck[4]);
        QCOMPARE(check(w), QString());
    }

    // New Game clears the table and deals again; Quit closes the window.
    void commandButtons()
    {
        testing::arrangeDeck({});
        // Built by hand and not through the fixture, whose table is already dealt, so that the
        // first click comes before the deal.
        PokerSolitaire w;
        w.load();
        w.show();
        w.findChild<QPushButton*>("Command1")->click();  // before the timer: the first deal
        QCOMPARE(w.dealIndex(), 1);
        placeByClicks(w, {Cell(1, 1), Cell(2, 1), Cell(3, 1)});
        // Three cards on the board and one to play. The stock's cards are shown by its back and
        // are not on the table as cards.
        QCOMPARE(int(w.table()->cards().size()), 4);
        w.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(int(w.table()->cards().size()), 1);
        QCOMPARE(w.dealIndex(), 1);
        // New Game has to clear every cell, not just the ones used here.
        for (int pile = PokerSolitaire::FirstCell; pile <= PokerSolitaire::LastCell; ++pile)
            QVERIFY(std::as_const(w).piles().isEmpty(pile));
        QCOMPARE(check(w), QString());
        QTest::qWait(testing::TestDealDelayMs + 1100);
        QCOMPARE(w.dealIndex(), 1);  // the timer never deals again
        QVERIFY(w.isVisible());
        w.findChild<QPushButton*>("Command3")->click();
        QVERIFY(!w.isVisible());
    }

    // New Game repaints the board and the card to play, and nothing else: neither the words on
    // the table that stay as they were, nor the other buttons, nor the table under them.
    void newGameRepaintsWhatChanged()
    {
        testing::arrangeDeck({});
        PokerSolitaire w;
        w.load();
        w.show();
        // A window that is not exposed gets no paint events, so the watch below would have nothing
        // to see.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* newGame = w.findChild<QPushButton*>("Command1");
        QTest::mouseClick(newGame, Qt::LeftButton);
        // Cards on the board make the next New Game clear cells, and one of them is used again for
        // the deal that is watched.
        placeByClicks(w, {Cell(1, 1), Cell(2, 2), Cell(3, 3)});
        // The next game's card to play last lay on the board, far from where it is dealt now.
        const int lastOnTheBoard = cardOn(w, Cell(3, 3));
        QVERIFY(lastOnTheBoard != 0);
        QTest::mouseClick(newGame, Qt::LeftButton);
        // The deck is arranged after this deal, so the order takes effect with the next click, the
        // watched one. Card 3, last on cell 3,3, then becomes the card to play.
        testing::arrangeDeck({{1, lastOnTheBoard}});
        // Whatever those asked to be repainted is painted before the paints are watched.
        QCoreApplication::sendPostedEvents();
        QVERIFY(std::as_const(w).piles().isEmpty(pileOf(Cell(1, 1))));
        QRegion tablePainted;
        QStringList othersPainted;
        // Paints of the table are gathered as one region, while other widgets of this window are
        // noted by name. Widgets outside the window are left out, as their paints say nothing
        // about the game.
        EventWatch watch(QEvent::Paint, [&](QObject* o, QEvent* e) {
            if (o == w.tableWidget())
                tablePainted += static_cast<QPaintEvent*>(e)->region();
            else if (auto* widget = qobject_cast<QWidget*>(o); widget && w.isAncestorOf(widget))
                othersPainted << widget->objectName();
        });
        QTest::mouseClick(newGame, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Repaints are posted, so they are sent on each round until the table has been
                // painted.
                QCoreApplication::sendPostedEvents();
                return !tablePainted.isEmpty();
            },
            DealWaitMs));
        for (int row = 1; row <= PokerSolitaire::Lines; ++row) {
            for (int column = 1; column <= PokerSolitaire::Lines; ++column) {
                // The whole card must be covered; a repaint that left out an edge could leave a
                // strip of the old card standing.
                const QRect cell = cardRect(cellPlace(Cell(column, row)));
                QVERIFY2(tablePainted.contains(cell),
                         qPrintable(QString("cell %1,%2 not repainted").arg(column).arg(row)));
            }
        }
        QVERIFY(tablePainted.contains(cardRect(CardToPlayPlace)));
        // The labels lie on the table, so even a repaint of the table under one of them counts as
        // too much.
        for (const QLabel* l : w.tableWidget()->findChildren<QLabel*>())
            QVERIFY2(!tablePainted.intersects(l->geometry()), qPrintable(l->objectName()));
        othersPainted.removeAll(QStringLiteral("Command1"));  // pressed and let go
        // The clicked button is taken off the list because pressing it changes its look. No other
        // widget may have been painted.
        QCOMPARE(othersPainted, QStringList());
    }

    // Random games played mostly where the rules allow, with refused moves among them; every
    // game is played to its end.
    void guidedPlay_data() { testing::addSeedRows({11u, 4242u, 90210u}); }

    void guidedPlay()
    {
        QFETCH(quint64, seed);
        // The seed fixes every choice below, so a failing row can be played again move for move.
        // check() is handed over and run at each guide.check().
        testing::Guided<PokerSolitaire> guide(seed, check);
        PokerSolitaire& w = guide.window;
        int finished = 0;
        int wins = 0;
        for (guide.step = 0; finished < GuidedGames && guide.ok() && guide.step < GuidedStepLimit;
             ++guide.step) {
            // Anywhere but on the command buttons, which would quit or deal.
            QPoint anywhere(guide.pick(-10, 644), guide.pick(-10, 492));
            // childAt takes a point in the window, while the points chosen are on the table, hence
            // mapTo. A new point is drawn until it is not on a button.
            while (qobject_cast<QPushButton*>(w.childAt(w.tableWidget()->mapTo(&w, anywhere))))
                anywhere = QPoint(guide.pick(-10, 644), guide.pick(-10, 492));
            // The offsets cover the cell's press area exactly: around x = 86 in column 1 they
            // reach from 50 to 121, around y = 48 in row 1 from 1 to 94.
            const QPoint onBoard = cellPoint(Cell(guide.pick(1, 5), guide.pick(1, 5))) +
                                   QPoint(guide.pick(-36, 35), guide.pick(-47, 46));
            // Three of four moves aim at the board, so games get on, while the rest try the
            // margins, the labels and points up to 10 pixels outside.
            const QPoint at = guide.pick(0, 3) ? onBoard : anywhere;
            if (guide.pick(0, 1)) {
                click(w, at);
            } else {
                // Takes hold anywhere on the card to play, so the offset between pointer and card
                // differs from drag to drag.
                drag(w, CardToPlayPlace + QPoint(guide.pick(0, 70), guide.pick(0, 95)), at);
            }
            guide.check(QStringLiteral("play"));
            // A win is seen by the answered dialogs, since the New Game chosen there has already
            // dealt and the index no longer tells that a board was full.
            if (guide.answerer.answered() > wins) {
                // Won, and the winner's New Game dealt again.
                finished += guide.answerer.answered() - wins;
                wins = guide.answerer.answered();
                if (w.dealIndex() != 1) guide.fail(QStringLiteral("no new deal after a win"));
            } else if (w.dealIndex() > PokerSolitaire::BoardCards) {
                // The board filled up without a dialog. The score must then be below the winning
                // one, and the next game has to be started here, because no dialog does it.
                ++finished;
                if (w.score() >= PokerSolitaire::WinningScore)
                    guide.fail(QStringLiteral("a win not told"));
                w.newGameCommand();
            }
        }
        QVERIFY2(guide.ok(), qPrintable(guide.failure()));
        // Fails when the loop ended at the step limit and not because enough games were finished.
        QCOMPARE(finished, GuidedGames);
    }

    void storm_data() { testing::addStormRows({3u, 17u, 2024u, 40961u, 777777u}); }

    void storm()
    {
        QFETCH(quint64, seed);
        // The shared storm gets the same check(), so its moves are held to the same rules as the
        // guided games.
        testing::verifyStorm<PokerSolitaire>(seed, check);
    }
};

// Creates the QApplication before the tests run; tableWords_data already needs it for the palette.
QTEST_MAIN(TestPoker)
#include "tst_poker.moc"
