#!/usr/bin/env bash
# The frame-timing report: plays the menus and a level offscreen and prints,
# per phase, mean, p99 and worst frame in milliseconds and peak memory (the
# game's --profile); then, when Xvfb is installed, the CPU the game takes in a
# real window while nothing is touched, on the home screen and in a level, and
# its resident memory.
#
#   scripts/perf-report.sh [BUILD_DIR]      (default build/dev; needs the tessera target)
#
# CPU is the game process's own time (utime + stime from /proc) over a fixed
# interval, so other work on the machine barely moves it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build/dev}"
GAME="$BUILD/src/app/tessera"
[ -x "$GAME" ] || { echo "no $GAME: build the tessera target first" >&2; exit 1; }
WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# A data folder where the first-play tip is already seen, so a level plays at once.
fresh_data() {
  local dir="$WORK/data-$1"
  mkdir -p "$dir"
  printf '{\n  "FIRST_TIME_PLAY": 0\n}\n' > "$dir/prefs.json"
  echo "$dir"
}

echo "== machine"
grep -m1 "model name" /proc/cpuinfo | sed 's/.*: /cpu: /'
echo "cores: $(nproc); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "memory: $(awk '/MemTotal/ {printf "%.1f GB", $2 / 1048576}' /proc/meminfo)"

echo
echo "== offscreen, software renderer, 1280 x 720, 1/60 s a frame"
# Each run is one line of flags: the menus by themselves, a level, and the
# tour from the home screen through the board selection to a level and back.
RUNS=(
  "--frames 420"
  "--demo --mode Normal --board 47 --seed 1"
  "--tour --mode Normal --board 0"
)
for run in "${RUNS[@]}"; do
  echo "-- tessera --offscreen --profile $run"
  # shellcheck disable=SC2086
  "$GAME" --offscreen --profile --data-dir "$(fresh_data offscreen-$RANDOM)" $run | sed -n '/^renderer/,$p'
done

if ! command -v Xvfb >/dev/null; then
  echo
  echo "== real window: Xvfb is not installed, skipped"
  exit 0
fi

# CPU % of one core and resident MB of PID over SECONDS.
cpu_of() {
  local pid="$1" seconds="$2" hz before after
  hz="$(getconf CLK_TCK)"
  before="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
  sleep "$seconds"
  after="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
  awk -v a="$before" -v b="$after" -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%5.1f %%", 100 * (b - a) / hz / s}'
  awk '/VmRSS/ {printf "   %6.1f MB resident", $2 / 1024}' "/proc/$pid/status"
  awk '/VmHWM/ {printf " (peak %.1f MB)\n", $2 / 1024}' "/proc/$pid/status"
}

# window WIDTH HEIGHT WAIT MEASURE LABEL FLAGS...: the game alone on a fresh X screen.
window() {
  local w="$1" h="$2" wait="$3" measure="$4" label="$5"
  shift 5
  exec 3< <(Xvfb -displayfd 1 -screen 0 "${w}x${h}x24" -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
  local line display=""
  read -r line <&3
  XVFB_PID="${line#pid }"
  read -r display <&3
  DISPLAY=":$display" "$GAME" --data-dir "$(fresh_data window-$RANDOM)" "$@" >/dev/null 2>&1 &
  local game=$!
  sleep "$wait"
  printf '%-44s ' "$label"
  if kill -0 "$game" 2>/dev/null; then cpu_of "$game" "$measure"; else echo "the game ended early"; fi
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
  exec 3<&-
}

echo
echo "== real window under Xvfb ($(Xvfb -version 2>&1 | grep -m1 -i 'x.org x server' || echo Xvfb)), nothing touched, CPU over 10 s"
window 1280 720 5 10 "home screen, 1280 x 720 window"
window 2600 1300 5 10 "home screen, full screen 2600 x 1300" --fullscreen
window 1280 720 8 10 "a level in play (board 47), 1280 x 720" --mode Normal --board 47
window 2600 1300 8 10 "a level in play (board 47), full screen" --mode Normal --board 47 --fullscreen
