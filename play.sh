#!/usr/bin/env bash
# Builds a release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUINTARA_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target quintara quintara-help data
exec build/release/bin/quintara
