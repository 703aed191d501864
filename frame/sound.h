#pragma once

#include <QString>

#include "soundmodule.h"

namespace frame {

// True when the file is a RIFF WAVE file with a usable sample format and all the sound data its
// header promises. Only such a file is handed to the sound player.
bool isWholeWave(const QString& path);

// Starts the winner sound and returns at once; a missing or broken file, sound module or sound
// device means silence. The sound module is loaded on the first call that finds a whole file.
SoundResult playWinnerSound();

}  // namespace frame
