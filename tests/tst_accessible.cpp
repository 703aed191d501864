// What a screen reader is told of a game's table: the names of its places, what each key did
// (on the table's notification) and a game over; and of the card back chooser's designs. The events
// that carry them over a real accessibility bus are checked by tests/atspi/events.py, and what Orca
// speaks by speech.py.
#include <QAccessible>
#include <QKeySequence>
#include <QTest>
#include <algorithm>
#include <memory>

#include "cardgame.h"
#include "changeback.h"
#include "games.h"
#include "harness.h"
#include "shared.h"
#include "tableaccessible.h"
#include "testsupport.h"

namespace {

using testing::cardOf;
using testing::Clubs;
using testing::Hearts;
using testing::Layout;
using testing::Spades;

// The table's notification, which says what was done last.
QString notification(QWidget* table)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    for (int i = 0; i < iface->childCount(); ++i)
        if (iface->child(i)->role() == QAccessible::Notification)
            return iface->child(i)->text(QAccessible::Name);
    return QStringLiteral("no notification");
}

std::unique_ptr<games::CardGame> dealt(const QString& window, const Layout& layout)
{
    testing::arrangeDeck(layout);
    auto* game = dynamic_cast<games::CardGame*>(games::createGameWindow(qPrintable(window)));
    if (!game) return nullptr;
    game->show();
    game->newGameCommand();
    return std::unique_ptr<games::CardGame>(game);
}

QStringList namesOfPlaces(QWidget* table)
{
    QStringList names;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    for (int i = 0; i < iface->childCount(); ++i)
        if (iface->child(i)->role() == QAccessible::List)
            names << iface->child(i)->text(QAccessible::Name);
    return names;
}

// Golf's deal in which no card of the columns ever plays: their top cards are Sevens and Twos,
// the waste and the stock hold Tens to Kings and a Nine.
Layout golfWithoutAPlay()
{
    Layout layout;
    const int tops[][2] = {{7, 1}, {7, 2}, {7, 3}, {7, 4}, {2, 1}, {2, 2}, {2, 3}};
    for (int i = 0; i < 7; ++i) layout.push_back({29 + i, cardOf(tops[i][0], tops[i][1])});
    int position = 36;
    for (int value : {10, 11, 12, 13})
        for (int suit = 1; suit <= 4; ++suit) layout.push_back({position++, cardOf(value, suit)});
    layout.push_back({position, cardOf(9, Clubs)});
    return layout;
}

constexpr QPoint GolfStockPoint(250, 240);

// Poker's deal whose board, filled row by row, holds no hand: a row's values lie three apart, a
// column's five apart (modulo 13), and every row and column has cards of every suit.
Layout pokerWithoutAHand()
{
    Layout layout;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            layout.push_back({5 * row + column + 1,
                              cardOf((3 * column + 5 * row) % 13 + 1, (column + row) % 4 + 1)});
    return layout;
}

// Where a press means Poker's cell of row 1 to 5 and column 1 to 5.
QPoint pokerCellPoint(int row, int column)
{
    return QPoint(50 + 72 * (column - 1) + 36, 1 + 94 * (row - 1) + 47);
}

// Each of the chooser's designs as told: its name, its role, whether it is checked (the back in
// use) and focused (the one the ring surrounds).
QStringList designsTold(frame::ChangeBack* chooser)
{
    QStringList told;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(chooser->tableWidget());
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* design = iface->child(i);
        const QAccessible::State state = design->state();
        told << QStringLiteral("%1%2%3%4")
                    .arg(design->text(QAccessible::Name),
                         design->role() == QAccessible::RadioButton ? ", radio button" : "",
                         state.checkable && state.checked ? ", checked" : "",
                         state.focused ? ", focused" : "");
    }
    return told;
}

QStringList designsExpected(int inUse, int ring)
{
    QStringList expected;
    for (int design = 1; design <= cardlib::BackDesigns; ++design)
        expected << QStringLiteral("Back design %1, radio button%2%3")
                        .arg(design)
                        .arg(design == inUse ? ", checked" : "", design == ring ? ", focused" : "");
    return expected;
}

}  // namespace

class TestAccessible : public testing::GameTest {
    Q_OBJECT

public:
    TestAccessible() : GameTest(1) {}

private slots:
    // Each place is named so that a player who cannot see the table knows which it is.
    void placeNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<QStringList>("unnamed");
        QTest::newRow("Klondike's foundations say their suits")
            << "Klon"
            << QStringList{"Foundation 1, Clubs", "Foundation 2, Diamonds", "Foundation 3, Hearts",
                           "Foundation 4, Spades"}
            << QStringList{"Foundation 1"};
        QTest::newRow("Poker's card to play and its board by row and column")
            << "Poker"
            << QStringList{"Card to Play", "Row 1, column 1", "Row 2, column 3", "Row 5, column 5"}
            << QStringList{"Reserve", "Cell 1"};
        QTest::newRow("Pyramid's places by row and column, its discards with their count")
            << "Pyramid"
            << QStringList{"Row 1, column 1", "Row 7, column 1", "Row 7, column 7",
                           "Discards, empty"}
            << QStringList{"Cell 1", "Discards"};
        QTest::newRow("Monte Carlo's grid by row and column, its discards with their count")
            << "Monte" << QStringList{"Row 1, column 1", "Row 4, column 5", "Discards, empty"}
            << QStringList{"Cell 1", "Discards"};
        QTest::newRow("King's Audience's discards with their count")
            << "King" << QStringList{"Discards, empty"} << QStringList{"Discards"};
    }

    void placeNames()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, named);
        QFETCH(QStringList, unnamed);
        auto game = dealt(window, {});
        QVERIFY(game);
        const QStringList names = namesOfPlaces(game->tableWidget());
        for (const QString& name : named)
            QVERIFY2(names.contains(name), qPrintable(name + " missing from " + names.join("; ")));
        for (const QString& name : unnamed)
            QVERIFY2(!names.contains(name), qPrintable(name + " is still told"));
    }

    // What a key did is said on the table's notification, which shows again each time: a
    // screen reader speaks a notification that shows, wherever the focus is.
    void toldAsKeysPlay_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("said");
        const int tab = Qt::Key_Tab, end = Qt::Key_End, space = Qt::Key_Space, h = Qt::Key_H;
        const int back = Qt::Key_Backtab;
        const Layout kingOnWaste{{36, cardOf(13, Spades)}};
        QTest::newRow("Golf: Space on the waste's card, which never moves")
            << "Golf" << kingOnWaste << QList<int>{tab, end, space} << "King of Spades cannot move";
        QTest::newRow("Golf: H on the waste's card")
            << "Golf" << kingOnWaste << QList<int>{tab, end, h} << "King of Spades cannot go up";
        QList<int> turns{tab, end, back};
        for (int i = 0; i < 16; ++i) turns << space;
        QTest::newRow("Golf: the last card of the stock turned, nothing to play")
            << "Golf" << golfWithoutAPlay() << turns << "Game over, no more moves";
        // The stock, then (the empty waste being no place) the first foundation.
        QTest::newRow("Klondike: Space on an empty foundation")
            << "Klon" << Layout{} << QList<int>{tab, tab, space}
            << "Nothing to do at Foundation 1, Clubs";
        QTest::newRow("Klondike: H on a card that cannot go up")
            << "Klon" << Layout{{28, cardOf(5, Hearts)}} << QList<int>{tab, end, h}
            << "Five of Hearts cannot go up";
        QTest::newRow("Klondike: the stock turned")
            << "Klon" << Layout{{31, cardOf(3, Clubs)}} << QList<int>{tab, space}
            << "Stock turned: Three of Clubs";
        // Column 2's Ace goes up, and the card under it is turned.
        QList<int> turnUp{tab, end, back, back, back, back, back, h, end};
        turnUp << back << back << back << back << back << space;
        QTest::newRow("Klondike: a card turned face up")
            << "Klon" << Layout{{8, cardOf(1, Hearts)}, {2, cardOf(9, Clubs)}} << turnUp
            << "Nine of Clubs turned face up";
        QTest::newRow("Klondike: a card sent up")
            << "Klon" << Layout{{28, cardOf(1, Hearts)}} << QList<int>{tab, end, h}
            << "Ace of Hearts to Foundation 3, Hearts";
        QList<int> king{tab, end};
        for (int i = 0; i < 6; ++i) king << back;
        king << space;
        QTest::newRow("Pyramid: a King discarded") << "Pyramid" << Layout{{22, cardOf(13, Spades)}}
                                                   << king << "King of Spades to Discards, 1 card";
    }

    void toldAsKeysPlay()
    {
        QFETCH(QString, window);
        QFETCH(Layout, layout);
        QFETCH(QList<int>, keys);
        QFETCH(QString, said);
        auto game = dealt(window, layout);
        QVERIFY(game);
        for (int k : keys) testing::key(*game, k);
        QCOMPARE(frame::lastAnnouncement(game->tableWidget()), said);
        QCOMPARE(notification(game->tableWidget()), said);
    }

    // A game over without a win is told as it comes, by the mouse as by keys, in every deal.
    void gameOverTold()
    {
        auto game = dealt("Golf", golfWithoutAPlay());
        QVERIFY(game);
        for (int i = 0; i < 15; ++i) testing::click(*game, GolfStockPoint);
        QVERIFY(frame::lastAnnouncement(game->tableWidget()).isEmpty());
        testing::click(*game, GolfStockPoint);
        QCOMPARE(frame::lastAnnouncement(game->tableWidget()), QString("Game over, no more moves"));
        game->newGameCommand();
        for (int k : {Qt::Key_Tab, Qt::Key_End, Qt::Key_Space}) testing::key(*game, k);
        QCOMPARE(frame::lastAnnouncement(game->tableWidget()), QString("Ten of Clubs cannot move"));
        for (int i = 0; i < 16; ++i) testing::click(*game, GolfStockPoint);
        QCOMPARE(frame::lastAnnouncement(game->tableWidget()), QString("Game over, no more moves"));
    }

    // Poker's game ends without a win when its board is full below 200 points: told as the last
    // card is placed, by the mouse as by keys, and not before.
    void pokerGameOverTold_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("by the mouse") << false;
        QTest::newRow("by keys") << true;
    }

    void pokerGameOverTold()
    {
        QFETCH(bool, byKeys);
        auto game = dealt("Poker", pokerWithoutAHand());
        QVERIFY(game);
        const QString over("Game over, no more moves");
        if (byKeys) testing::key(*game, Qt::Key_Tab);
        for (int placed = 0; placed < 25; ++placed) {
            const int row = placed / 5 + 1, column = placed % 5 + 1;
            if (byKeys) {
                // Tab to the next empty cell, which lies beside the cards placed.
                for (int tabs = 0; tabs < 30; ++tabs) {
                    const frame::CursorPlace* at = game->input().keyboardCursor().current();
                    QVERIFY(at);
                    if (at->card == 0 &&
                        game->input().piles()[at->pile].name.startsWith(QLatin1String("Row")))
                        break;
                    testing::key(*game, Qt::Key_Tab);
                }
                testing::key(*game, Qt::Key_Space);
            } else {
                testing::click(*game, pokerCellPoint(row, column));
            }
            const QString said = frame::lastAnnouncement(game->tableWidget());
            if (placed < 24) QVERIFY2(said != over, qPrintable(QString::number(placed + 1)));
        }
        QCOMPARE(frame::lastAnnouncement(game->tableWidget()), over);
        QCOMPARE(notification(game->tableWidget()), over);
        // Every cell holds its card: the board is full.
        for (int cell = 1; cell <= 25; ++cell)
            QCOMPARE(std::as_const(*game).piles().count(cell), 1);
    }

    // The card back chooser tells each design as a radio button, the back in use checked, the
    // ring's design focused (that each move is heard, speech.py checks). A design's press picks
    // it.
    void backDesignsTold_data()
    {
        QTest::addColumn<int>("inUse");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("pressed");
        QTest::newRow("the first key rings the design in use") << 3 << "Right" << 3 << 0;
        QTest::newRow("one to the right") << 3 << "Right,Right" << 4 << 0;
        QTest::newRow("back to the one in use") << 2 << "Right,Right,Left" << 2 << 0;
        QTest::newRow("Home and End") << 5 << "Down,Home,End,Up" << 5 << 0;
        QTest::newRow("a design's press picks it") << 1 << "Tab,Tab" << 2 << 4;
    }

    void backDesignsTold()
    {
        QFETCH(int, inUse);
        QFETCH(QString, keys);
        QFETCH(int, ring);
        QFETCH(int, pressed);
        app::setCardBack(inUse);
        auto game = dealt("Klon", {});
        QVERIFY(game);
        QStringList before, after, actions;
        bool answered = false, closed = false;
        testing::answerWhenShown<frame::ChangeBack>([&](frame::ChangeBack* chooser) {
            answered = true;
            before = designsTold(chooser);
            // Keys go to the chooser once its designs have the focus: the window can be active
            // before the application has moved the focus into it.
            if (!QTest::qWaitFor(
                    [&] { return QApplication::focusWidget() == chooser->tableWidget(); }))
                return chooser->reject();
            for (const QString& name : keys.split(',')) {
                const QKeyCombination k = QKeySequence::fromString(name)[0];
                QTest::keyClick(chooser->windowHandle(), k.key(), k.keyboardModifiers());
            }
            after = designsTold(chooser);
            QAccessibleInterface* designs =
                QAccessible::queryAccessibleInterface(chooser->tableWidget());
            QAccessibleInterface* focus = designs->focusChild();
            after << (focus ? focus->text(QAccessible::Name) : QStringLiteral("no focus"));
            if (pressed) {
                QAccessibleActionInterface* press = designs->child(pressed - 1)->actionInterface();
                actions = press ? press->actionNames() : QStringList();
                if (press) press->doAction(QAccessibleActionInterface::pressAction());
            }
            closed = !chooser->isVisible();
            if (!closed) QTest::keyClick(chooser->windowHandle(), Qt::Key_Escape);
        });
        testing::key(*game, Qt::Key_B, Qt::ControlModifier);
        QTRY_VERIFY(answered);
        // Before a key, no design has the focus.
        QCOMPARE(before, designsExpected(inUse, 0));
        QCOMPARE(after, designsExpected(inUse, ring) << QString("Back design %1").arg(ring));
        if (pressed) {
            QCOMPARE(actions, QStringList{QAccessibleActionInterface::pressAction()});
            QVERIFY(closed);
        }
        QCOMPARE(app::cardBack(), pressed ? pressed : inUse);
    }
};

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
