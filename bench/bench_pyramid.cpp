/*
 * Registers benchNewGame for Pyramid as PyramidNewGame, reported in microseconds.
 */
#include "gamebench.h"
#include "pyramid.h"

BENCHMARK(benchNewGame<Pyramid>)->Name("PyramidNewGame")->Unit(benchmark::kMicrosecond);
