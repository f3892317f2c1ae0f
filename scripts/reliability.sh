#!/usr/bin/env bash
# The long forms of the reliability runs (tests/reliability/README.md).
#   bash scripts/reliability.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build/reliability}"
if [ ! -x "$BUILD/tests/reliability/reliability_soak" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSERA_WITH_SDL=OFF -DTESSERA_BENCH=OFF
  cmake --build "$BUILD" -j"$(( $(nproc) < 4 ? $(nproc) : 4 ))" --target reliability_kill reliability_soak reliability_monkey
fi
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
R="$BUILD/tests/reliability"
/usr/bin/time -f "kill: %e s, max RSS %M kB" "$R/reliability_kill" 300 "$WORK/kill"
/usr/bin/time -f "soak: %e s, max RSS %M kB" "$R/reliability_soak" 1000 256
/usr/bin/time -f "monkey: %e s, max RSS %M kB" "$R/reliability_monkey" 100000
