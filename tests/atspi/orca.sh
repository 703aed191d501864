#!/usr/bin/env bash
# Plays an arranged deal by keys under its own X server, window manager and accessibility bus,
# with Orca running, and checks what Orca spoke (tests/atspi/speech.py); or, for GAME "events",
# without Orca, checks the events on the bus (tests/atspi/events.py).
# Exits 77 (skipped) when the X server, the bus, pyatspi, openbox, xdotool or Orca is missing.
# Usage: orca.sh OPENGAME GAME
set -uo pipefail
opengame=$1 game=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher openbox xdotool orca script; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is missing"; exit 77; }
export -n QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dbus-run-session -- bash -c '
    set -u
    opengame=$1 game=$2 here=$3 work=$4
    . "$here/session.sh"
    startDisplay 1280x1024
    # The checks read the English texts.
    export LC_ALL=C.UTF-8 LANGUAGE=
    # Orca keeps its settings in a home of its own, and speaks to no speech server: its debug
    # log records every line it would say.
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
    mkdir -p "$HOME"
    startBus
    openbox >/dev/null 2>&1 & wm=$!
    if [ "$game" = events ]; then
        /usr/bin/python3 "$here/events.py" "$opengame"; status=$?
        kill $wm $bus $xvfb 2>/dev/null; wait 2>/dev/null
        exit $status
    fi
    # Orca writes its log to a terminal, which takes each line as it comes (into a file, Python
    # would hold the lines back by the block); script copies it to the file as it comes. Only
    # one Orca runs for a user: one already running (that of the player) is left alone, and the
    # test is skipped.
    script -qfec "orca -d speech --debug-file /dev/tty" "$work/orca.log" \
        </dev/null >"$work/orca.out" 2>&1 & orca=$!
    # Orca is ready once it has started its registry of events.
    for _ in $(seq 1200); do
        grep -q "ORCA: Startup complete" "$work/orca.log" 2>/dev/null && break
        kill -0 $orca 2>/dev/null || break
        sleep 0.1
    done
    if ! kill -0 $orca 2>/dev/null; then
        echo "SKIP: Orca does not run here:"; cat "$work/orca.out" "$work/orca.log"
        kill $wm $bus $xvfb 2>/dev/null; wait 2>/dev/null
        exit 77
    fi
    /usr/bin/python3 "$here/speech.py" "$opengame" "$work/orca.log" "$game"; status=$?
    [ $status -eq 0 ] || { echo "--- what Orca spoke:"; grep "SPEECH OUTPUT" "$work/orca.log" | tail -n 60; }
    # QUINTARA_ORCA_LOG=FILE keeps the whole log.
    [ -n "${QUINTARA_ORCA_LOG:-}" ] && cp "$work/orca.log" "$QUINTARA_ORCA_LOG"
    # Orca itself, the child of script, is ended first and waited for: the next test can start
    # its own Orca only once this one is gone.
    reader=$(ps -o pid= --ppid $orca)
    [ -n "$reader" ] && kill $reader 2>/dev/null
    for _ in $(seq 600); do
        [ -n "$reader" ] && kill -0 $reader 2>/dev/null || break
        sleep 0.1
    done
    kill $orca $wm $bus $xvfb 2>/dev/null; wait 2>/dev/null
    exit $status
' bash "$opengame" "$game" "$here" "$work"
