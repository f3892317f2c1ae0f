#!/usr/bin/env bash
# The frame-timing report: plays the menus and a level offscreen and prints,
# per phase, mean, p99 and worst frame in milliseconds and peak memory (the
# game's --profile); then, when Xvfb is installed, the CPU the game takes in a
# real window while nothing is touched, on the home screen and in a level, and
# its resident memory; then the memory of a long session: 12 levels in one
# process through the real menus (--tour --laps 12), in a 1280 x 720 window and
# full screen at 2600 x 1300; then the completed dialog full screen at 1280 x
# 720, 1920 x 1080 and 2560 x 1440 (RUNS runs each: its arrival's worst frame
# and the CPU it takes sitting); then the worst frames over LEVEL_ENDS level
# ends in one process (--tour --laps), at 1280 x 720 and 1920 x 1080.
#
#   scripts/perf-report.sh [BUILD_DIR [PARTS]]   (default build/dev; needs the tessera target)
#
# PARTS picks what runs, any of "offscreen window laps dialog ends" (default: all).
# RUNS (default 5) and LEVEL_ENDS (default 100) in the environment.
#
# CPU is the game process's own time (utime + stime from /proc) over a fixed
# interval, so other work on the machine barely moves it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build/dev}"
PARTS=" ${2:-offscreen window laps dialog ends} "
RUNS="${RUNS:-5}"
LEVEL_ENDS="${LEVEL_ENDS:-100}"
wants() { [[ "$PARTS" == *" $1 "* ]]; }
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

if wants offscreen; then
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
fi

if ! command -v Xvfb >/dev/null && { wants window || wants laps || wants dialog; }; then
  echo
  echo "== real window: Xvfb is not installed, skipped"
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

# xvfb_open WIDTH HEIGHT: a fresh X screen (the display number of -displayfd in DISPLAY_NUMBER).
xvfb_open() {
  exec 3< <(Xvfb -displayfd 1 -screen 0 "${1}x${2}x24" -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
  local line
  read -r line <&3
  XVFB_PID="${line#pid }"
  read -r DISPLAY_NUMBER <&3
}

xvfb_close() {
  kill "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
  exec 3<&-
}

# window WIDTH HEIGHT WAIT MEASURE LABEL FLAGS...: the game alone on a fresh X screen.
window() {
  local w="$1" h="$2" wait="$3" measure="$4" label="$5"
  shift 5
  xvfb_open "$w" "$h"
  DISPLAY=":$DISPLAY_NUMBER" "$GAME" --data-dir "$(fresh_data window-$RANDOM)" "$@" >/dev/null 2>&1 &
  local game=$!
  sleep "$wait"
  printf '%-44s ' "$label"
  if kill -0 "$game" 2>/dev/null; then cpu_of "$game" "$measure"; else echo "the game ended early"; fi
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  xvfb_close
}

# laps WIDTH HEIGHT LABEL FLAGS...: 12 levels through the menus on a fresh X
# screen; the resident memory after level 4 and level 12 (at the completed
# dialog) and home at the end, and how much it grew from level 4 to 12.
LAPS=12
laps() {
  local w="$1" h="$2" label="$3"
  shift 3
  xvfb_open "$w" "$h"
  local out="$WORK/laps-$RANDOM.txt" status=0
  DISPLAY=":$DISPLAY_NUMBER" timeout 1800 "$GAME" --data-dir "$(fresh_data laps-$RANDOM)" --tour --laps "$LAPS" "$@" \
    >"$out" 2>&1 || status=$?
  xvfb_close
  if [ "$status" -ne 0 ]; then
    printf '%-44s the tour ended with %s\n' "$label" "$status"
    sed 's/^/    /' "$out" | tail -5
    return
  fi
  local mb='s/.*: \([0-9.]*\) MB resident (peak \([0-9.]*\) MB).*/\1 \2/p'
  local at4 at12 end
  at4="$(sed -n "/memory after lap 4 of/$mb" "$out")"
  at12="$(sed -n "/memory after lap $LAPS of/$mb" "$out")"
  end="$(sed -n "/memory at the end/$mb" "$out")"
  printf '%-44s ' "$label"
  awk -v a="$at4" -v b="$at12" -v e="$end" 'BEGIN {
    split(a, x, " "); split(b, y, " "); split(e, z, " ")
    printf "level 4 %6.1f MB, level 12 %6.1f MB (%+.1f), home after %6.1f MB, peak %6.1f MB\n", x[1], y[1], y[1] - x[1], z[1], z[2]
  }'
}

if wants window && command -v Xvfb >/dev/null; then
echo
echo "== real window under Xvfb ($(Xvfb -version 2>&1 | grep -m1 -i 'x.org x server' || echo Xvfb)), nothing touched, CPU over 10 s"
window 1280 720 5 10 "home screen, 1280 x 720 window"
window 2600 1300 5 10 "home screen, full screen 2600 x 1300" --fullscreen
window 1280 720 8 10 "a level in play (board 47), 1280 x 720" --mode Normal --board 47
window 2600 1300 8 10 "a level in play (board 47), full screen" --mode Normal --board 47 --fullscreen
fi

if wants laps && command -v Xvfb >/dev/null; then
echo
echo "== a long session under Xvfb: tessera --tour --laps $LAPS (boards 0 to 11 in Normal), resident memory"
laps 1280 720 "12 levels, 1280 x 720 window"
laps 2600 1300 "12 levels, full screen 2600 x 1300" --fullscreen
fi

# min, median and max of the numbers on standard input, one a line.
spread() {
  sort -g | awk '{v[NR] = $1} END {
    if (NR == 0) { print "no runs"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "min %6.1f  median %6.1f  max %6.1f  (%d runs)", v[1], m, v[NR], NR
  }'
}

# The worst frame (ms) of PHASE in a --profile output.
worst_of() { awk -v p="$2" 'index($0, p) == 1 && $0 ~ /\(/ {sub(/^.*  /, "", p); n = split($0, f, " "); for (i = 1; i <= n; i++) if (f[i] == "(") { print f[i - 1]; exit } }' "$1"; }

# dialog WIDTH HEIGHT: RUNS times, board 0 played by itself full screen with
# the software renderer on a fresh X screen; the worst frame while the dialog
# arrives (the board's last pieces, the dialog growing in) and while it sits,
# and the game's CPU over 6 s of the dialog sitting (the profile watches it 10 s).
dialog() {
  local w="$1" h="$2"
  local arrive="$WORK/arrive-$w" sit="$WORK/sit-$w" cpu="$WORK/cpu-$w"
  : >"$arrive"; : >"$sit"; : >"$cpu"
  for _ in $(seq "$RUNS"); do
    xvfb_open "$w" "$h"
    local out="$WORK/dialog-$RANDOM.txt"
    : >"$out"
    DISPLAY=":$DISPLAY_NUMBER" "$GAME" --fullscreen --renderer software --demo --profile --mode Normal --board 0 \
      --data-dir "$(fresh_data dialog-$RANDOM)" >"$out" 2>&1 &
    local game=$!
    for _ in $(seq 600); do grep -q "completed" "$out" && break; sleep 0.05; done
    sleep 3
    if kill -0 "$game" 2>/dev/null; then cpu_of "$game" 6 | awk '{print $1}' >>"$cpu"; fi
    wait "$game" 2>/dev/null || true
    xvfb_close
    local a b
    a="$(worst_of "$out" "BlockGame: finishing")"
    b="$(worst_of "$out" "BlockGame: result dialog")"
    [ -n "$a" ] && echo "$a" >>"$arrive"
    [ -n "$b" ] && echo "$b" >>"$sit"
  done
  printf '%-36s %s\n' "${w} x ${h}, arrival's worst frame, ms" "$(spread <"$arrive")"
  printf '%-36s %s\n' "${w} x ${h}, worst frame sitting, ms" "$(spread <"$sit")"
  printf '%-36s %s\n' "${w} x ${h}, CPU sitting, % of a core" "$(spread <"$cpu")"
}

if wants dialog && command -v Xvfb >/dev/null; then
echo
echo "== the completed dialog, full screen, software renderer, under Xvfb: $RUNS runs each"
dialog 1280 720
dialog 1920 1080
dialog 2560 1440
fi

if wants ends; then
echo
echo "== worst frames over $LEVEL_ENDS level ends: tessera --offscreen --profile --tour --laps $LEVEL_ENDS"
for size in 1280x720 1920x1080; do
  out="$WORK/ends-$size.txt"
  "$GAME" --offscreen --profile --size "$size" --tour --laps "$LEVEL_ENDS" --data-dir "$(fresh_data ends-$size)" \
    >"$out" 2>&1 || true
  echo "-- $size"
  sed -n '/^phase/,/^worst frames/p' "$out" | grep -v "^worst frames"
done
fi
