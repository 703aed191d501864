#include "gamebench.h"
#include "klon.h"

BENCHMARK(benchNewGame<Klon>)->Name("KlondikeNewGame")->Unit(benchmark::kMicrosecond);
