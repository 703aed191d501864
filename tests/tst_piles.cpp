#include <QTest>

#include "cardlib.h"
#include "piles.h"
#include "shared.h"
#include "table.h"

using namespace games;

namespace {

constexpr int Stock = 0;
constexpr int Waste = 1;
constexpr int Column = 2;
constexpr QPoint StockAt(100, 100);
constexpr QPoint StockMarkAt = StockAt + MarkOffset;
constexpr QPoint WasteAt(200, 100);
constexpr int Back = 4;

std::vector<PileDeclaration> stockAndWaste(Passes passes, int turn, int stockMark)
{
    return {{.role = Role::Stock,
             .origin = StockAt,
             .area = cardArea(StockAt),
             .mark = stockMark,
             .markOffset = MarkOffset,
             .onTable = false,
             .passes = passes,
             .turn = turn,
             .waste = Waste},
            {.role = Role::Waste, .origin = WasteAt, .mark = cardlib::EmptyPlace},
            {.role = Role::Column, .origin = {300, 100}, .fan = {0, 16}}};
}

// What the table shows at a point: "back N", "mark N" or "none".
QString shownAt(const cardlib::Table& table, QPoint at)
{
    for (const cardlib::TableMark& m : table.marks()) {
        if (m.pos == at)
            return QStringLiteral("%1 %2")
                .arg(m.kind == cardlib::TableMark::Back ? "back" : "mark")
                .arg(m.id);
    }
    return QStringLiteral("none");
}

// Every mark the table holds near the stock, as "kind id x,y".
QStringList nearStock(const cardlib::Table& table)
{
    QStringList all;
    for (const cardlib::TableMark& m : table.marks()) {
        if ((m.pos - StockAt).manhattanLength() <= 6)
            all << QStringLiteral("%1 %2 %3,%4")
                       .arg(m.kind == cardlib::TableMark::Back ? "back" : "mark")
                       .arg(m.id)
                       .arg(m.pos.x())
                       .arg(m.pos.y());
    }
    return all;
}

}  // namespace

class TestPiles : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        cardlib::AbortDrag();
        cardlib::SetDefaultValues();
        app::setCardBack(Back);
    }

    void pileRange()
    {
        constexpr PileRange columns{3, 7};
        QCOMPARE(columns.size(), 5);
        QVERIFY(!columns.contains(2));
        QVERIFY(columns.contains(3));
        QVERIFY(columns.contains(7));
        QVERIFY(!columns.contains(8));
        QList<int> seen;
        for (int pile : columns) seen << pile;
        QCOMPARE(seen, (QList<int>{3, 4, 5, 6, 7}));
        constexpr PileRange one{4, 4};
        QCOMPARE(one.size(), 1);
        seen.clear();
        for (int pile : one) seen << pile;
        QCOMPARE(seen, QList<int>{4});
    }

    // A card place's area: from its card's corner a card's width right and one pixel less than
    // its height down, both bounds included.
    void cardAreaEdges()
    {
        const QRect a = cardArea({10, 20});
        QVERIFY(a.contains(10, 20));
        QVERIFY(a.contains(81, 114));
        QVERIFY(!a.contains(9, 20));
        QVERIFY(!a.contains(10, 19));
        QVERIFY(!a.contains(82, 114));
        QVERIFY(!a.contains(81, 115));
    }

    // A stock of `size` cards turned `turn` at a time: the cards each turn takes, the last turn
    // of a pass taking what is left (one card, say), and what the stock place shows after each.
    void stockTurns_data()
    {
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("stockMark");
        QTest::addColumn<int>("size");
        // After each turn: cards left in the stock, on the waste, what the stock's card place
        // shows, and whether a card was turned.
        QTest::addColumn<QList<int>>("stockCounts");
        QTest::addColumn<QList<int>>("wasteCounts");
        QTest::addColumn<QStringList>("shows");
        QTest::addColumn<QString>("turned");  // 1 for a turn that turned cards
        const QString back = QStringLiteral("back %1").arg(Back);
        QTest::newRow("any passes by three, a pass ending on one card")
            << int(Passes::Any) << 3 << int(cardlib::StockTurnable) << 7
            << QList<int>{4, 1, 0, 4, 1, 0, 4} << QList<int>{3, 6, 7, 3, 6, 7, 3}
            << QStringList{back, back, "mark 2", back, back, "mark 2", back} << "1111111";
        QTest::newRow("any passes by three, a pass ending on three cards")
            << int(Passes::Any) << 3 << int(cardlib::StockTurnable) << 6 << QList<int>{3, 0, 3, 0}
            << QList<int>{3, 6, 3, 6} << QStringList{back, "mark 2", back, "mark 2"} << "1111";
        QTest::newRow("any passes by one, one card")
            << int(Passes::Any) << 1 << int(cardlib::StockTurnable) << 1 << QList<int>{0, 0, 0}
            << QList<int>{1, 1, 1} << QStringList{"mark 2", "mark 2", "mark 2"} << "111";
        QTest::newRow("one pass by one, its own mark used up")
            << int(Passes::One) << 1 << int(cardlib::StockUsedUp) << 3 << QList<int>{2, 1, 0, 0}
            << QList<int>{1, 2, 3, 3} << QStringList{back, back, "none", "none"} << "1110";
        QTest::newRow("one pass by three, the last turn one card, its own mark turnable")
            << int(Passes::One) << 3 << int(cardlib::StockTurnable) << 4 << QList<int>{1, 0, 0}
            << QList<int>{3, 4, 4} << QStringList{back, "mark 1", "mark 1"} << "110";
    }

    void stockTurns()
    {
        QFETCH(int, passes);
        QFETCH(int, turn);
        QFETCH(int, stockMark);
        QFETCH(int, size);
        QFETCH(QList<int>, stockCounts);
        QFETCH(QList<int>, wasteCounts);
        QFETCH(QStringList, shows);
        QFETCH(QString, turned);
        cardlib::Table table;
        Piles piles(&table, stockAndWaste(Passes(passes), turn, stockMark));
        for (int card = size; card >= 1; --card) piles.deal(card, Stock);
        piles.drawPlaces();
        QCOMPARE(shownAt(table, StockAt), QStringLiteral("back %1").arg(Back));
        QCOMPARE(shownAt(table, StockMarkAt), QStringLiteral("mark %1").arg(stockMark));
        for (int t = 0; t < stockCounts.size(); ++t) {
            const int before = piles.count(Stock) + piles.count(Waste);
            const bool turnedNow = piles.turnStock(Stock);
            const QString at = QStringLiteral("turn %1").arg(t + 1);
            QVERIFY2(piles.count(Stock) == stockCounts[t], qPrintable(at));
            QVERIFY2(piles.count(Waste) == wasteCounts[t], qPrintable(at));
            QCOMPARE(piles.count(Stock) + piles.count(Waste), before);
            QVERIFY2(shownAt(table, StockAt) == shows[t],
                     qPrintable(at + ": " + shownAt(table, StockAt)));
            // The stock's own mark stays at its place; nothing else is left near it.
            QVERIFY2(shownAt(table, StockMarkAt) == QStringLiteral("mark %1").arg(stockMark),
                     qPrintable(at));
            QVERIFY2(nearStock(table).size() == (shows[t] == "none" ? 1 : 2),
                     qPrintable(at + ": " + nearStock(table).join(", ")));
            // Cards come in the deck's order in every pass: card 1 first.
            QVERIFY2(piles.isEmpty(Waste) || piles.card(Waste, 1) == 1, qPrintable(at));
            QVERIFY2(turnedNow == (turned[t] == '1'), qPrintable(at));
            // A repaint draws the same.
            const QStringList now = nearStock(table);
            piles.drawStocks();
            QVERIFY2(nearStock(table) == now, qPrintable(at));
        }
    }

    // With any passes, a turn that finds stock and waste both empty uses the stock up: it shows
    // the used-up mark until a card is dealt to it again. Before its first deal it is used up.
    void anyPassesUsedUp()
    {
        cardlib::Table table;
        Piles piles(&table, stockAndWaste(Passes::Any, 3, cardlib::StockTurnable));
        piles.drawPlaces();
        QVERIFY(piles.isUsedUp(Stock));
        QCOMPARE(shownAt(table, StockAt), QString("mark 1"));
        piles.deal(1, Stock);
        QVERIFY(!piles.isUsedUp(Stock));
        piles.drawPlaces();
        QVERIFY(piles.turnStock(Stock));
        QCOMPARE(shownAt(table, StockAt), QString("mark 2"));
        piles.move(Waste, 1, Column);  // the waste played out
        QVERIFY(!piles.isUsedUp(Stock));
        QCOMPARE(shownAt(table, StockAt), QString("mark 2"));
        QVERIFY(!piles.turnStock(Stock));
        QVERIFY(piles.isUsedUp(Stock));
        QCOMPARE(shownAt(table, StockAt), QString("mark 1"));
        QCOMPARE(nearStock(table).size(), 2);
        piles.clear();
        QVERIFY(piles.isUsedUp(Stock));
    }

    // A stock never turned by the player shows its back for as long as the game lasts.
    void neverTurnedShowsItsBack()
    {
        cardlib::Table table;
        Piles piles(&table, stockAndWaste(Passes::Never, 1, cardlib::StockTurnable));
        piles.deal(1, Stock);
        piles.drawPlaces();
        QVERIFY(!piles.turnStock(Stock));
        QCOMPARE(piles.count(Stock), 1);
        piles.move(Stock, 1, Column);
        QCOMPARE(shownAt(table, StockAt), QStringLiteral("back %1").arg(Back));
    }

    // Whatever the stock's place showed before, drawn a little off by a deal, goes when the
    // place is drawn again.
    void stockPlaceDrawnAgainLeavesNothingOfBefore()
    {
        cardlib::Table table;
        Piles piles(&table, stockAndWaste(Passes::One, 1, cardlib::StockUsedUp));
        piles.deal(1, Stock);
        cardlib::DrawBack(&table, Back, StockAt.x() + 2, StockAt.y() + 2);
        cardlib::DrawSymbol(&table, cardlib::EmptyPlace, 300, 300);
        QVERIFY(piles.turnStock(Stock));
        QCOMPARE(nearStock(table), QStringList{"mark 1 98,98"});
        QCOMPARE(shownAt(table, {300, 300}), QString("mark 3"));
    }

    // Inside a batch the card library's free flags and the stock's place wait for its end;
    // outside one they follow every change.
    void batchUpdatesOnce()
    {
        cardlib::Table table;
        Piles piles(&table, stockAndWaste(Passes::One, 1, cardlib::StockUsedUp));
        piles.deal(1, Column);
        piles.deal(2, Stock);
        QCOMPARE(cardlib::GetCardBlocked(1), 0);
        piles.drawPlaces();
        {
            const Piles::Batch batch(piles);
            piles.deal(3, Column);
            piles.turnStock(Stock);
            QCOMPARE(cardlib::GetCardBlocked(1), 0);  // not yet
            QCOMPARE(cardlib::GetCardBlocked(3), 1);
            QCOMPARE(shownAt(table, StockAt), QStringLiteral("back %1").arg(Back));
            {
                const Piles::Batch inner(piles);
                piles.moveTop(Waste, Column);
            }
            QCOMPARE(cardlib::GetCardBlocked(2), 1);  // still waiting for the outer batch
        }
        QCOMPARE(cardlib::GetCardBlocked(1), 1);
        QCOMPARE(cardlib::GetCardBlocked(3), 1);
        QCOMPARE(cardlib::GetCardBlocked(2), 0);
        QCOMPARE(shownAt(table, StockAt), QString("none"));
        piles.moveTop(Column, Waste);
        QCOMPARE(cardlib::GetCardBlocked(3), 0);
    }
};

QTEST_MAIN(TestPiles)
#include "tst_piles.moc"
