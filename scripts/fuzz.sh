#!/usr/bin/env bash
# Builds the fuzz targets (in the asan preset's build) and runs each for SECONDS (30 by default), seeded from
# fuzz/corpus/<target>/, as many at once as there are cores. Fails when a target finds an input
# that crashes it, hangs, leaks or breaks one of its checks; the input is kept under
# build/asan/runs/<target>/ and belongs in the damaged-input tests once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake --preset asan >/dev/null
cmake --build --preset asan --target shoreguard-fuzz -j "$(nproc)"

runs=build/asan/runs
rm -rf "$runs"
mkdir -p "$runs"
# Every input is written to a scratch folder: in memory where the machine has such a folder.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

run_target() {
    local name=$1
    local run="$runs/$name"
    mkdir -p "$run/corpus"
    # New inputs go to the run's own folder: the seeds in the repository stay as they are.
    if timeout $((seconds + 120)) "build/asan/fuzz/fuzz-$name" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -dict=fuzz/json.dict \
        -artifact_prefix="$run/" "$run/corpus" "fuzz/corpus/$name" >"$run/log" 2>&1; then
        echo "fuzz $name: $(grep -a 'DONE' "$run/log" | tail -n 1)"
        echo ok >"$run/result"
    else
        echo "fuzz $name: FOUND A FAULT (log $run/log, inputs: $(ls "$run" | grep -E '^(crash|leak|timeout|oom)-' | tr '\n' ' '))"
        grep -a -E 'ERROR|SUMMARY|broken promise|message:' "$run/log" | head -n 20 || true
    fi
}

targets=()
for binary in build/asan/fuzz/fuzz-*; do
    targets+=("${binary##*/fuzz-}")
done
for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
    run_target "$name" &
done
wait

status=0
for name in "${targets[@]}"; do
    [ -f "$runs/$name/result" ] || status=1
done
exit $status
