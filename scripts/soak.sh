#!/usr/bin/env bash
# Storms every game with random input under AddressSanitizer and UndefinedBehaviorSanitizer:
# a million events per game by default, the games side by side across the machine's cores.
# Prints one line per game and fails when any storm breaks an invariant or a sanitizer stops it.
#
#   scripts/soak.sh [--events N] [--seeds A,B,C]
#
# Without --seeds each run draws fresh seeds; a failing line names its seeds, so it can be
# replayed with --seeds.
set -euo pipefail
cd "$(dirname "$0")/.."

events=1000000
seeds=""
readonly SeedsPerGame=4
while [ $# -gt 0 ]; do
    case "$1" in
        --events) events=$2; shift 2 ;;
        --seeds) seeds=$2; shift 2 ;;
        *) echo "usage: $0 [--events N] [--seeds A,B,C]" >&2; exit 2 ;;
    esac
done

scripts/deps.sh test time
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DQUINTARA_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$(nproc)" >/dev/null

# Every game folder with a test program of its own: tst_registry checks that the folders are the
# games games/registry.cpp lists.
games=()
for list in games/*/CMakeLists.txt; do
    game=$(basename "$(dirname "$list")")
    [ "$game" != common ] && [ -f "tests/tst_$game.cpp" ] && games+=("$game")
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

freshSeeds()
{
    local list="" i
    for ((i = 0; i < SeedsPerGame; i++)); do
        list+="${list:+,}$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')"
    done
    echo "$list"
}

for game in "${games[@]}"; do
    gameSeeds=${seeds:-$(freshSeeds)}
    count=$(tr ',' '\n' <<<"$gameSeeds" | wc -l)
    echo "$gameSeeds" >"$out/$game.seeds"
    echo $((events / count)) >"$out/$game.each"
    (
        export QT_QPA_PLATFORM=offscreen QT_ASSUME_STDERR_HAS_CONSOLE=1
        export QUINTARA_STORM_SEED_LIST=$gameSeeds QUINTARA_STORM_EVENTS=$((events / count))
        export QTEST_FUNCTION_TIMEOUT=$((24 * 3600 * 1000))
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
        export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        status=0
        /usr/bin/time -f "%e %M" -o "$out/$game.time" \
            "build/asan/bin/tst_$game" storm >"$out/$game.log" 2>&1 || status=$?
        echo "$status" >"$out/$game.status"
    ) &
done
wait

failed=0
printf '%-14s %9s  %-47s %8s %9s  %s\n' game events seeds wall peak breaks
for game in "${games[@]}"; do
    # time's last line holds the figures; a line before it tells of a failing status.
    read -r wall peak < <(tail -1 "$out/$game.time") || { wall=? peak=0; }
    passed=$(grep -c '^PASS   : .*::storm(' "$out/$game.log" || true)
    broken=$(grep -c '^FAIL!  : .*::storm(' "$out/$game.log" || true)
    status=$(cat "$out/$game.status")
    # A sanitizer's stop or a crash ends the program before its rows report.
    [ "$status" != 0 ] && [ "$broken" = 0 ] && broken=1
    [ "$broken" != 0 ] && failed=1
    printf '%-14s %9s  %-47s %7ss %6s MB  %s\n' "$game" "$((passed * $(cat "$out/$game.each")))" \
        "$(cat "$out/$game.seeds")" "$wall" "$((peak / 1024))" "$broken"
    if [ "$broken" != 0 ]; then
        grep -E '^FAIL!|Loc:|ERROR: |runtime error' "$out/$game.log" | head -8 | sed 's/^/    /'
    fi
done
exit $failed
