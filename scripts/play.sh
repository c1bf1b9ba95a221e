#!/usr/bin/env bash
# Builds the game and starts it. Until the window lands, a campaign run is played in the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target sim
exec build/release/sim play --mode Campaign --interactive "$@"
