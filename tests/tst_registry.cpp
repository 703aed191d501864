#include <QDialog>
#include <QTest>
#include <algorithm>
#include <memory>

#include "games.h"
#include "gametable.h"
#include "harness.h"

// Every button of the chooser opens its own game's window.
class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testing::prepareGameTests(1);
        registerGames();
    }

    void everyButtonOpensItsGame_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        const std::pair<const char*, const char*> windows[] = {
            {"Klon", "Klondike Solitaire"},       {"Monte", "Monte Carlo Solitaire"},
            {"Four", "Four Seasons Solitaire"},   {"Pyramid", "Pyramid Solitaire"},
            {"castle", "The Beleaguered Castle"}, {"King", "King's Audience Solitaire"},
            {"Poker", "Poker Solitaire"},         {"Golf", "Golf Solitaire"},
            {"Canf", "Canfield Solitaire"}};
        for (auto [window, caption] : windows) QTest::newRow(window) << window << caption;
    }

    void everyButtonOpensItsGame()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        const auto entry = std::find_if(app::Games.begin(), app::Games.end(), [&](auto& game) {
            return app::qstr(game.window) == window;
        });
        QVERIFY(entry != app::Games.end());
        std::unique_ptr<QDialog> game(app::createGameWindow(entry->window));
        QVERIFY(game);
        QCOMPARE(game->objectName(), window);
        QCOMPARE(game->windowTitle(), caption);
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
