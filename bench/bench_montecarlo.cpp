/*
 * Registers benchNewGame for MonteCarlo as MonteCarloNewGame, reported in microseconds.
 */
#include "gamebench.h"
#include "monte.h"

BENCHMARK(benchNewGame<MonteCarlo>)->Name("MonteCarloNewGame")->Unit(benchmark::kMicrosecond);
