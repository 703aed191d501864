// The keys at the limits of a pile: a stock turned by keys until it is empty and once more, and
// every card the cursor stands on, the last of each pile too, as the target of a press there.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>

#include "cardgame.h"
#include "games.h"
#include "harness.h"
#include "testsupport.h"

using testing::key;

namespace {

std::unique_ptr<games::CardGame> dealtGame(const QString& window, std::uint64_t seed)
{
    testing::arrangeShuffledDecks(seed);
    auto* game = dynamic_cast<games::CardGame*>(games::createGameWindow(window.toStdString()));
    if (!game) return nullptr;
    game->show();
    game->newGameCommand();
    return std::unique_ptr<games::CardGame>(game);
}

QList<QString> gameWindows()
{
    QList<QString> windows;
    for (const games::Game& game : games::collection())
        windows << QString::fromUtf8(game.window.window.data(),
                                     qsizetype(game.window.window.size()));
    return windows;
}

int stockPile(const games::CardGame& game)
{
    const frame::TablePiles& piles = game.input().piles();
    for (int p = 0; p < int(piles.size()); ++p)
        if (piles[p].stock && piles[p].visited) return p;
    return -1;
}

void settle(const games::CardGame& game) { QTRY_VERIFY(game.table()->flights().empty()); }

constexpr std::uint64_t Seed = 7;
constexpr std::uint64_t MostSeeds = 40;
constexpr int MostPresses = 60;
constexpr int AnswerPollMs = 10;

}  // namespace

class TestBoundaries : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::prepareGameTests(1); }
    void cleanup() { testing::finishGameTest(); }

    // Space on the stock, as often as it has cards and once more: the cursor stays on the stock
    // as it empties, and each press, the one on the emptied stock too, does what a click there
    // does.
    void stockEmptiedByKeys_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : gameWindows()) QTest::newRow(qPrintable(window)) << window;
    }

    void stockEmptiedByKeys()
    {
        QFETCH(QString, window);
        // A message box (Canfield's rules) is answered at once; the deal is one where presses on
        // the stock empty it.
        QTimer answer;
        connect(&answer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        answer.start(AnswerPollMs);
        const auto empties = [&](std::uint64_t seed) {
            std::unique_ptr<games::CardGame> probe = dealtGame(window, seed);
            const int stock = stockPile(*probe);
            if (stock < 0) return false;
            const QPoint point = probe->input().piles()[stock].point;
            for (int press = 0;
                 press < MostPresses && !std::as_const(*probe).piles().isEmpty(stock); ++press)
                testing::click(*probe, point);
            return std::as_const(*probe).piles().isEmpty(stock);
        };
        std::uint64_t seed = 1;
        while (seed < MostSeeds && !empties(seed)) ++seed;
        if (seed == MostSeeds) QSKIP("presses on this game's stock do not empty it");

        std::unique_ptr<games::CardGame> byKeys = dealtGame(window, seed);
        std::unique_ptr<games::CardGame> byMouse = dealtGame(window, seed);
        QCOMPARE(testing::model(*byKeys), testing::model(*byMouse));
        const int stock = stockPile(*byKeys);
        const QPoint point = byKeys->input().piles()[stock].point;
        key(*byKeys, Qt::Key_Home);
        if (!byKeys->input().isCursorShown()) key(*byKeys, Qt::Key_Home);
        const int places = int(byKeys->input().keyboardCursor().places().size());
        for (int i = 0; i < places && byKeys->input().keyboardCursor().current()->pile != stock;
             ++i)
            key(*byKeys, Qt::Key_Tab);
        QCOMPARE(byKeys->input().keyboardCursor().current()->pile, stock);

        // Until the stock is empty, and once more on the emptied stock.
        bool pressedEmpty = false;
        for (int press = 0; press < MostPresses && !pressedEmpty; ++press) {
            pressedEmpty = std::as_const(*byKeys).piles().isEmpty(stock);
            key(*byKeys, Qt::Key_Space);
            testing::click(*byMouse, point);
            settle(*byKeys);
            settle(*byMouse);
            QCOMPARE(testing::model(*byKeys), testing::model(*byMouse));
            // Still on the stock: its place, however many cards it has left.
            const frame::CursorPlace* at = byKeys->input().keyboardCursor().current();
            QVERIFY(at);
            QCOMPARE(at->pile, stock);
            QCOMPARE(at->point, point);
            QVERIFY(byKeys->input().isCursorShown());
        }
        QVERIFY(pressedEmpty);
    }

    // Every place the cursor stands on, Tab after Tab: a press at its point finds the card it
    // stands on, the last card of a long pile too, and an empty place finds no card.
    void everyPlaceIsItsPressTarget_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : gameWindows()) QTest::newRow(qPrintable(window)) << window;
    }

    void everyPlaceIsItsPressTarget()
    {
        QFETCH(QString, window);
        std::unique_ptr<games::CardGame> game = dealtGame(window, Seed);
        QVERIFY(game);
        key(*game, Qt::Key_Home);
        if (!game->input().isCursorShown()) key(*game, Qt::Key_Home);
        const int places = int(game->input().keyboardCursor().places().size());
        QVERIFY(places > 0);
        const int first = game->input().keyboardCursor().currentIndex();
        int lastCards = 0;
        for (int i = 0; i < places; ++i) {
            const frame::CursorPlace* at = game->input().keyboardCursor().current();
            QVERIFY(at);
            QCOMPARE(game->input().keyboardCursor().currentIndex(), (first + i) % places);
            const frame::TablePile& pile = game->input().piles()[at->pile];
            QVERIFY(at->rect.contains(at->point));
            if (at->card != 0) {
                QCOMPARE(game->table()->cardAt(at->point), at->card);
                if (at->card == pile.cards.back().card) ++lastCards;
            } else if (pile.cards.empty()) {
                QCOMPARE(game->table()->cardAt(at->point), 0);
            }
            key(*game, Qt::Key_Tab);
        }
        // Past the last place, Tab comes round to the first, and on to where it began.
        QCOMPARE(game->input().keyboardCursor().currentIndex(), first);
        QVERIFY(lastCards > 0);
    }
};

QTEST_MAIN(TestBoundaries)
#include "tst_boundaries.moc"
