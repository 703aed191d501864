/*
 * Registers benchNewGame for KingsAudience as KingsAudienceNewGame, reported in microseconds.
 */
#include "gamebench.h"
#include "king.h"

BENCHMARK(benchNewGame<KingsAudience>)->Name("KingsAudienceNewGame")->Unit(benchmark::kMicrosecond);
