#!/usr/bin/env bash
# Times the program's start-up to its chooser mapped and painted, and its peak memory, against
# the two floors (a bare Qt window, and a Qt window with nine labelled buttons), in one run,
# programs in turn. Uses the X display in $DISPLAY, or starts Xvfb when there is none.
#   bench/startup.sh [ROUNDS] [BUILD_BIN_FOLDER]
set -euo pipefail
rounds=${1:-21}
bin=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/release/bin}
for program in quintara barewindow ninebuttons startuptimer; do
    [ -x "$bin/$program" ] || { echo "$bin/$program is missing: build the release first" >&2; exit 1; }
done
source "$(dirname "$0")/xvfb.sh"
"$bin/startuptimer" -n "$rounds" barewindow="$bin/barewindow" ninebuttons="$bin/ninebuttons" \
    quintara="$bin/quintara"
