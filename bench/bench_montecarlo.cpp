#include "gamebench.h"
#include "monte.h"

BENCHMARK(benchNewGame<Monte>)->Name("MonteCarloNewGame")->Unit(benchmark::kMicrosecond);
