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
    display=$( { Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>&1 >/dev/null 2>&1 & echo "pid $!" >&2; } 2>/tmp/xvfb.$$ | head -n1)
    xvfb=$(sed -n "s/pid //p" /tmp/xvfb.$$); rm -f /tmp/xvfb.$$
    export DISPLAY=:$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
    # Waits of up to a minute, for a slow machine: the launcher owns its name on the session bus
    # (asked of the bus itself: a call to the name would start a second launcher), the game shows
    # its cursor.
    for _ in $(seq 600); do
        dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
        sleep 0.1
    done
    out=$(mktemp)
    "$opengame" "$window" "$seed" > "$out" & game=$!
    for _ in $(seq 600); do grep -q "^cursor:" "$out" && break; kill -0 $game 2>/dev/null || break; sleep 0.1; done
    cursor=$(sed -n "s/^cursor: //p" "$out")
    /usr/bin/python3 "$here/readtable.py" opengame "$cursor" ${ts:+"$ts"}; status=$?
    kill $game $bus $xvfb 2>/dev/null; wait 2>/dev/null; rm -f "$out"
    exit $status
' bash "$opengame" "$window" "$seed" "$here" "$ts"
