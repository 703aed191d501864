// Keyboard play and what the table tells assistive technology: the cursor's moves over a table
// of piles, a lift and a drop by key judged as the mouse's, and every game's table read as a
// screen reader reads it.
#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <memory>
#include <random>

#include "cardgame.h"
#include "changeback.h"
#include "games.h"
#include "harness.h"
#include "help.h"
#include "keyboardcursor.h"
#include "shared.h"
#include "tableaccessible.h"
#include "testgame.h"
#include "testsupport.h"

using frame::CursorMove;
using frame::TableCard;
using frame::TablePile;
using frame::TablePiles;
using testing::key;

namespace {

constexpr int W = cardlib::CardWidth, H = cardlib::CardHeight;

TableCard cardAt(int card, QPoint at, int stack, bool faceUp = true)
{
    TableCard c;
    c.card = card;
    c.faceUp = faceUp;
    c.free = faceUp;
    c.rect = QRect(at, QSize(W, H));
    c.stack = stack;
    return c;
}

TablePile pileAt(const char* name, QPoint at, std::vector<TableCard> cards = {})
{
    TablePile p;
    p.name = QString::fromLatin1(name);
    p.place = QRect(at, QSize(W, H));
    p.point = p.place.center();
    p.cards = std::move(cards);
    return p;
}

// A table like Klondike's: stock, waste and a foundation above; below, a fanned column of a
// face-down card and two face-up ones, an empty column and a column of one card; and a pile
// kept out of play at the stock's place.
TablePiles sampleTable()
{
    TablePiles piles;
    piles.push_back(pileAt("Stock", {10, 10}));
    piles.back().stock = true;
    piles.push_back(pileAt("Waste", {95, 10}, {cardAt(1, {95, 10}, 1)}));
    piles.push_back(pileAt("Foundation", {250, 10}));
    piles.push_back(
        pileAt("Column 1", {10, 120},
               {cardAt(2, {10, 120}, 2, false), cardAt(3, {10, 136}, 3), cardAt(4, {10, 152}, 4)}));
    piles.push_back(pileAt("Column 2", {95, 120}));
    piles.push_back(pileAt("Column 3", {180, 120}, {cardAt(5, {180, 120}, 5)}));
    piles.push_back(pileAt("Out of play", {10, 10}));
    piles.back().visited = false;
    return piles;
}

// A place of sampleTable by a short name: a card's number, or S, F, E (the empty column).
QString placeName(const frame::CursorPlace& place)
{
    if (place.card != 0) return QString::number(place.card);
    switch (place.pile) {
        case 0: return QStringLiteral("S");
        case 2: return QStringLiteral("F");
        case 4: return QStringLiteral("E");
        default: return QStringLiteral("pile %1").arg(place.pile);
    }
}

bool standOn(frame::KeyboardCursor& cursor, const QString& name)
{
    for (int i = 0; i < int(cursor.places().size()); ++i) {
        if (placeName(cursor.places()[i]) == name) {
            if (name.at(0).isDigit()) return cursor.moveToCard(name.toInt());
            return cursor.moveToPile(cursor.places()[i].pile);
        }
    }
    return false;
}

// A card's name written out from its value and suit.
QString spoken(int card)
{
    static const char* const values[] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                         "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
    static const QString suits[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(values[cardlib::GetCardValue(card) - 1]),
             suits[cardlib::GetCardSuit(card) - 1]);
}

// Every game's window name, as its rows name it.
QList<QByteArray> gameWindows()
{
    QList<QByteArray> windows;
    for (const games::Game& game : games::collection())
        windows << QByteArray(game.window.window.data(), qsizetype(game.window.window.size()));
    return windows;
}

std::unique_ptr<games::CardGame> dealtGame(const char* window, std::uint64_t seed)
{
    testing::arrangeShuffledDecks(seed);
    auto* game = dynamic_cast<games::CardGame*>(games::createGameWindow(window));
    if (!game) return nullptr;
    game->show();
    game->newGameCommand();
    return std::unique_ptr<games::CardGame>(game);
}

// Lifts by keys the first place of the table that lifts; false when none does.
bool liftFirst(frame::GameWindow& window)
{
    key(window, Qt::Key_Home);
    if (!window.input().isCursorShown()) key(window, Qt::Key_Home);
    const int places = int(window.input().keyboardCursor().places().size());
    for (int i = 0; i < places; ++i) {
        const frame::CursorPlace* at = window.input().keyboardCursor().current();
        const QList<int> before = testing::model(*dynamic_cast<games::CardGame*>(&window));
        if (at && at->card != 0 && window.input().piles()[at->pile].cards.back().card == at->card &&
            !window.input().piles()[at->pile].stock) {
            key(window, Qt::Key_Space);
            if (window.input().isKeyLift()) return true;
            if (testing::model(*dynamic_cast<games::CardGame*>(&window)) != before) return false;
        }
        key(window, Qt::Key_Tab);
    }
    return false;
}

void settle(frame::GameWindow& window) { QTRY_VERIFY(window.table()->flights().empty()); }

// The keys the help lists for moving the cursor, as the keyboard sends them, each with the move
// it makes; keypad keys come with the keypad's modifier.
struct MoveKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    CursorMove move;
};
const MoveKey MoveKeys[] = {
    {"Left", Qt::Key_Left, Qt::NoModifier, CursorMove::Left},
    {"Right", Qt::Key_Right, Qt::NoModifier, CursorMove::Right},
    {"Up", Qt::Key_Up, Qt::NoModifier, CursorMove::Up},
    {"Down", Qt::Key_Down, Qt::NoModifier, CursorMove::Down},
    {"Home", Qt::Key_Home, Qt::NoModifier, CursorMove::First},
    {"End", Qt::Key_End, Qt::NoModifier, CursorMove::Last},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, CursorMove::Next},
    {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, CursorMove::Previous},
    {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, CursorMove::Previous},
    {"keypad Left", Qt::Key_Left, Qt::KeypadModifier, CursorMove::Left},
    {"keypad Right", Qt::Key_Right, Qt::KeypadModifier, CursorMove::Right},
    {"keypad Up", Qt::Key_Up, Qt::KeypadModifier, CursorMove::Up},
    {"keypad Down", Qt::Key_Down, Qt::KeypadModifier, CursorMove::Down},
    {"keypad Home", Qt::Key_Home, Qt::KeypadModifier, CursorMove::First},
    {"keypad End", Qt::Key_End, Qt::KeypadModifier, CursorMove::Last},
};
constexpr CursorMove AllMoves[] = {CursorMove::Left, CursorMove::Right,   CursorMove::Up,
                                   CursorMove::Down, CursorMove::First,   CursorMove::Last,
                                   CursorMove::Next, CursorMove::Previous};

// Every key the help lists for playing: the moves, and what acts at the cursor.
struct PlayKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
};
const PlayKey PlayKeys[] = {
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"H", Qt::Key_H, Qt::NoModifier},
    {"keypad Down", Qt::Key_Down, Qt::KeypadModifier},
};

// Puts the cursor, already shown, on the place of this index by Tab.
bool standAt(frame::GameWindow& window, int index)
{
    const int places = int(window.input().keyboardCursor().places().size());
    for (int n = 0; n <= places && window.input().keyboardCursor().currentIndex() != index; ++n)
        key(window, Qt::Key_Tab);
    return window.input().keyboardCursor().currentIndex() == index;
}

QWidget* ringOf(frame::GameWindow& window)
{
    return window.tableWidget()->findChild<QWidget*>(QStringLiteral("cursor"));
}

// The ring as it should be drawn: a dark outer line, a bright band of two, a dark inner line.
constexpr QRgb RingDark = qRgb(0, 0, 0), RingBright = qRgb(255, 255, 0);
constexpr QRgb RingLines[] = {RingDark, RingBright, RingBright, RingDark};

// Compares the drawn ring with what it should be: each of its four sides, every pixel of each
// line, except where `above` lies over it, which must show what lies there without the ring.
// Returns what is wrong, or an empty text.
QString ringDrawn(const QImage& shown, const QImage& withoutRing, const QRect& ring,
                  const QRegion& above = {})
{
    struct Side {
        const char* name;
        QPoint start, along, inward;
        int length;
    };
    const Side sides[] = {
        {"top", ring.topLeft(), {1, 0}, {0, 1}, ring.width()},
        {"bottom", ring.bottomLeft(), {1, 0}, {0, -1}, ring.width()},
        {"left", ring.topLeft(), {0, 1}, {1, 0}, ring.height()},
        {"right", ring.topRight(), {0, 1}, {-1, 0}, ring.height()},
    };
    for (const Side& side : sides) {
        for (int line = 0; line < 4; ++line) {
            // A line runs between the lines across it that lie further out.
            for (int i = line; i < side.length - line; ++i) {
                const QPoint p = side.start + side.along * i + side.inward * line;
                const QRgb want = above.contains(p) ? withoutRing.pixel(p) : RingLines[line];
                if (shown.pixel(p) != want)
                    return QStringLiteral("%1 side, line %2, at %3,%4: %5 where %6 belongs")
                        .arg(QLatin1String(side.name))
                        .arg(line)
                        .arg(p.x())
                        .arg(p.y())
                        .arg(QColor(shown.pixel(p)).name(), QColor(want).name());
            }
        }
    }
    return {};
}

QImage grabTable(frame::GameWindow& window)
{
    return window.tableWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The table's pixels with the ring hidden for a moment: what lies under it.
QImage grabWithoutRing(frame::GameWindow& window)
{
    QWidget* ring = ringOf(window);
    ring->hide();
    const QImage image = grabTable(window);
    ring->show();
    return image;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::prepareGameTests(1); }
    void cleanup() { testing::finishGameTest(); }

    // Tab's reading order: rows from the top, left to right; a fanned pile's face-up cards bottom
    // first; no face-down card inside a pile, nothing of a pile out of play.
    void readingOrder()
    {
        frame::KeyboardCursor cursor;
        cursor.update(sampleTable());
        QStringList order;
        for (const frame::CursorPlace& place : cursor.places()) order << placeName(place);
        QCOMPARE(order.join(' '), QString("S 1 F 3 4 E 5"));
        // A card under others is stood on at the strip that shows.
        QCOMPARE(cursor.places()[3].point, QRect(10, 136, W, 16).center());
        QCOMPARE(cursor.places()[4].point, QRect(10, 152, W, H).center());
    }

    void moves_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("move");
        QTest::addColumn<QString>("to");
        const auto row = [](const char* name, const char* from, CursorMove move, const char* to) {
            QTest::newRow(name) << QString(from) << int(move) << QString(to);
        };
        row("Tab", "F", CursorMove::Next, "3");
        row("Tab wraps", "5", CursorMove::Next, "S");
        row("Shift+Tab", "3", CursorMove::Previous, "F");
        row("Shift+Tab wraps", "S", CursorMove::Previous, "5");
        row("Home", "4", CursorMove::First, "S");
        row("End", "1", CursorMove::Last, "5");
        row("right along the top", "S", CursorMove::Right, "1");
        row("right to an empty place", "1", CursorMove::Right, "F");
        row("left", "F", CursorMove::Left, "1");
        row("left at the edge stays", "S", CursorMove::Left, "S");
        row("down from the stock into the column", "S", CursorMove::Down, "3");
        row("down inside the fanned column", "3", CursorMove::Down, "4");
        row("up inside the fanned column", "4", CursorMove::Up, "3");
        row("up out of the column", "3", CursorMove::Up, "S");
        row("right from a card under another", "3", CursorMove::Right, "E");
        row("right from the top card", "4", CursorMove::Right, "E");
        row("right past an empty column", "E", CursorMove::Right, "5");
        row("up from an empty column", "E", CursorMove::Up, "1");
        row("down at the bottom stays", "5", CursorMove::Down, "5");
    }

    void moves()
    {
        QFETCH(QString, from);
        QFETCH(int, move);
        QFETCH(QString, to);
        frame::KeyboardCursor cursor;
        cursor.update(sampleTable());
        QVERIFY(standOn(cursor, from));
        cursor.move(CursorMove(move));
        QVERIFY(cursor.current());
        QCOMPARE(placeName(*cursor.current()), to);
    }

    // After the table changes, the cursor keeps its card, else its pile's top, else the place
    // nearest to where it stood.
    void cursorFollowsTheTable_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("to");
        QTest::newRow("its card moved to another pile") << "4" << 0 << "4";
        QTest::newRow("its card gone: the pile's top") << "4" << 1 << "3";
        QTest::newRow("its pile emptied: the place") << "5" << 2 << "pile 5";
        QTest::newRow("its pile gone: the nearest place") << "5" << 3 << "E";
    }

    void cursorFollowsTheTable()
    {
        QFETCH(QString, from);
        QFETCH(int, change);
        QFETCH(QString, to);
        frame::KeyboardCursor cursor;
        TablePiles piles = sampleTable();
        cursor.update(piles);
        QVERIFY(standOn(cursor, from));
        switch (change) {
            case 0: {  // card 4 goes onto the waste
                TableCard moved = piles[3].cards.back();
                piles[3].cards.pop_back();
                moved.rect.moveTopLeft({95, 10});
                piles[1].cards.push_back(moved);
                break;
            }
            case 1: piles[3].cards.pop_back(); break;
            case 2: piles[5].cards.clear(); break;
            case 3: piles[5].visited = false; break;
        }
        cursor.update(piles);
        QVERIFY(cursor.current());
        QCOMPARE(placeName(*cursor.current()), to);
    }

    // The ring shows after the first key, on the place the cursor stands on, and a mouse press
    // hides it.
    void ringShowsAfterAKeyAndHidesOnAPress()
    {
        testing::Dealt<testing::TestGame> game;
        testing::TestGame& w = game.window;
        auto* ring = w.tableWidget()->findChild<QWidget*>(QStringLiteral("cursor"));
        QVERIFY(ring);
        QVERIFY(!ring->isVisible());
        QVERIFY(!w.input().isCursorShown());
        key(w, Qt::Key_Right);
        QVERIFY(w.input().isCursorShown());
        QVERIFY(ring->isVisible());
        const QRect place = w.input().keyboardCursor().current()->rect;
        QVERIFY(ring->geometry().contains(place));
        QVERIFY(!ring->geometry().adjusted(8, 8, -8, -8).contains(place));
        // The first key only showed the cursor; the next one moves it.
        key(w, Qt::Key_Right);
        QCOMPARE(ring->geometry().center().x() - place.center().x(), 80);
        testing::press(w, QPoint(400, 20), Qt::RightButton);
        testing::release(w, QPoint(400, 20), Qt::RightButton);
        QVERIFY(!ring->isVisible());
        QVERIFY(!w.input().isCursorShown());
    }

    // A drag by keys from every pile to every other does what the mouse's drag does.
    void keyDragDoesWhatTheMouseDoes_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (int from = 1; from <= testing::TestGame::Piles; ++from)
            for (int to = 1; to <= testing::TestGame::Piles; ++to)
                QTest::addRow("%d to %d", from, to) << from << to;
    }

    void keyDragDoesWhatTheMouseDoes()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        // Piles 1 to 5 end in 2, 3, ... so that some drops are accepted: a Two's pile top on a
        // Three.
        testing::Layout layout{{1, testing::cardOf(3, testing::Clubs)},
                               {3, testing::cardOf(2, testing::Hearts)},
                               {6, testing::cardOf(4, testing::Spades)},
                               {10, testing::cardOf(3, testing::Spades)},
                               {15, testing::cardOf(5, testing::Hearts)}};
        // Emptying pile 1 wins: the winner dialog is answered with a New Game.
        testing::DialogAnswerer answerer(1);
        QList<int> byMouse, byKeys;
        {
            testing::Dealt<testing::TestGame> game(layout);
            const games::Piles& piles = std::as_const(game.window).piles();
            testing::drag(game.window, testing::on(piles.top(from)), testing::on(piles.top(to)));
            settle(game.window);
            byMouse = testing::model(game.window) + testing::records();
        }
        {
            testing::Dealt<testing::TestGame> game(layout);
            const games::Piles& piles = std::as_const(game.window).piles();
            testing::ByKeys keys;
            testing::drag(game.window, testing::on(piles.top(from)), testing::on(piles.top(to)));
            QVERIFY(!game.window.input().isKeyLift());
            settle(game.window);
            byKeys = testing::model(game.window) + testing::records();
        }
        QCOMPARE(byKeys, byMouse);
    }

    // Escape, New Game and Card Backs put a key lift back; keys wait while the mouse drags.
    void keyLiftPutBack_data()
    {
        QTest::addColumn<QString>("by");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("New Game") << "New Game";
        QTest::newRow("Card Backs") << "Card Backs";
        QTest::newRow("a mouse press") << "press";
    }

    void keyLiftPutBack()
    {
        QFETCH(QString, by);
        testing::Dealt<testing::TestGame> game;
        testing::TestGame& w = game.window;
        const QList<int> before = testing::model(w) + testing::records();
        QVERIFY(testing::cursorTo(w, testing::on(std::as_const(w).piles().top(3))));
        key(w, Qt::Key_Space);
        QVERIFY(w.input().isKeyLift());
        QCOMPARE(int(w.input().draggedCards().size()), 1);
        key(w, Qt::Key_Right);
        if (by == "Escape") {
            key(w, Qt::Key_Escape);
        } else if (by == "New Game") {
            w.newGameCommand();
        } else if (by == "Card Backs") {
            testing::answerWhenShown<frame::ChangeBack>([](frame::ChangeBack* d) { d->reject(); });
            w.cardBacksCommand();
        } else {
            testing::press(w, QPoint(400, 20), Qt::MiddleButton);
            testing::release(w, QPoint(400, 20), Qt::MiddleButton);
        }
        QVERIFY(!w.input().isKeyLift());
        QVERIFY(w.input().draggedCards().empty());
        settle(w);
        // A new deal of the same arranged deck lies as before.
        QCOMPARE(testing::model(w) + testing::records(), before);
        QCOMPARE(w.check(), QString());
    }

    // Lifted cards lie raised at the cursor's place and follow it, not the pointer.
    void keyLiftLiesAtTheCursor()
    {
        testing::Dealt<testing::TestGame> game;
        testing::TestGame& w = game.window;
        const int card = std::as_const(w).piles().top(3);
        const QPoint home = testing::placeOf(card);
        QVERIFY(testing::cursorTo(w, testing::on(card)));
        key(w, Qt::Key_Space);
        QVERIFY(w.input().isKeyLift());
        QCOMPARE(w.table()->shownPosition(card, 0).toPoint(), home + QPoint(14, 20));
        key(w, Qt::Key_Right);
        const QPoint target = w.input().keyboardCursor().current()->rect.topLeft();
        QVERIFY(target != home);
        QCOMPARE(w.table()->shownPosition(card, 0).toPoint(), target + QPoint(14, 20));
        testing::sendMouse(w.tableWidget(), QEvent::MouseMove, QPoint(500, 400), Qt::NoButton,
                           Qt::NoButton);
        QCOMPARE(w.table()->shownPosition(card, 0).toPoint(), target + QPoint(14, 20));
        QVERIFY(w.input().isKeyLift());
    }

    void keysWaitWhileTheMouseDrags()
    {
        testing::Dealt<testing::TestGame> game;
        testing::TestGame& w = game.window;
        const int card = std::as_const(w).piles().top(2);
        testing::press(w, testing::on(card));
        QCOMPARE(int(w.input().draggedCards().size()), 1);
        const QList<int> before = testing::model(w);
        for (int k : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Escape, Qt::Key_H, Qt::Key_Space})
            key(w, k);
        QVERIFY(!w.input().isCursorShown());
        QVERIFY(!w.input().isKeyLift());
        QCOMPARE(w.input().draggedCards(), std::vector<std::int32_t>{card});
        QCOMPARE(testing::model(w), before);
        testing::moveTo(w, QPoint(420, 300));
        testing::release(w, QPoint(420, 300));
        settle(w);
        QCOMPARE(testing::model(w), before);
    }

    // Each key the help lists makes its own move, wherever the cursor stands in every game, as
    // the keyboard sends it (the keypad's too); each move differs from every other somewhere.
    void keysMoveTheCursor_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(MoveKeys)); ++i) QTest::newRow(MoveKeys[i].name) << i;
    }

    void keysMoveTheCursor()
    {
        QFETCH(int, row);
        const MoveKey& pressed = MoveKeys[row];
        int told = 0;
        for (const QByteArray& window : gameWindows()) {
            auto game = dealtGame(window.constData(), 5);
            QVERIFY(game);
            key(*game, Qt::Key_Home);
            QVERIFY(game->input().isCursorShown());
            const int places = int(game->input().keyboardCursor().places().size());
            for (int i = 0; i < places; ++i) {
                QVERIFY(standAt(*game, i));
                frame::KeyboardCursor expected = game->input().keyboardCursor();
                expected.move(pressed.move);
                bool alone = true;
                for (CursorMove other : AllMoves) {
                    frame::KeyboardCursor elsewhere = game->input().keyboardCursor();
                    elsewhere.move(other);
                    if (other != pressed.move &&
                        elsewhere.currentIndex() == expected.currentIndex())
                        alone = false;
                }
                told += alone;
                key(*game, pressed.key, pressed.modifiers);
                QVERIFY2(game->input().keyboardCursor().currentIndex() == expected.currentIndex(),
                         qPrintable(QStringLiteral("%1 from place %2 of %3")
                                        .arg(QLatin1String(pressed.name))
                                        .arg(i)
                                        .arg(QLatin1String(window))));
            }
        }
        QVERIFY2(told > 0, "the key's move is never told apart from the others");
    }

    // The very first key only shows the cursor, on the first place a player can act on, in every
    // game: it neither moves, lifts, turns nor plays anything.
    void firstKeyOnlyShowsTheCursor_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("row");
        for (const QByteArray& w : gameWindows())
            for (int i = 0; i < int(std::size(PlayKeys)); ++i)
                QTest::addRow("%s, %s", w.constData(), PlayKeys[i].name) << QString(w) << i;
    }

    void firstKeyOnlyShowsTheCursor()
    {
        QFETCH(QString, window);
        QFETCH(int, row);
        auto game = dealtGame(qPrintable(window), 7);
        QVERIFY(game);
        settle(*game);
        const QList<int> before = testing::model(*game) + testing::records();
        QVERIFY(!ringOf(*game)->isVisible());
        key(*game, PlayKeys[row].key, PlayKeys[row].modifiers);
        QVERIFY(game->input().isCursorShown());
        QVERIFY(ringOf(*game)->isVisible());
        QVERIFY(!game->input().isKeyLift());
        QVERIFY(game->table()->flights().empty());
        QCOMPARE(testing::model(*game) + testing::records(), before);
        QCOMPARE(game->input().keyboardCursor().currentIndex(),
                 game->input().keyboardCursor().firstPlace());
    }

    // The first cursor stands on the first place in reading order that a player can act on: a
    // free card, an empty place or the stock; in Golf and Beleaguered Castle, the first column's
    // or row's top card.
    void firstCursorOnAPlayableCard_data() { everyGame_data(); }
    void firstCursorOnAPlayableCard()
    {
        QFETCH(QString, window);
        auto game = dealtGame(qPrintable(window), 9);
        QVERIFY(game);
        key(*game, Qt::Key_Right);
        const frame::KeyboardCursor& cursor = game->input().keyboardCursor();
        const TablePiles piles = game->input().readPiles();
        const auto playable = [&](const frame::CursorPlace& place) {
            const TablePile& pile = piles[place.pile];
            if (place.card == 0 || pile.stock) return true;
            for (const TableCard& c : pile.cards)
                if (c.card == place.card) return c.free;
            return false;
        };
        QVERIFY(cursor.current());
        QVERIFY(playable(*cursor.current()));
        for (int i = 0; i < cursor.currentIndex(); ++i) QVERIFY(!playable(cursor.places()[i]));
        if (window == "Golf" || window == "castle") {
            const TablePile& pile = piles[cursor.current()->pile];
            QVERIFY(!pile.cards.empty());
            QCOMPARE(cursor.current()->card, pile.cards.back().card);
        }
        // Home comes back to it.
        key(*game, Qt::Key_Tab);
        key(*game, Qt::Key_Home);
        QCOMPARE(cursor.currentIndex(), cursor.firstPlace());
        QVERIFY(playable(*cursor.current()));
    }

    // Space, Enter and the keypad's Enter each lift and drop, as the keyboard sends them.
    void keysLiftAndDrop_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void keysLiftAndDrop()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        testing::Layout layout{{1, testing::cardOf(3, testing::Clubs)},
                               {3, testing::cardOf(2, testing::Hearts)}};
        testing::Dealt<testing::TestGame> game(layout);
        testing::TestGame& w = game.window;
        QVERIFY(testing::cursorTo(w, testing::on(testing::cardOf(2, testing::Hearts))));
        testing::key(w, key, mods);
        QVERIFY(w.input().isKeyLift());
        QCOMPARE(frame::lastAnnouncement(w.tableWidget()), QString("Two of Hearts lifted"));
        QVERIFY(testing::cursorTo(w, testing::on(testing::cardOf(3, testing::Clubs))));
        testing::key(w, key, mods);
        QVERIFY(!w.input().isKeyLift());
        QCOMPARE(std::as_const(w).piles().top(1), testing::cardOf(2, testing::Hearts));
        QCOMPARE(w.check(), QString());
    }

    // While a mouse button is held on the table, no key plays: not even the first one shows the
    // cursor. Once it is let go, keys play again.
    void keysWaitWhileAButtonIsHeld_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("row");
        const std::pair<const char*, Qt::MouseButton> buttons[] = {
            {"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
        for (const auto& [name, button] : buttons)
            for (int i = 0; i < int(std::size(PlayKeys)); ++i)
                QTest::addRow("%s held, %s", name, PlayKeys[i].name) << int(button) << i;
    }

    void keysWaitWhileAButtonIsHeld()
    {
        QFETCH(int, button);
        QFETCH(int, row);
        testing::Dealt<testing::TestGame> game;
        testing::TestGame& w = game.window;
        // Shown first, so that a key that slipped through would act.
        key(w, Qt::Key_Home);
        testing::press(w, QPoint(400, 20), Qt::RightButton);
        testing::release(w, QPoint(400, 20), Qt::RightButton);
        QVERIFY(!w.input().isCursorShown());
        const QPoint at = testing::on(std::as_const(w).piles().top(2));
        const QList<int> before = testing::model(w);
        testing::press(w, at, Qt::MouseButton(button));
        for (int n = 0; n < 2; ++n) key(w, PlayKeys[row].key, PlayKeys[row].modifiers);
        QVERIFY(!w.input().isCursorShown());
        QVERIFY(!w.input().isKeyLift());
        QVERIFY(!ringOf(w)->isVisible());
        testing::release(w, at, Qt::MouseButton(button));
        settle(w);
        QCOMPARE(testing::model(w), before);
        key(w, Qt::Key_Right);
        QVERIFY(w.input().isCursorShown());
    }

    // After the card back chooser, opened and closed by keys, the next arrow moves the cursor.
    void arrowAfterTheCardBackChooser_data() { everyGame_data(); }
    void arrowAfterTheCardBackChooser()
    {
        QFETCH(QString, window);
        auto game = dealtGame(qPrintable(window), 4);
        QVERIFY(game);
        key(*game, Qt::Key_End);
        key(*game, Qt::Key_End);
        bool opened = false;
        const bool hasChooser = window != "castle";
        if (hasChooser) {
            testing::answerWhenShown<frame::ChangeBack>([&](frame::ChangeBack* d) {
                opened = true;
                QTest::keyClick(d->windowHandle(), Qt::Key_Right);
                QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
            });
        }
        // Poker's Card Backs button answers Alt+B, and is clicked a moment later; the menus answer
        // Ctrl+B.
        key(*game, Qt::Key_B, window == "Poker" ? Qt::AltModifier : Qt::ControlModifier);
        QTRY_COMPARE(opened, hasChooser);
        QVERIFY(!QApplication::activeModalWidget() ||
                QApplication::activeModalWidget() == game.get());
        frame::KeyboardCursor expected = game->input().keyboardCursor();
        expected.move(CursorMove::Left);
        QVERIFY(expected.currentIndex() != game->input().keyboardCursor().currentIndex());
        key(*game, Qt::Key_Left);
        QCOMPARE(game->input().keyboardCursor().currentIndex(), expected.currentIndex());
        QVERIFY(ringOf(*game)->isVisible());
    }

    // At every place of every game the ring lies whole inside the table and is drawn whole: its
    // colours on every pixel of each of its four sides, over the suit pictures and marks.
    void ringDrawnWholeAtEveryPlace_data() { everyGame_data(); }
    void ringDrawnWholeAtEveryPlace()
    {
        QFETCH(QString, window);
        auto game = dealtGame(qPrintable(window), 6);
        QVERIFY(game);
        settle(*game);
        key(*game, Qt::Key_Home);
        QWidget* ring = ringOf(*game);
        const QRect table = game->tableWidget()->rect();
        const int places = int(game->input().keyboardCursor().places().size());
        QVERIFY(places > 0);
        for (int i = 0; i < places; ++i) {
            QVERIFY(standAt(*game, i));
            const QRect place = game->input().keyboardCursor().current()->rect;
            QVERIFY(ring->isVisible());
            const QRect g = ring->geometry();
            QVERIFY2(table.contains(g), qPrintable(QStringLiteral("place %1").arg(i)));
            // Around the place, as close as the table's edges let it.
            QCOMPARE(g, place.adjusted(-4, -4, 4, 4).intersected(table));
            const QString wrong = ringDrawn(grabTable(*game), grabWithoutRing(*game), g);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("place %1: ").arg(i) + wrong));
        }
    }

    // Cards lifted by a key lie raised inside the table at every place the cursor goes, and above
    // the ring: where they lie over it, they show and the ring does not.
    void keyLiftInsideTheTableAndOverTheRing_data() { everyGame_data(); }
    void keyLiftInsideTheTableAndOverTheRing()
    {
        QFETCH(QString, window);
        std::unique_ptr<games::CardGame> game;
        for (std::uint64_t seed = 1; seed < 40 && !game; ++seed) {
            game = dealtGame(qPrintable(window), seed);
            if (!liftFirst(*game)) game.reset();
        }
        QVERIFY2(game, "no deal with a card to lift");
        const QRect table = game->tableWidget()->rect();
        const std::vector<std::int32_t> lifted = game->input().draggedCards();
        const int places = int(game->input().keyboardCursor().places().size());
        int covered = 0;
        for (int i = 0; i < places; ++i) {
            QVERIFY(standAt(*game, i));
            QVERIFY(game->input().isKeyLift());
            QRegion above;
            for (const std::int32_t card : lifted) {
                const QRect shown(game->table()->shownPosition(card, 0).toPoint(), QSize(W, H));
                QVERIFY2(table.contains(shown), qPrintable(QStringLiteral("place %1").arg(i)));
                above += shown;
            }
            const QRect g = ringOf(*game)->geometry();
            if (above.intersects(g)) ++covered;
            const QString wrong = ringDrawn(grabTable(*game), grabWithoutRing(*game), g, above);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("place %1: ").arg(i) + wrong));
        }
        QVERIFY(covered > 0);
        key(*game, Qt::Key_Escape);
        settle(*game);
    }

    // Pyramid: a position emptied by a pair is no place of the cursor's any more.
    void emptiedPyramidPositionsAreNoStops()
    {
        std::unique_ptr<games::CardGame> game = dealtGame("Pyramid", 3);
        QVERIFY(game);
        const games::Piles& piles = std::as_const(*game).piles();
        key(*game, Qt::Key_Home);
        // Plays by keys alone, seeded: every key the help lists but Escape's put-back.
        std::mt19937 random(17);
        const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
                            Qt::Key_Tab,  Qt::Key_Space, Qt::Key_Space, Qt::Key_H};
        int emptied = 0;
        for (int step = 0; step < 1500 && game->isVisible(); ++step) {
            key(*game, keys[random() % std::size(keys)]);
            if (!game->isVisible()) break;
            int empty = 0;
            for (int p = 0; p < piles.size(); ++p)
                empty += piles.role(p) == games::Role::Cell && piles.isEmpty(p);
            emptied = std::max(emptied, empty);
            for (const frame::CursorPlace& place : game->input().keyboardCursor().places()) {
                QVERIFY2(!(place.card == 0 && piles.role(place.pile) == games::Role::Cell),
                         qPrintable(QStringLiteral("step %1: a stop on emptied position %2")
                                        .arg(step)
                                        .arg(place.pile)));
            }
        }
        QVERIFY2(emptied > 0, "no position was emptied");
    }

    // The menu keys the help lists, pressed in every game as the keyboard sends them: New Game
    // deals afresh and puts back what a key lifted, F1 and Help open the help at the game's topic
    // (or at the contents where it has none), Exit closes the window. Poker's buttons answer
    // their Alt keys.
    void menuKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        for (const QByteArray& w : gameWindows())
            for (const char* command : {"New Game", "F1", "Help", "Exit"})
                if (w != "Poker" || command != QLatin1String("Help"))  // Poker has no Help
                    QTest::addRow("%s, %s", w.constData(), command)
                        << QString(w) << QString(command);
    }

    void menuKeys()
    {
        QFETCH(QString, window);
        QFETCH(QString, command);
        const bool poker = window == "Poker";
        // As start-up makes them known.
        app::setHelpFile(app::appFile("VRK.HLP"));
        app::installHelpKey();
        QStringList started;
        app::setProgramStarter([&](const QString& program, const QStringList& arguments) {
            started << program << arguments;
            return true;
        });
        auto game = dealtGame(qPrintable(window), 8);
        QVERIFY(game);
        settle(*game);
        const QList<int> before = testing::model(*game) + testing::records();
        if (command == "New Game") {
            liftFirst(*game);
            key(*game, Qt::Key_N, poker ? Qt::AltModifier : Qt::ControlModifier);
            // A button's Alt key clicks it a moment later.
            QTRY_VERIFY(testing::model(*game) + testing::records() != before);
            QVERIFY(!game->input().isKeyLift());
        } else if (command == "F1" || command == "Help") {
            key(*game, command == "F1" ? Qt::Key_F1 : Qt::Key_H,
                command == "F1" ? Qt::NoModifier : Qt::ControlModifier);
            QStringList expected{app::helpViewerPath(), app::appFile("VRK.HLP")};
            if (game->helpTopic() > 0) expected << QString::number(game->helpTopic());
            QCOMPARE(started, expected);
            QCOMPARE(testing::model(*game) + testing::records(), before);
        } else {
            key(*game, poker ? Qt::Key_Q : Qt::Key_X,
                poker ? Qt::AltModifier : Qt::ControlModifier);
            QTRY_VERIFY(!game->isVisible());
        }
        app::setProgramStarter({});
    }

    // Every game's table as assistive technology reads it after a deal: one list per place,
    // named by role and number, holding the model's cards on the table, each named and marked
    // free or not; labels read as they show.
    void everyGame_data()
    {
        QTest::addColumn<QString>("window");
        for (const QByteArray& w : gameWindows()) QTest::newRow(w) << QString(w);
    }

    void accessibleTreeFollowsTheModel_data() { everyGame_data(); }
    void accessibleTreeFollowsTheModel()
    {
        QFETCH(QString, window);
        auto game = dealtGame(qPrintable(window), 11);
        QVERIFY(game);
        const games::Piles& piles = std::as_const(*game).piles();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(game->tableWidget());
        QVERIFY(table);
        QList<QAccessibleInterface*> lists;
        for (int i = 0; i < table->childCount(); ++i)
            if (table->child(i)->role() == QAccessible::List) lists << table->child(i);
        std::map<games::Role, int> ofRole, numbered;
        for (int p = 0; p < piles.size(); ++p) ++ofRole[piles.role(p)];
        const std::map<games::Role, QString> words{
            {games::Role::Stock, "Stock"},      {games::Role::Waste, "Waste"},
            {games::Role::Column, "Column"},    {games::Role::Foundation, "Foundation"},
            {games::Role::Reserve, "Reserve"},  {games::Role::Cell, "Cell"},
            {games::Role::Discards, "Discards"}};
        const QStringList suits{"", "Clubs", "Diamonds", "Hearts", "Spades"};
        // Cells go by row from the top and by column from the left of their row.
        std::map<int, std::vector<int>> cellRows;
        for (int p = 0; p < piles.size(); ++p)
            if (piles.role(p) == games::Role::Cell)
                cellRows[piles.declaration(p).origin.y()].push_back(p);
        std::map<int, QString> cellNames;
        int row = 0;
        for (auto& [top, cells] : cellRows) {
            ++row;
            std::sort(cells.begin(), cells.end(), [&](int a, int b) {
                return piles.declaration(a).origin.x() < piles.declaration(b).origin.x();
            });
            for (int c = 0; c < int(cells.size()); ++c)
                cellNames[cells[c]] = QStringLiteral("Row %1, column %2").arg(row).arg(c + 1);
        }
        std::map<QString, QAccessibleInterface*> byName;
        for (QAccessibleInterface* l : lists) byName[l->text(QAccessible::Name)] = l;
        QCOMPARE(int(byName.size()), int(lists.size()));
        int list = 0;
        for (int p = 0; p < piles.size(); ++p) {
            const games::Role role = piles.role(p);
            const int number = ++numbered[role];
            if (!words.count(role)) continue;
            const games::PileDeclaration& declared = piles.declaration(p);
            QString name = words.at(role);
            if (declared.name)
                name = QString::fromLatin1(declared.name);
            else if (role == games::Role::Cell && ofRole[role] > 1)
                name = cellNames.at(p);
            else if (ofRole[role] > 1)
                name += QStringLiteral(" %1").arg(number);
            if (declared.suit) name += ", " + suits[declared.suit];
            const bool onTable = declared.onTable;
            if (!onTable || role == games::Role::Discards)
                name += piles.count(p) == 0   ? QStringLiteral(", empty")
                        : piles.count(p) == 1 ? QStringLiteral(", 1 card")
                                              : QStringLiteral(", %1 cards").arg(piles.count(p));
            QVERIFY2(byName.count(name), qPrintable("no list named " + name));
            QAccessibleInterface* told = byName[name];
            ++list;
            QCOMPARE(told->parent(), table);
            QCOMPARE(table->child(table->indexOfChild(told)), told);
            QCOMPARE(told->childCount(), onTable ? piles.count(p) : 0);
            for (int i = 0; onTable && i < piles.count(p); ++i) {
                const int card = piles.card(p, i + 1);
                QAccessibleInterface* item = told->child(i);
                QCOMPARE(item->role(), QAccessible::ListItem);
                QCOMPARE(item->text(QAccessible::Name),
                         piles.isFaceUp(card) ? spoken(card) : QString("Face-down card"));
                QCOMPARE(item->state().disabled, !piles.isFree(card));
                QCOMPARE(item->parent(), told);
                QCOMPARE(told->indexOfChild(item), i);
                QCOMPARE(item->rect().topLeft(),
                         game->tableWidget()->mapToGlobal(testing::placeOf(card)));
            }
        }
        QCOMPARE(list, lists.size());
        // The lists come in reading order: each lies below the one before, or beside it to the
        // right in the same row.
        for (int i = 1; i < lists.size(); ++i) {
            const QRect a = lists[i - 1]->rect(), b = lists[i]->rect();
            QVERIFY2(b.top() > a.top() + cardlib::CardHeight / 3 || b.left() > a.left(),
                     qPrintable(lists[i - 1]->text(QAccessible::Name) + " before " +
                                lists[i]->text(QAccessible::Name)));
        }
        for (QLabel* label : game->tableWidget()->findChildren<QLabel*>()) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(read->text(QAccessible::Name), label->text());
        }
    }

    // The cursor is the table's accessible focus: after each move the table's focus child is the
    // card the cursor stands on, or its place, named as a player says it.
    void cursorIsTheAccessibleFocus_data() { everyGame_data(); }
    void cursorIsTheAccessibleFocus()
    {
        QFETCH(QString, window);
        auto game = dealtGame(qPrintable(window), 12);
        QVERIFY(game);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(game->tableWidget());
        QVERIFY(table->focusChild() == nullptr ||
                table->focusChild()->role() != QAccessible::ListItem);
        for (int k : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Right, Qt::Key_End}) {
            key(*game, k);
            const frame::CursorPlace* at = game->input().keyboardCursor().current();
            QVERIFY(at);
            const TablePiles piles = game->input().piles();
            const TablePile& pile = piles[at->pile];
            QString name = pile.name;
            for (const TableCard& c : pile.cards)
                if (c.card == at->card) name = c.faceUp ? spoken(c.card) : "Face-down card";
            QAccessibleInterface* focus = table->focusChild();
            QVERIFY(focus);
            QCOMPARE(focus->text(QAccessible::Name), name);
            QVERIFY(focus->state().focused);
            QCOMPARE(focus->rect().topLeft(), game->tableWidget()->mapToGlobal(at->rect.topLeft()));
        }
    }

    // In every game a drop the rules refuse flies back with nothing changed, and says so;
    // Escape puts a lift back.
    void refusedKeyDropAndEscape_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("escape");
        for (const QByteArray& w : gameWindows()) {
            QTest::addRow("%s, dropped where it lay", w.constData()) << QString(w) << false;
            QTest::addRow("%s, Escape", w.constData()) << QString(w) << true;
        }
    }

    void refusedKeyDropAndEscape()
    {
        QFETCH(QString, window);
        QFETCH(bool, escape);
        // Golf and Pyramid have nothing to lift before a stock card turns, in some deals:
        // find a seed whose deal lifts.
        std::unique_ptr<games::CardGame> game;
        for (std::uint64_t seed = 1; seed < 40 && !game; ++seed) {
            game = dealtGame(qPrintable(window), seed);
            if (!liftFirst(*game)) game.reset();
        }
        QVERIFY2(game, "no deal with a card to lift");
        // Put the lift back to learn how the table lies, then lift again.
        key(*game, Qt::Key_Escape);
        settle(*game);
        const QList<int> before = testing::model(*game) + testing::records();
        key(*game, Qt::Key_Space);
        QVERIFY(game->input().isKeyLift());
        const std::vector<std::int32_t> lifted = game->input().draggedCards();
        if (escape) {
            key(*game, Qt::Key_Tab);
            key(*game, Qt::Key_Escape);
            QCOMPARE(frame::lastAnnouncement(game->tableWidget()), QString("Put back"));
        } else {
            key(*game, Qt::Key_Return);
            QCOMPARE(frame::lastAnnouncement(game->tableWidget()), QString("Refused"));
        }
        QVERIFY(!game->input().isKeyLift());
        // The lifted cards fly back from the cursor.
        for (int card : lifted) {
            QVERIFY(std::any_of(game->table()->flights().begin(), game->table()->flights().end(),
                                [card](const cardlib::Flight& f) { return f.card == card; }));
        }
        settle(*game);
        QCOMPARE(testing::model(*game) + testing::records(), before);
    }

    // Space on a stock turns it as a click does, and says which card came up on the waste.
    void stockTurnIsTold_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* w : {"Klon", "Four", "Pyramid", "King", "Golf", "Canf"})
            QTest::newRow(w) << QString(w);
    }

    void stockTurnIsTold()
    {
        QFETCH(QString, window);
        auto game = dealtGame(qPrintable(window), 21);
        QVERIFY(game);
        const games::Piles& piles = std::as_const(*game).piles();
        int waste = games::NoPile;
        for (int p = 0; p < piles.size(); ++p)
            if (piles.role(p) == games::Role::Waste) waste = p;
        QVERIFY(waste != games::NoPile);
        key(*game, Qt::Key_Home);
        for (std::size_t n = 0; n < game->input().keyboardCursor().places().size(); ++n) {
            if (game->input().piles()[game->input().keyboardCursor().current()->pile].stock) break;
            key(*game, Qt::Key_Tab);
        }
        QVERIFY(game->input().piles()[game->input().keyboardCursor().current()->pile].stock);
        const int before = piles.top(waste);
        key(*game, Qt::Key_Space);
        const int after = piles.top(waste);
        QVERIFY(after != 0 && after != before);
        QCOMPARE(frame::lastAnnouncement(game->tableWidget()),
                 QString("Stock turned: %1").arg(spoken(after)));
    }

    // A lift and an accepted drop are told: "Seven of Hearts on Eight of Spades".
    void liftAndDropAreTold()
    {
        testing::Layout layout{{1, testing::cardOf(3, testing::Clubs)},
                               {3, testing::cardOf(2, testing::Hearts)}};
        testing::Dealt<testing::TestGame> game(layout);
        testing::TestGame& w = game.window;
        QVERIFY(testing::cursorTo(w, testing::on(testing::cardOf(2, testing::Hearts))));
        key(w, Qt::Key_Space);
        QCOMPARE(frame::lastAnnouncement(w.tableWidget()), QString("Two of Hearts lifted"));
        QVERIFY(testing::cursorTo(w, testing::on(testing::cardOf(3, testing::Clubs))));
        key(w, Qt::Key_Space);
        QCOMPARE(frame::lastAnnouncement(w.tableWidget()),
                 QString("Two of Hearts on Three of Clubs"));
        QCOMPARE(std::as_const(w).piles().top(1), testing::cardOf(2, testing::Hearts));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
