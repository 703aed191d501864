#!/usr/bin/env bash
# Times the program's start-up to its visible chooser, and its peak memory, against the two floors
# (a bare Qt window, and a Qt window with nine labelled buttons), in one run, programs in turn.
# Uses the X display in $DISPLAY, or starts Xvfb when there is none.
#   bench/startup.sh [ROUNDS] [BUILD_BIN_FOLDER]
set -euo pipefail
rounds=${1:-21}
bin=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/release/bin}
for program in quintara barewindow ninebuttons startuptimer; do
    [ -x "$bin/$program" ] || { echo "$bin/$program is missing: build the release first" >&2; exit 1; }
done
xvfb=""
if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "No display and no Xvfb (apt install xvfb)" >&2; exit 1; }
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; rm -f "$number_file"' EXIT
    until [ -s "$number_file" ]; do
        kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.05
    done
    export DISPLAY=":$(cat "$number_file")"
fi
"$bin/startuptimer" -n "$rounds" barewindow="$bin/barewindow" ninebuttons="$bin/ninebuttons" \
    quintara="$bin/quintara"
