#!/usr/bin/env bash
# Opens a dealt game under its own X server and accessibility bus and reads it through AT-SPI.
# Exits 77 (skipped) when the X server, the bus or pyatspi is missing. With TS, a translation
# source, the game runs in the language the environment names, and its names are checked
# against that translation.
# Usage: atspi.sh OPENGAME WINDOW SEED [TS]
set -uo pipefail
opengame=$1 window=$2 seed=$3 ts=${4:-}
here=$(dirname "$0")
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is missing"; exit 77; }
export -n QT_QPA_PLATFORM
exec dbus-run-session -- bash -c '
    set -u
    opengame=$1 window=$2 seed=$3 here=$4 ts=$5
    exec 3>&1
    . "$here/session.sh"
    startDisplay 1024x768
    startBus
    # Waits of up to a minute, for a slow machine: the game shows its cursor.
    out=$(mktemp)
    "$opengame" "$window" "$seed" > "$out" & game=$!
    for _ in $(seq 600); do grep -q "^cursor:" "$out" && break; kill -0 $game 2>/dev/null || break; sleep 0.1; done
    cursor=$(sed -n "s/^cursor: //p" "$out")
    /usr/bin/python3 "$here/readtable.py" opengame "$cursor" ${ts:+"$ts"}; status=$?
    kill $game $bus $xvfb 2>/dev/null; wait 2>/dev/null; rm -f "$out"
    exit $status
' bash "$opengame" "$window" "$seed" "$here" "$ts"
