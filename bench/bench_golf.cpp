/*
 * Registers benchNewGame for Golf as GolfNewGame, reported in microseconds.
 */
#include "gamebench.h"
#include "golf.h"

BENCHMARK(benchNewGame<Golf>)->Name("GolfNewGame")->Unit(benchmark::kMicrosecond);
