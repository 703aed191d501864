// What the player holds is still held, and still drawn where it is held, after the window draws
// its whole table again: a resize, a restore from the task bar.
#include <QTest>
#include <memory>

#include "cardgame.h"
#include "games.h"
#include "harness.h"
#include "testsupport.h"

using testing::key;

namespace {

enum class Redraw { Resize, MinimiseRestore };

std::unique_ptr<games::CardGame> dealtGame(const QString& window, std::uint64_t seed)
{
    testing::arrangeShuffledDecks(seed);
    auto* game = dynamic_cast<games::CardGame*>(games::createGameWindow(window.toStdString()));
    if (!game) return nullptr;
    game->show();
    game->newGameCommand();
    return std::unique_ptr<games::CardGame>(game);
}

// Lifts by keys the first top card of a pile, stock aside, that lifts; false when none does.
bool liftFirst(games::CardGame& game)
{
    key(game, Qt::Key_Home);
    if (!game.input().isCursorShown()) key(game, Qt::Key_Home);
    const int places = int(game.input().keyboardCursor().places().size());
    for (int i = 0; i < places; ++i) {
        const frame::CursorPlace* at = game.input().keyboardCursor().current();
        const QList<int> before = testing::model(game);
        if (at && at->card != 0 && game.input().piles()[at->pile].cards.back().card == at->card &&
            !game.input().piles()[at->pile].stock) {
            key(game, Qt::Key_Space);
            if (game.input().isKeyLift()) return true;
            if (testing::model(game) != before) return false;
        }
        key(game, Qt::Key_Tab);
    }
    return false;
}

void settle(const games::CardGame& game) { QTRY_VERIFY(game.table()->flights().empty()); }

QImage tablePicture(const games::CardGame& game)
{
    return game.tableWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel where two pictures of the same size differ.
QRect differences(const QImage& a, const QImage& b)
{
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

}  // namespace

Q_DECLARE_METATYPE(Redraw)

class TestHeldCards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::prepareGameTests(1); }
    void cleanup() { testing::finishGameTest(); }

    void keyLiftOutlivesARedraw_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Redraw>("redraw");
        for (const games::Game& game : games::collection()) {
            const QString window =
                QString::fromUtf8(game.window.window.data(), qsizetype(game.window.window.size()));
            QTest::addRow("%s, resized", qPrintable(window)) << window << Redraw::Resize;
            QTest::addRow("%s, minimised and restored", qPrintable(window))
                << window << Redraw::MinimiseRestore;
        }
    }

    void keyLiftOutlivesARedraw()
    {
        QFETCH(QString, window);
        QFETCH(Redraw, redraw);
        // Golf and Pyramid have nothing to lift before a stock card turns, in some deals.
        std::unique_ptr<games::CardGame> game;
        for (std::uint64_t seed = 1; seed < 40 && !game; ++seed) {
            game = dealtGame(window, seed);
            if (!liftFirst(*game)) game.reset();
        }
        QVERIFY2(game, "no deal with a card to lift");
        QVERIFY(QTest::qWaitForWindowExposed(game.get()));
        // Put the lift back to see the table at rest, then lift again.
        key(*game, Qt::Key_Escape);
        settle(*game);
        const QList<int> atRest = testing::model(*game) + testing::records();
        const QImage restPicture = tablePicture(*game);
        key(*game, Qt::Key_Space);
        QVERIFY(game->input().isKeyLift());
        const std::vector<std::int32_t> lifted = game->input().draggedCards();
        const QImage heldPicture = tablePicture(*game);
        // What the lift changed on the table: its home and where it is held. A full redraw may
        // draw other places anew (the stock's mark, say), but not these.
        const QRect lift = differences(restPicture, heldPicture);
        QVERIFY(!lift.isEmpty());

        if (redraw == Redraw::Resize) {
            const QSize larger = game->size() + QSize(40, 30);
            game->resize(larger);
            QTRY_COMPARE(game->size(), larger);
        } else {
            game->showMinimized();
            QTRY_VERIFY(game->isMinimized());
            game->showNormal();
            QTRY_VERIFY(!game->isMinimized());
        }
        // Still held, and drawn where it was held, not back at home.
        QVERIFY(game->input().isKeyLift());
        QCOMPARE(game->input().draggedCards(), lifted);
        const QImage after = tablePicture(*game);
        QVERIFY(after.rect().contains(lift));
        QVERIFY(testing::looksAlike(after.copy(lift), heldPicture.copy(lift), 0));

        // Escape puts it back where it was, as before the redraw.
        key(*game, Qt::Key_Escape);
        QVERIFY(!game->input().isKeyLift());
        settle(*game);
        QCOMPARE(testing::model(*game) + testing::records(), atRest);
    }
};

QTEST_MAIN(TestHeldCards)
#include "tst_heldcards.moc"
