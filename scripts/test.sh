#!/usr/bin/env bash
# Builds and runs every test, in the release build and under the address and UB sanitizers, after
# a short run of every fuzz target; before the release tests, clang's sim must play as g++'s.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
status=0
# First, so that the run still ends on ctest's summary.
echo "== fuzz targets, 10 seconds each"
scripts/fuzz.sh 10 || status=1
for preset in release asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    if [ "$preset" = release ]; then
        echo "== clang's sim against g++'s"
        scripts/clang-check.sh || status=1
    fi
    echo "== tests: $preset"
    ctest --preset "$preset" -j "$jobs" || status=1
done
exit $status
