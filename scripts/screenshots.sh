#!/usr/bin/env bash
# Makes the README's pictures from the real program on an X server of its own: the chooser, and
# three games a few moves into play (the moves of tests/e2e/games.txt, on the same frozen-clock
# deals).
#
#   scripts/screenshots.sh [PROGRAM]     (default build/release/bin/quintara)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release/bin/quintara}")
out=docs/screenshots
readonly Shown=("Klondike" "Pyramid" "Golf Solitaire")
readonly FrozenTime="2036-01-01 12:00:00"
readonly ProductName="The Quintara Solitaire Collection"
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -1)

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(tr -d '\n' <"$work/display")" XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$out"

window() { xdotool search --sync --all --onlyvisible --pid "$1" --name "^$2\$" | head -1; }
origin() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
# The pointer, at client pixels of the table whose top left is tx ty.
at() { echo $((tx + $1)) $((ty + $2)); }
press() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.6; }
drag()
{
    xdotool mousemove $(at "$1" "$2") sleep 0.1 mousedown 1
    xdotool mousemove $(at $((($1 + $3) / 2)) $((($2 + $4) / 2))) sleep 0.05
    xdotool mousemove $(at "$3" "$4") sleep 0.05 mouseup 1
    sleep 0.6
}
start()
{
    LD_PRELOAD=$faketime FAKETIME="$FrozenTime" FAKETIME_DONT_FAKE_MONOTONIC=1 "$program" &
    pid=$!
    pids+=($pid)
    chooser=$(window "$pid" "$ProductName")
    sleep 0.5
}

start
import -window "$chooser" "$out/chooser.png"
kill "$pid"

for wanted in "${Shown[@]}"; do
    IFS='|' read -r name button caption size _ _ stock move _ _ < <(grep "^$wanted|" tests/e2e/games.txt)
    start
    origin "$chooser"
    read -r bl bt <<<"$button"
    tx=$X ty=$Y
    press $((bl / 15 + 68)) $((bt / 15 + 16))
    game=$(window "$pid" "$caption")
    origin "$game"
    read -r _ ch <<<"$size"
    tx=$X ty=$((Y + HEIGHT - ch))
    sleep 1.5
    read -r stockAt times when <<<"$stock"
    if [ "$stockAt" != - ] && [ "${when:-}" != after ]; then
        for _ in $(seq "$times"); do press $((${stockAt%,*} + 35)) $((${stockAt#*,} + 48)); done
    fi
    IFS=';' read -ra moves <<<"$move"
    for one in "${moves[@]}"; do
        read -r from drop _ <<<"$one"
        drag $((${from%,*} + 35)) $((${from#*,} + 30)) "${drop%,*}" "${drop#*,}"
    done
    file=$(tr 'A-Z ' 'a-z-' <<<"${name%% Solitaire}")
    import -window "$game" "$out/$file.png"
    kill "$pid"
    echo "$out/$file.png"
done
echo "$out/chooser.png"
