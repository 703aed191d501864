// A game's New Game with the paint it causes, the same measure for every game, the paint
// delivered as the event loop delivers it.
#pragma once

#include <benchmark/benchmark.h>
#include <QApplication>
#include <memory>

#include "gamewindow.h"

template <class Game>
void benchNewGame(benchmark::State& state)
{
    std::unique_ptr<QDialog> window(frame::GameWindow::create<Game>());
    auto* game = static_cast<Game*>(window.get());
    game->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        game->newGameCommand();
        QCoreApplication::sendPostedEvents();
    }
}
