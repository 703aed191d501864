#pragma once

namespace frame {

// Starts the winner sound and returns at once; a missing file or sound device means silence.
void playWinnerSound();

}  // namespace frame
