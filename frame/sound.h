#pragma once

#include "soundmodule.h"

namespace frame {

// Starts the winner sound and returns at once; a missing file, sound module or sound device
// means silence. The sound module is loaded on the first call that finds the file.
SoundResult playWinnerSound();

}  // namespace frame
