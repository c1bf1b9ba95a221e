#!/usr/bin/env bash
# Builds the game and starts it in its window. `--terminal` plays a campaign run in the terminal
# instead (the headless player), passing the other arguments on.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
if [ "${1:-}" = "--terminal" ]; then
    shift
    cmake --build --preset release -j "$(nproc)" --target sim
    exec build/release/sim play --mode Campaign --interactive "$@"
fi
cmake --build --preset release -j "$(nproc)" --target shoreguard
exec build/release/shoreguard
