#include "canf.h"
#include "gamebench.h"

BENCHMARK(benchNewGame<Canf>)->Name("CanfieldNewGame")->Unit(benchmark::kMicrosecond);
