#!/usr/bin/env bash
# The installed game in a real window: an X server of its own (Xvfb, on a
# display it picks itself), the game's automatic player driving the real mouse
# pointer, so every press travels X server -> SDL -> the touch path; then the
# window's last frame must show the completed dialog. Prints one line; exits
# 77 (skipped) only when no X server can be started.
# usage: RealWindowTest.sh TESSERA PNG_CHECK WORK
set -u
tessera="$1" pngCheck="$2" work="$3"
say() { echo "real-window test: $*"; }

# What the window plays. Straight into board 0 of Normal; to go there from the
# home screen through the board selection instead, this is the one line to change.
play=(--mode Normal --board 0 --demo)

rm -rf "$work" && mkdir -p "$work"
if ! command -v Xvfb >/dev/null; then
  say "skipped: no X server can be started here (Xvfb is not installed)"
  exit 77
fi
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
display="$(head -n 1 "$work/display" 2>/dev/null)"
if [ -z "$display" ]; then
  say "skipped: no X server can be started here ($(tail -n 1 "$work/xvfb.log"))"
  exit 77
fi

cd "$work"
env -u WAYLAND_DISPLAY DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout 120 "$tessera" --windowed "${play[@]}" --real-mouse --data-dir "$work/data" \
  --screenshot "$work/window.png" >"$work/run.log" 2>&1
status=$?

fail() {
  say "FAILED: $*"
  cat "$work/run.log"
  exit 1
}
[ "$status" -eq 0 ] || fail "the game exited with $status"
grep -q "board 0 (Normal) completed" "$work/run.log" || fail "board 0 was not completed"
# The completed dialog: its cream panel over the middle, its gold stars above.
"$pngCheck" "$work/window.png" 640 360 FFF7E6 40 25 25 75 75 FFCC2E 3 20 12 80 36 >>"$work/run.log" ||
  fail "the window does not show the completed dialog ($work/window.png)"
say "passed: board 0 completed through the real mouse in a window on display :$display; the completed dialog is on screen ($work/window.png)"
