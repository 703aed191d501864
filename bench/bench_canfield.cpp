/*
 * Registers benchNewGame for Canfield as CanfieldNewGame, reported in microseconds.
 */
#include "canf.h"
#include "gamebench.h"

BENCHMARK(benchNewGame<Canfield>)->Name("CanfieldNewGame")->Unit(benchmark::kMicrosecond);
