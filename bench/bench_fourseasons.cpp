/*
 * Registers benchNewGame for FourSeasons as FourSeasonsNewGame, reported in microseconds.
 */
#include "four.h"
#include "gamebench.h"

BENCHMARK(benchNewGame<FourSeasons>)->Name("FourSeasonsNewGame")->Unit(benchmark::kMicrosecond);
