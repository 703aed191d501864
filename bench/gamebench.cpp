// Each game's New Game with the paint it causes, the same measure for every game of the
// collection, the paint delivered as the event loop delivers it.
#include "gamebench.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDialog>
#include <memory>
#include <string>

#include "games.h"
#include "gamewindow.h"

namespace {

void benchNewGame(benchmark::State& state, const games::Game* game)
{
    std::unique_ptr<QDialog> dialog(game->create());
    auto* window = qobject_cast<frame::GameWindow*>(dialog.get());
    if (!window) {
        state.SkipWithError("not a game window");
        return;
    }
    window->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window->newGameCommand();
        QCoreApplication::sendPostedEvents();
    }
}

}  // namespace

void registerGameBenchmarks()
{
    for (const games::Game& game : games::collection()) {
        const std::string name = "NewGame/" + std::string(game.folder);
        benchmark::RegisterBenchmark(name.c_str(), benchNewGame, &game)
            ->Unit(benchmark::kMicrosecond);
    }
}
