#!/usr/bin/env bash
# Builds a release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

# The program is a desktop program: without a display there is nothing to show it on.
no_display() {
    echo "play.sh: $1" >&2
    echo "Start it from a desktop session (or through ssh -X), with DISPLAY or WAYLAND_DISPLAY set." >&2
    exit 1
}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    no_display "there is no display to show the program on (DISPLAY and WAYLAND_DISPLAY are not set)."
fi
if [ -z "${WAYLAND_DISPLAY:-}" ] && [[ $DISPLAY =~ ^:([0-9]+) ]] &&
    [ ! -S "/tmp/.X11-unix/X${BASH_REMATCH[1]}" ]; then
    no_display "no X server is running on display $DISPLAY."
fi

scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUINTARA_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target quintara quintara-help quintara-sound data
exec build/release/bin/quintara
