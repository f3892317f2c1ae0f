#!/usr/bin/env bash
# The frame that completes a board, on slow storage: the game offscreen plays
# a board by itself, saving into a fresh data folder, with every fsync and
# fdatasync slowed by the shim bench/services/SlowSync.cpp. Prints each run's
# worst frame around the completion and over the whole run, then min, median
# and max over the runs.
#   bash scripts/slow-storage.sh BUILD_DIR [RUNS] [SYNC_MS]
# BUILD_DIR is a build with -DTESSERA_WITH_SDL=ON -DTESSERA_BENCH=ON.
set -euo pipefail
BUILD="${1:?usage: slow-storage.sh BUILD_DIR [RUNS] [SYNC_MS]}"
RUNS="${2:-5}"
export TESSERA_SLOW_SYNC_MS="${3:-30}"
SHIM="$BUILD/bench/services/libslow_sync.so"
GAME="$BUILD/src/app/tessera"
[ -f "$SHIM" ] || cmake --build "$BUILD" --target slow_sync
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
completion=() whole=()
for run in $(seq 1 "$RUNS"); do
  out="$(LD_PRELOAD="$SHIM" "$GAME" --offscreen --demo --mode Normal --board 0 --seed "$run" --profile \
    --data-dir "$WORK/data$run" 2>&1)"
  # A phase's worst frame is the figure before "(frame)". The board completes
  # in play; the frame after it starts the finishing phase.
  worst() { grep -E "$1" <<<"$out" | sed -E 's/.* ([0-9.]+) \( *[0-9]+\).*/\1/' | sort -g | tail -1; }
  c="$(worst '^BlockGame: (play|finishing) ')"
  a="$(worst '^[A-Za-z]+: [a-z ]+ +[0-9]+ +[0-9.]+ +[0-9.]+ +[0-9.]+ \( *[0-9]+\)')"
  syncs="$(grep '^slow sync:' <<<"$out" | tail -1)"
  echo "run $run: worst frame in play and finishing $c ms, in the whole run $a ms; $syncs"
  completion+=("$c") whole+=("$a")
done
summary() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "min %s, median %s, max %s ms\n", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
echo "completion (play and finishing), $RUNS runs, ${TESSERA_SLOW_SYNC_MS} ms per sync: $(summary "${completion[@]}")"
echo "whole run: $(summary "${whole[@]}")"
