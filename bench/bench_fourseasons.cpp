#include "four.h"
#include "gamebench.h"

BENCHMARK(benchNewGame<Four>)->Name("FourSeasonsNewGame")->Unit(benchmark::kMicrosecond);
