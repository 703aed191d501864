#!/usr/bin/env bash
# Regenerates the figures in bench/README.md: every benchmark beside its floor, timed in one run.
#   bench/report.sh [ROUNDS] [BUILD_BIN_FOLDER] [EARLIER_BIN_FOLDER]
# With an earlier build's bin folder, that build is timed beside this one, in turn, as "before".
# Uses the X display in $DISPLAY, or starts Xvfb. Set DRAG_AT=X,Y to where a press on the first
# chooser button's game window lifts a card (default: the first column's card).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=${1:-7}
bin=${2:-$here/../build/release/bin}
before=${3:-}
drag_at=${DRAG_AT:-40,190}
first_button=84,40 # the middle of the chooser's first game button, as of the floor's
poker_button=84,152 # the first button of the third row: Poker's, the game with most marks
readme=$here/README.md
for program in quintara barewindow ninebuttons paintingbuttons startuptimer benchmarks firstdeal; do
    [ -x "$bin/$program" ] || { echo "$bin/$program is missing: build the release first" >&2; exit 1; }
done
if [ -n "$before" ]; then
    for program in quintara benchmarks; do
        [ -x "$before/$program" ] || { echo "$before/$program is missing" >&2; exit 1; }
    done
    [ -x "$before/firstdeal" ] || echo "$before/firstdeal is missing: no first deals before" >&2
fi
source "$here/xvfb.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb_pid:-}" ] && kill $xvfb_pid 2>/dev/null; true' EXIT
# A runtime folder of the run's own: a program already running elsewhere on this machine would
# otherwise hold the lock, and every start timed would be a second start.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The builds to time: this one, and the earlier one when given.
builds=(now)
declare -A folder=([now]=$bin)
if [ -n "$before" ]; then builds+=(before); folder[before]=$before; fi
label() { [ "$1" = now ] && echo "quintara" || echo "quintara before"; }

# "median [min–max]" of the numbers on standard input.
spread() {
    sort -g | awk -v d="${1:-1}" '{ v[NR] = $1 } END {
        if (NR == 0) { print "–"; exit }
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.*f [%.*f–%.*f]", d, m, d, v[1], d, v[NR] }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "Start-up, opening a game and a real drag, under X ..." >&2
programs=(barewindow="$bin/barewindow" ninebuttons="$bin/ninebuttons")
for b in "${builds[@]}"; do programs+=("$(label "$b" | tr ' ' _)=${folder[$b]}/quintara"); done
"$bin/startuptimer" -r -n "$rounds" "${programs[@]}" >"$work/start"
"$bin/startuptimer" -r -n "$rounds" -c "$first_button" "${programs[@]:1}" >"$work/open"
"$bin/startuptimer" -r -n "$rounds" -c "$poker_button" "${programs[@]:1}" >"$work/openpoker"
# ninebuttons' window paints nothing as the pointer moves; paintingbuttons' repaints a card.
drag_programs=("${programs[1]}" paintingbuttons="$bin/paintingbuttons" "${programs[@]:2}")
"$bin/startuptimer" -r -n "$rounds" -c "$first_button" -d "$drag_at,300,100" \
    "${drag_programs[@]}" >"$work/drag100"
"$bin/startuptimer" -r -n "$rounds" -c "$first_button" -d "$drag_at,2000,1000" \
    "${drag_programs[@]}" >"$work/drag1000"
figure() { awk -F'\t' -v p="$2" -v f="$3" '$1 == p && $2 == f { printf "%.1f [%.1f–%.1f]", $3, $4, $5 }' "$1"; }
figure_median() { awk -F'\t' -v p="$2" -v f="$3" '$1 == p && $2 == f { print $3 }' "$1"; }

echo "First deals ..." >&2
: >"$work/deals"
mapfile -t games < <("$bin/firstdeal" --list 2>/dev/null)
# A build older than the first-deal timer has no first deals to report.
deal_builds=()
for b in "${builds[@]}"; do [ -x "${folder[$b]}/firstdeal" ] && deal_builds+=("$b"); done
for ((r = 0; r < rounds; ++r)); do
    for b in "${deal_builds[@]}"; do
        for name in floor "${games[@]%%$'\t'*}"; do
            echo "$b $("${folder[$b]}/firstdeal" "$name" 2>/dev/null)" >>"$work/deals"
        done
    done
done
# An earlier build may not print every column.
deal_column() { awk -v b="$1" -v n="$2" -v c="$3" '$1 == b && $2 == n && $c != "" { print $c }' "$work/deals"; }

echo "Benchmarks at device pixel ratio 1 and 2 ..." >&2
# One repetition per build and ratio in turn, round after round, as the programs above.
run_benchmarks() { # BUILD SCALE SUFFIX [ARGS...]
    local b=$1 scale=$2 suffix=$3
    shift 3
    QT_SCALE_FACTOR=$scale "${folder[$b]}/benchmarks" --benchmark_format=csv "$@" 2>/dev/null |
        awk -F, -v b="$b" -v s="$scale" -v x="$suffix" 'NR > 1 { gsub(/"/, "", $1); print b, s, $1 x, $4 }' \
        >>"$work/bench"
}
for ((r = 0; r < rounds; ++r)); do
    for b in "${builds[@]}"; do
        for scale in 1 2; do
            run_benchmarks "$b" "$scale" ""
            # The drag frames once more with many times the iterations: the figure must not move.
            run_benchmarks "$b" "$scale" _long --benchmark_filter=DragFrame --benchmark_min_time=2
        done
    done
done
# "median [least–most]" of the ratio of two benchmarks' figures, round by round; the bottom one
# from this build when the build has none (an earlier build without the floor's benchmark).
bench_ratio() { # BUILD SCALE TOP BOTTOM
    local floor_build=$1
    awk -v b="$1" -v s="$2" -v u="$4" '$1 == b && $2 == s && $3 == u { found = 1 } END { exit !found }' \
        "$work/bench" || floor_build=now
    awk -v b="$1" -v f="$floor_build" -v s="$2" -v t="$3" -v u="$4" '
        $1 == b && $2 == s && $3 == t { top[++n] = $4 }
        $1 == f && $2 == s && $3 == u { bottom[++m] = $4 }
        END { for (i = 1; i <= n && i <= m; ++i) print top[i] / bottom[i] }' "$work/bench" | spread 2
}
bench_cell() { awk -v b="$1" -v s="$2" -v n="$3" '$1 == b && $2 == s && $3 == n { print $4 }' "$work/bench" | spread "${4:-1}"; }

{
    echo "<!-- Generated by bench/report.sh; edits between these marks are overwritten. -->"
    echo
    echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)," \
        "$rounds rounds; each figure is the median [least–most] of the rounds."
    echo
    echo "### Start-up to the chooser, and peak memory (Xvfb)"
    echo
    echo "\"Painted\" is the last rectangle of the first window's paint burst, seen by a damage on the root opened before the exec; its CPU time is the program's threads' by then, and the peak memory is read when the program has ended, closed after the burst. Beside them what was once called painted: the first report of a damage made on the window at its map, which comes for the whole window whether it was drawn or not, and the peak memory by then."
    echo
    echo "| program | mapped ms | damage made ms | painted ms | painted / ninebuttons | CPU to painted ms | CPU / ninebuttons | peak MB at damage made | peak MB |"
    echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|"
    floor=$(figure_median "$work/start" ninebuttons "painted ms")
    cpu_floor=$(figure_median "$work/start" ninebuttons "cpu to painted ms")
    for entry in "${programs[@]}"; do
        p=${entry%%=*}
        ratio=$(awk -v a="$(figure_median "$work/start" "$p" "painted ms")" -v f="$floor" 'BEGIN { printf "%.3f", a / f }')
        cpu_ratio=$(awk -v a="$(figure_median "$work/start" "$p" "cpu to painted ms")" -v f="$cpu_floor" 'BEGIN { printf "%.3f", a / f }')
        echo "| ${p//_/ } | $(figure "$work/start" "$p" "mapped ms") | $(figure "$work/start" "$p" "damage made ms") | $(figure "$work/start" "$p" "painted ms") | $ratio | $(figure "$work/start" "$p" "cpu to painted ms") | $cpu_ratio | $(figure "$work/start" "$p" "peak MB at damage made") | $(figure "$work/start" "$p" "peak MB") |"
    done
    echo
    echo "### From the click on the chooser's first game button to its window (Xvfb)"
    echo
    echo "The floor is \`ninebuttons\`, whose buttons open a window of a game window's size that paints a fill."
    echo
    echo "| game | program | mapped ms | damage made ms | painted ms | map to painted ms | map to painted / ninebuttons | CPU to painted ms | peak MB |"
    echo "|---|---|---:|---:|---:|---:|---:|---:|---:|"
    for game in Klondike:open Poker:openpoker; do
        file=$work/${game#*:}
        floor=$(figure_median "$file" ninebuttons "open map to painted ms")
        for entry in "${programs[@]:1}"; do
            p=${entry%%=*}
            ratio=$(awk -v a="$(figure_median "$file" "$p" "open map to painted ms")" -v f="$floor" 'BEGIN { printf "%.3f", a / f }')
            echo "| ${game%%:*} | ${p//_/ } | $(figure "$file" "$p" "open mapped ms") | $(figure "$file" "$p" "open damage made ms") | $(figure "$file" "$p" "open painted ms") | $(figure "$file" "$p" "open map to painted ms") | $ratio | $(figure "$file" "$p" "open cpu to painted ms") | $(figure "$file" "$p" "peak MB") |"
        done
    done
    echo
    echo "### A real drag (Xvfb, the pointer moved by XTest)"
    echo
    echo "CPU time of the whole program per pointer motion while a card of the first game is dragged round a figure eight. The floors take the same press and motions over their opened window: \`ninebuttons\`' paints nothing for them, \`paintingbuttons\`' repaints a card-sized picture over a fill at every motion with the toolkit's painter. The ratios are to \`paintingbuttons\`. The rest of a program's time is its thread that reads the window system's events."
    echo
    echo "| program | 100 motions/s, µs | of it, main thread | ratio, all / main | 1,000 motions/s, µs | of it, main thread | ratio, all / main |"
    echo "|---|---:|---:|---:|---:|---:|---:|"
    for entry in "${drag_programs[@]}"; do
        p=${entry%%=*}
        ratios=()
        for rate in drag100 drag1000; do
            ratios+=("$(awk -v a="$(figure_median "$work/$rate" "$p" "drag cpu us/motion")" -v f="$(figure_median "$work/$rate" paintingbuttons "drag cpu us/motion")" \
                -v m="$(figure_median "$work/$rate" "$p" "drag main thread us/motion")" -v g="$(figure_median "$work/$rate" paintingbuttons "drag main thread us/motion")" \
                'BEGIN { printf "%.2f / %.2f", a / f, m / g }')")
        done
        echo "| ${p//_/ } | $(figure "$work/drag100" "$p" "drag cpu us/motion") | $(figure "$work/drag100" "$p" "drag main thread us/motion") | ${ratios[0]} | $(figure "$work/drag1000" "$p" "drag cpu us/motion") | $(figure "$work/drag1000" "$p" "drag main thread us/motion") | ${ratios[1]} |"
    done
    echo
    echo "### The first deal: from the one-second timer to the dealt table painted (offscreen)"
    echo
    echo "Cold: the first window of a run; warm: the same game opened again. The floor is a window whose one-second timer paints a fill. \"Fired\" is when the timer fired, from the start of the window's making; \"late\" is how long past its second it fired, from the timer's own making (a few microseconds before the window starts it), which leaves out the making of the window around it."
    echo
    echo "| game | build | cold ms | warm ms | cold / warm | cold fired ms | warm fired ms | cold late ms | warm late ms |"
    echo "|---|---|---:|---:|---:|---:|---:|---:|---:|"
    for entry in "floor"$'\t'"floor window" "${games[@]}"; do
        name=${entry%%$'\t'*}
        caption=${entry#*$'\t'}
        for b in "${deal_builds[@]}"; do
            cold=$(deal_column "$b" "$name" 3 | median)
            warm=$(deal_column "$b" "$name" 4 | median)
            ratio=$(awk -v a="$cold" -v w="$warm" 'BEGIN { printf "%.2f", a / w }')
            echo "| $caption | $b | $(deal_column "$b" "$name" 3 | spread 2) | $(deal_column "$b" "$name" 4 | spread 2) | $ratio | $(deal_column "$b" "$name" 5 | spread 1) | $(deal_column "$b" "$name" 6 | spread 1) | $(deal_column "$b" "$name" 7 | spread 2) | $(deal_column "$b" "$name" 8 | spread 2) |"
        done
    done
    echo
    echo "### Composing and New Game with its paint (offscreen, µs)"
    echo
    echo "Google Benchmark programs in \`benchmarks\`, run at \`QT_SCALE_FACTOR\` 1 and 2. A drag frame is one DoDrag (or BlockDrag of 4 cards) and its paint, delivered as the event loop delivers it; rows ending in \"_long\" run the same frames for two seconds each, many times the iterations, and must read the same."
    echo
    echo "| benchmark | build | dpr 1 | dpr 2 |"
    echo "|---|---|---:|---:|"
    names=$(awk '$1 == "now" && $2 == 1 { print $3 }' "$work/bench" | awk '!seen[$0]++')
    while read -r name; do
        for b in "${builds[@]}"; do
            if [[ $name == BM_ComposeFullTable/* || $name == BM_CopyTableFrame/* ]]; then
                # The ratio is the benchmark's own argument.
                [ "${name#*/}" = 1 ] || continue
                caption="full table of 52 cards"
                [[ $name == BM_CopyTableFrame/* ]] && caption="a copy of its frame"
                one=$(bench_cell "$b" 1 "${name%/*}/1") two=$(bench_cell "$b" 1 "${name%/*}/2")
                [ "$one$two" = "––" ] || echo "| $caption | $b | $one | $two |"
                continue
            fi
            one=$(bench_cell "$b" 1 "$name") two=$(bench_cell "$b" 2 "$name")
            # A benchmark the earlier build does not have gets no row of its own.
            [ "$one$two" = "––" ] && continue
            echo "| $name | $b | $one | $two |"
        done
    done <<<"$names"
    # Paired figures of the same build and round: a full table against a copy of its frame (an
    # earlier build without the copy against this build's copy in the same round), and Poker's
    # New Game (the most marks) against Golf's.
    echo
    echo "| ratio, the median of the rounds | build | dpr 1 | dpr 2 |"
    echo "|---|---|---:|---:|"
    for pair in "full table / a copy of its frame:BM_ComposeFullTable/S:BM_CopyTableFrame/S" \
        "Poker's New Game / Golf's:NewGame/poker:NewGame/golf"; do
        IFS=: read -r caption top bottom <<<"$pair"
        for b in "${builds[@]}"; do
            cells=()
            for scale in 1 2; do
                t=${top/S/$scale} u=${bottom/S/$scale} s=$scale
                [[ $top == */S ]] && s=1
                cells+=("$(bench_ratio "$b" "$s" "$t" "$u")")
            done
            echo "| $caption | $b | ${cells[0]} | ${cells[1]} |"
        done
    done
} >"$work/tables"

awk -v tables="$work/tables" '
    /<!-- report:begin -->/ { print; while ((getline line < tables) > 0) print line; skip = 1; next }
    /<!-- report:end -->/ { skip = 0 }
    !skip { print }' "$readme" >"$work/readme"
grep -q '<!-- report:begin -->' "$readme" || { echo "bench/README.md has no report marks" >&2; exit 1; }
cp "$work/readme" "$readme"
cat "$work/tables"
