#include "gamebench.h"
#include "poker.h"

BENCHMARK(benchNewGame<Poker>)->Name("PokerNewGame")->Unit(benchmark::kMicrosecond);
