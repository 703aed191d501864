// Keyboard play and what the table tells assistive technology: the cursor's moves over a table
// of piles, a lift and a drop by key judged as the mouse's, and every game's table read as a
// screen reader reads it.
#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <memory>

#include "cardgame.h"
#include "changeback.h"
#include "games.h"
#include "harness.h"
#include "keyboardcursor.h"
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
        std::map<QString, QAccessibleInterface*> byName;
        for (QAccessibleInterface* l : lists) byName[l->text(QAccessible::Name)] = l;
        QCOMPARE(int(byName.size()), int(lists.size()));
        int list = 0;
        for (int p = 0; p < piles.size(); ++p) {
            const games::Role role = piles.role(p);
            const int number = ++numbered[role];
            if (!words.count(role)) continue;
            QString name = words.at(role);
            if (ofRole[role] > 1) name += QStringLiteral(" %1").arg(number);
            const bool onTable = piles.declaration(p).onTable;
            if (!onTable)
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
