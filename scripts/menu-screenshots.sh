#!/usr/bin/env bash
# Remakes the menu pictures of docs/ offscreen at 1280 x 720: the home screen
# at a first start and with progress, and the board selection's first and last
# pages. The progress is made the real way, by the game playing boards by
# itself (Normal 0 to 44, Hard 0 to 2), so it takes a few minutes.
#   bash scripts/menu-screenshots.sh [path/to/tessera]
set -euo pipefail
cd "$(dirname "$0")/.."
tessera=${1:-build/dev/src/app/tessera}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for board in $(seq 0 44); do "$tessera" --offscreen --demo --mode Normal --board "$board" --data-dir "$work/data" >/dev/null; done
for board in 0 1 2; do "$tessera" --offscreen --demo --mode Hard --board "$board" --data-dir "$work/data" >/dev/null; done

# Each picture from a copy, so that a tour's own level never adds to the progress.
shot() {
  local out=$1
  shift
  rm -rf "$work/copy"
  cp -r "$work/data" "$work/copy"
  "$tessera" --offscreen --data-dir "$work/copy" --screenshot "$out" "$@" >/dev/null
}
"$tessera" --offscreen --frames 200 --data-dir "$work/fresh" --screenshot docs/home.png >/dev/null
shot docs/screenshot.png --frames 200
# The tour's frame counts stop it on the page, between its touches.
shot docs/select-board-0.png --tour --mode Hard --board 0 --frames 290
shot docs/select-board-7.png --tour --mode Normal --board 44 --frames 345
