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
# An X display given as :N is there when its server's socket is.
x_display_there() {
    [ -n "${DISPLAY:-}" ] || return 1
    if [[ $DISPLAY =~ ^:([0-9]+) ]]; then
        [ -S "/tmp/.X11-unix/X${BASH_REMATCH[1]}" ]
    fi
}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    no_display "there is no display to show the program on (DISPLAY and WAYLAND_DISPLAY are not set)."
fi
extra_packages=()
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    # A Wayland display is a socket in the runtime folder, or wherever a full path puts it.
    socket=$WAYLAND_DISPLAY
    [[ $socket == /* ]] || socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
    if [ -S "$socket" ]; then
        extra_packages+=(qt6-wayland)
        export QT_QPA_PLATFORM="wayland;xcb"
    elif x_display_there; then
        echo "play.sh: no Wayland compositor answers at $socket; showing the program on the X display $DISPLAY." >&2
        unset WAYLAND_DISPLAY
        export QT_QPA_PLATFORM=xcb
    else
        no_display "no Wayland compositor answers at $socket (WAYLAND_DISPLAY=$WAYLAND_DISPLAY), and there is no X display to use instead."
    fi
elif ! x_display_there; then
    no_display "no X server is running on display $DISPLAY."
fi

scripts/deps.sh play "${extra_packages[@]}"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUINTARA_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target quintara quintara-help quintara-sound data
exec build/release/bin/quintara
