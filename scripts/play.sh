#!/usr/bin/env bash
# Builds the game and starts it. Until the window lands, this plays a campaign run headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target sim
exec build/release/sim run --mode Campaign --turns 10 "$@"
