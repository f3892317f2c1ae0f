#!/usr/bin/env bash
# The installed game in a real window: an X server of its own (Xvfb, on a
# display it picks itself), the game's automatic player driving the real mouse
# pointer, so every press travels X server -> SDL -> the touch path; then the
# window's last frame must show the completed dialog. Then F11 and back on
# a level: the window must come back to its size with a whole picture (this
# once read past the end of the screenshot buffer and crashed). Prints one
# line; exits 77 (skipped) only when no X server can be started.
# usage: RealWindowTest.sh TESSERA PNG_CHECK WORK
set -u
tessera="$1" pngCheck="$2" work="$3"
say() { echo "real-window test: $*"; }

# What the window plays: from the home screen through the board selection to
# board 0 of Normal, played by itself, ending on its completed dialog.
play=(--tour --tour-to-result --mode Normal --board 0)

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
# F11 and back, sent as real key presses; the game runs until told to stop,
# then writes its last frame.
if ! command -v xdotool >/dev/null; then fail "xdotool is missing (scripts/install-deps.sh installs it)"; fi
export DISPLAY=":$display"
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$tessera" --windowed --mode Normal --board 3 \
  --data-dir "$work/data" --screenshot "$work/f11.png" >"$work/run.log" 2>&1 &
game=$!
window="$(timeout 30 xdotool search --sync --name '^Tessera$' | head -n 1)"
[ -n "$window" ] || fail "the window did not appear"
sleep 1
for _ in 1 2; do
  xdotool windowfocus --sync "$window" key F11
  sleep 1.5
done
kill -TERM "$game"
wait "$game"
status=$?
[ "$status" -eq 0 ] || fail "after F11 and back the game exited with $status"
"$pngCheck" "$work/f11.png" 1280 720 >>"$work/run.log" || fail "after F11 and back the picture is not whole ($work/f11.png)"
size="$(head -c 24 "$work/f11.png" | od -An -tu1 -j16 | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')"
[ "$size" = "1280x720" ] || fail "after F11 and back the window draws $size, not its own 1280x720"

say "passed: from the home screen through the board selection, board 0 completed through the real mouse in a window on display :$display; the completed dialog is on screen ($work/window.png); F11 and back gave a whole 1280x720 picture"
