// The benchmarks of every game of the collection.
#pragma once

// Registers a New Game benchmark per game, named NewGame/<its folder>.
void registerGameBenchmarks();
