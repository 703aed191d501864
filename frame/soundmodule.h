// What the program and its sound module agree on. The player lives in a module of its own,
// loaded on the first win, so that the sound system is neither loaded nor started before.
#pragma once

namespace frame {

// How a request to play the winner sound ended.
enum class SoundResult {
    Started = 0,   // playing, or starting as soon as the file is loaded
    NoDevice = 1,  // no audio output: silence
    NoFile = 2,    // the sound file is missing, unreadable or broken: silence
    NoPlayer = 3,  // the sound module is missing or broken: silence
};

// The module's base name, beside the program; the platform's suffix is added when it loads.
constexpr const char* SoundModuleName = "quintara-sound";
// Its one entry point: plays the WAV file at a UTF-8 path asynchronously.
constexpr const char* PlaySoundSymbol = "quintaraPlaySound";
using PlaySoundFunction = int (*)(const char* utf8Path);

}  // namespace frame
