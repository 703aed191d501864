#!/usr/bin/env bash
# Starts a program under the X display in $DISPLAY, waits until a window with the given title is
# visible, then ends it. Timing this whole script times start-up to the first window.
#   bench/startup.sh PROGRAM "WINDOW TITLE"
set -u
program=$1
title=$2
"$program" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || exit 1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
