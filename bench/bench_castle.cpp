#include "castle.h"
#include "gamebench.h"

BENCHMARK(benchNewGame<castle>)->Name("CastleNewGame")->Unit(benchmark::kMicrosecond);
