// What a screen reader is told of a game's table: the names of its places, what each key did
// (on the table's notification) and a game over. The events that carry them over a real
// accessibility bus are checked by tests/atspi/events.py, and what Orca speaks by speech.py.
#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <memory>

#include "cardgame.h"
#include "games.h"
#include "harness.h"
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
};

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
