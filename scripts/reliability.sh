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

# The fuzz targets for a minute each, when clang is there.
if command -v clang++ >/dev/null; then
  FUZZ="${FUZZ_BUILD:-build/fuzz}"
  cmake -S . -B "$FUZZ" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTESSERA_WITH_SDL=OFF -DTESSERA_BENCH=OFF -DTESSERA_FUZZ=ON >/dev/null
  cmake --build "$FUZZ" -j"$(( $(nproc) < 4 ? $(nproc) : 4 ))" --target fuzz_progress fuzz_solution fuzz_board_template fuzz_prefs \
    fuzz_picture fuzz_picture_progress
  for target in progress:progress solution:solution board_template:board prefs:prefs picture:picture \
    picture_progress:picture_progress; do
    name="${target%%:*}" corpus="${target##*:}"
    cp -r "tests/fuzz/corpus/$corpus" "$WORK/$corpus"
    "$FUZZ/tests/fuzz/fuzz_$name" -max_total_time=60 -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
      "$WORK/$corpus" 2>&1 | grep -E "stat::number_of_executed_units|stat::new_units_added|ERROR" | sed "s/^/fuzz_$name: /"
  done
fi
