/*
 * Checks the game registry against the windows it creates and the game folders known to the build.
 * Qt Test calls initTestCase first, then runs each test once per row of the _data slot that shares
 * its name. The rows carry window names, which the tests look up again through findGame before
 * creating the dialog and comparing its object name and title.
 */
#include <QDialog>
#include <QSet>
#include <QTest>
#include <memory>

#include "games.h"
#include "harness.h"
#include "shared.h"

// Every button of the chooser opens its own game's window, and every game folder is a game of
// the collection.
class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::prepareGameTests(1); }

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
        // The window name doubles as the row's tag, so a failure on "castle" is reported under
        // that name.
        for (auto [window, caption] : windows) QTest::newRow(window) << window << caption;
    }

    void everyButtonOpensItsGame()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        const games::Game* entry = games::findGame(window.toStdString());
        QVERIFY(entry);
        // The test owns the dialog, so it is deleted even when a failing check returns early.
        std::unique_ptr<QDialog> game(games::createGameWindow(entry->window.window));
        QVERIFY(game);
        QCOMPARE(game->objectName(), window);
        QCOMPARE(game->windowTitle(), caption);
    }

    // Each game of the collection makes the window it declares, a new one each time.
    void everyGameMakesItsDeclaredWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const games::Game& game : games::collection())
            QTest::newRow(qPrintable(app::qstr(game.folder))) << app::qstr(game.window.window);
    }

    void everyGameMakesItsDeclaredWindow()
    {
        QFETCH(QString, window);
        const games::Game* entry = games::findGame(window.toStdString());
        QVERIFY(entry);
        // Both dialogs stay alive until the comparison; a freed first one could have its address
        // reused by the second.
        std::unique_ptr<QDialog> first(entry->create());
        std::unique_ptr<QDialog> second(games::createGameWindow(entry->window.window));
        QVERIFY(first && second);
        QVERIFY(first != second);
        for (QDialog* made : {first.get(), second.get()}) {
            QCOMPARE(made->objectName(), window);
            QCOMPARE(made->windowTitle(), app::qstr(entry->window.caption));
        }
    }

    void unknownWindowMakesNothing()
    {
        // The word occurs in captions such as "Golf Solitaire", so a lookup that matched part of a
        // caption would fail here.
        QVERIFY(!games::findGame("Solitaire"));
        QVERIFY(!games::createGameWindow("Solitaire"));
    }

    // The folders the build finds under games/ are the games the registry lists, one each.
    void everyGameFolderIsRegistered()
    {
        const QStringList folders = QStringLiteral(QUINTARA_GAME_FOLDERS).split(',');
        QStringList registered;
        for (const games::Game& game : games::collection()) registered << app::qstr(game.folder);
        // A set drops repeats: nine entries with one folder listed twice would give 8 against 9.
        // The set comparison below cannot notice that.
        QCOMPARE(QSet<QString>(registered.begin(), registered.end()).size(), registered.size());
        QCOMPARE(QSet<QString>(registered.begin(), registered.end()),
                 QSet<QString>(folders.begin(), folders.end()));
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
