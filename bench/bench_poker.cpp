/*
 * Registers benchNewGame for PokerSolitaire as PokerNewGame, reported in microseconds.
 */
#include "gamebench.h"
#include "poker.h"

BENCHMARK(benchNewGame<PokerSolitaire>)->Name("PokerNewGame")->Unit(benchmark::kMicrosecond);
