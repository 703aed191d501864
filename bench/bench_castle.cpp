/*
 * Registers benchNewGame for BeleagueredCastle as CastleNewGame, reported in microseconds.
 */
#include "castle.h"
#include "gamebench.h"

BENCHMARK(benchNewGame<BeleagueredCastle>)->Name("CastleNewGame")->Unit(benchmark::kMicrosecond);
