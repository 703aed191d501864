#include "gamebench.h"
#include "king.h"

BENCHMARK(benchNewGame<King>)->Name("KingsAudienceNewGame")->Unit(benchmark::kMicrosecond);
