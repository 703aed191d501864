// A Klondike deal with the paint it causes, through the real window.
#include <benchmark/benchmark.h>
#include <QApplication>

#include "gamewindow.h"
#include "klon.h"

namespace {

void BM_KlondikeNewGame(benchmark::State& state)
{
    std::unique_ptr<QDialog> window(frame::GameWindow::create<Klon>());
    auto* game = static_cast<Klon*>(window.get());
    game->show();
    // Handles the events of the first showing here, so that they stay out of the timed loop.
    QCoreApplication::processEvents();
    for (auto _ : state) {
        game->newGameCommand();
        // Delivers the repaint the deal has queued, which would otherwise wait for an event loop
        // and go untimed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}
BENCHMARK(BM_KlondikeNewGame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is made, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
