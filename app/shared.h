// The state every window of the program shares, and its random numbers.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

namespace app {

inline QString AppPath;
inline QString NewLine;
inline QString ProductName;
inline QString VersionText;
inline QString ProgramText;

// The back design the player chose: games draw their stocks with it, and the card library deals
// face-down cards with it. The card library keeps that design as its own record (it lies below
// the program and reads none of its state); setting the back here tells it at once.
int cardBack();
void setCardBack(int design);

// A seed from a clock fine enough that two calls never give the same one.
std::uint64_t clockSeed();
// Next value in [0, 1) of the program's generator, seeded by the last seedRandom().
double nextRandom();
void seedRandom(std::uint64_t seed);

// The folder path without one trailing separator; nothing else is dropped.
QString trimAppPath(const QString& folder);
// A file in the program folder.
QString appFile(const QString& name);

// Sets the shared texts to their values.
void setTexts();

// A declaration's text, which is UTF-8.
inline QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
// A declared text in the player's language: `context` is the one its declaration marks it with.
QString translated(const char* context, std::string_view text);

}  // namespace app
