#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Tessera and starts it.
# Arguments are passed to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DTESSERA_TESTS=OFF -DTESSERA_BENCH=OFF
cmake --build build/play --target tessera -j"$(nproc)"
exec build/play/src/app/tessera "$@"
