#!/usr/bin/env bash
# Builds and runs every test twice: in a normal build, then under AddressSanitizer and
# UndefinedBehaviorSanitizer. The second half runs whatever became of the first; the last line
# says which half failed, and which tests.
set -uo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test || exit 1
# QUINTARA_JOBS caps the parallel builds and tests on a shared machine.
jobs=${QUINTARA_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
began=$(date +%s)

# The end-to-end runs add a line per game to this file as they play; it is shown as it grows.
mkdir -p build
export E2E_PROGRESS=$PWD/build/e2e-progress.log
: >"$E2E_PROGRESS"
tail -n 0 -F "$E2E_PROGRESS" 2>/dev/null &
follower=$!
trap 'kill $follower 2>/dev/null' EXIT

# A compiler cache turns a second build of the same sources (another clone, the ordinary user's
# run in CI) into copies. The base folder makes the paths it hashes relative to the clone; the
# test folders QtTest compiles into every test only serve a data lookup no test makes.
cache=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
    export CCACHE_IGNOREOPTIONS="-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*"
    cache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

verdicts=()
failed=0
# Builds one half and runs its tests: half NAME FOLDER [CMAKE OPTION...]; the environment the
# tests need comes before the call.
half()
{
    local name=$1 folder=$2
    shift 2
    echo "== the $name build, in $folder"
    if ! cmake -S . -B "$folder" "${cache[@]}" "$@" >/dev/null || ! cmake --build "$folder" -j"$jobs"; then
        verdicts+=("the $name half did not build")
        failed=1
        return
    fi
    echo "== the $name tests"
    rm -f "$folder/Testing/Temporary/LastTestsFailed.log"
    if ctest --test-dir "$folder" --output-on-failure -j"$jobs"; then
        verdicts+=("the $name half passed")
    else
        local list
        list=$(cut -d: -f2 "$folder/Testing/Temporary/LastTestsFailed.log" 2>/dev/null | paste -sd, - | sed 's/,/, /g')
        # Kept for a look later: the next run writes over CTest's own log.
        local kept
        kept=build/$name-failed-$(date +%Y%m%d-%H%M%S).log
        cp "$folder/Testing/Temporary/LastTest.log" "$kept" 2>/dev/null || kept="no log"
        verdicts+=("the $name half failed (${list:-no test list}; $kept)")
        failed=1
    fi
}

half release build/release -DCMAKE_BUILD_TYPE=Release -DQUINTARA_BENCH=ON
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    half sanitizer build/asan -DCMAKE_BUILD_TYPE=Debug -DQUINTARA_SANITIZE=ON

read -r load1 load5 load15 _ </proc/loadavg
summary="test.sh: $(IFS=';'; echo "${verdicts[*]}" | sed 's/;/; /g') in $(( ($(date +%s) - began) / 60 )) min on $jobs cores (load average $load5 over the last 5 minutes)."
echo "$summary"
exit $failed
