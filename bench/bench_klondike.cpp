/*
 * Registers benchNewGame for Klondike as KlondikeNewGame, reported in microseconds.
 */
#include "gamebench.h"
#include "klon.h"

BENCHMARK(benchNewGame<Klondike>)->Name("KlondikeNewGame")->Unit(benchmark::kMicrosecond);
