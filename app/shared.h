// The state every window of the program shares, and the shuffle every deal starts with.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace app {

inline QString AppPath;
inline QString NewLine;
inline QString ProductName;
inline QString VersionText;
inline QString ProgramText;

// Card numbers in dealing order, indices 1 to 52 (slot 0 unused).
inline std::array<int, 53> Deck{};
// The back design the player chose, which games draw their stocks with. The card library keeps
// the design it deals face-down cards with as its own record (it lies below the program and reads
// none of its state); the start-up and the Card Backs command tell it each new choice.
inline int CardBack = 0;

constexpr int DeckSize = 52;
constexpr int ShufflePasses = 20;

void ShuffleDeck();

// The shuffle itself with a given seed: Deck is refilled with 1 to 52 first.
void shuffleDeckWithSeed(std::uint64_t seed);
// A seed from a clock fine enough that two calls never give the same one.
std::uint64_t clockSeed();
// Next value in [0, 1) of the program's generator, seeded by the last seedRandom().
double nextRandom();
void seedRandom(std::uint64_t seed);

// Tests arrange a known deck here: after Deck is refilled with 1 to 52, ShuffleDeck calls the
// arranger instead of shuffling. An empty function restores the real shuffle.
using DeckArranger = std::function<void(std::array<int, 53>& deck)>;
void setDeckArranger(DeckArranger arranger);

// The folder path without one trailing separator; nothing else is dropped.
QString trimAppPath(const QString& folder);
// A file in the program folder.
QString appFile(const QString& name);

// Sets the shared texts to their values.
void setTexts();

}  // namespace app
