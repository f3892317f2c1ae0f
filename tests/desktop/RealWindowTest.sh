#!/usr/bin/env bash
# The installed game in a real window: an X server of its own (Xvfb, on a
# display it picks itself), the game's automatic player driving the real mouse
# pointer, so every press travels X server -> SDL -> the touch path; then the
# window's last frame must show the completed dialog. Then full screen in and
# out on a level, with and without a window manager (below). Prints one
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
# Without dragging: a turning level by keys alone and by taps alone, the keys
# and clicks made by the X server as a child's are.
for way in keyboard taps; do
  env -u WAYLAND_DISPLAY DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    timeout 120 "$tessera" --windowed --demo --mode Hard --board 3 --input "$way" --real-mouse \
    --data-dir "$work/data_$way" >"$work/run.log" 2>&1 || fail "by $way: the game exited with $?"
  grep -q "board 3 (Hard) completed" "$work/run.log" || fail "by $way: board 3 was not completed"
done
# Full screen, in and out, drawn by the software renderer (whose window
# pixels go to the X server at the window's size), with no window manager and
# under a small one: F11 as real key presses, three times slowly, ten times
# fast, the window resized while full screen; the game must live, and every
# last frame must be whole and exactly the size of the window it is drawn in.
for tool in xdotool xwininfo evilwm; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
export DISPLAY=":$display"
# The window's size as the X server has it, e.g. 1280x720.
windowSize() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }
pngSize() { head -c 24 "$1" | od -An -tu1 -j16 | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'; }
# usage: fullScreen NAME EXPECTED_SIZE PRESS... ; a press is a pause in seconds
# before F11, or "resize" (the window made 1000x600).
fullScreen() {
  local name="$1" expected="$2"
  shift 2
  env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$tessera" --windowed --renderer software \
    --mode Normal --board 3 --data-dir "$work/data" --screenshot "$work/$name.png" >"$work/run.log" 2>&1 &
  local game=$!
  local window
  window="$(timeout 30 xdotool search --sync --name '^Tessera$' | head -n 1)"
  [ -n "$window" ] || fail "$name: the window did not appear"
  sleep 1
  for press in "$@"; do
    if [ "$press" = resize ]; then
      xdotool windowsize "$window" 1000 600
    else
      sleep "$press"
      xdotool windowfocus --sync "$window" key F11 2>/dev/null || xdotool key F11
    fi
    kill -0 "$game" 2>/dev/null || break
  done
  sleep 1.5
  kill -0 "$game" 2>/dev/null || { wait "$game"; fail "$name: the game died (exit $?) on F11"; }
  local shown
  shown="$(windowSize "$window")"
  kill -TERM "$game"
  wait "$game"
  local status=$?
  [ "$status" -eq 0 ] || fail "$name: the game exited with $status"
  "$pngCheck" "$work/$name.png" 320 180 >>"$work/run.log" || fail "$name: the last frame is not whole ($work/$name.png)"
  local drawn
  drawn="$(pngSize "$work/$name.png")"
  [ "$drawn" = "$shown" ] || fail "$name: a $shown window draws a $drawn picture"
  [ "$expected" = any ] || [ "$drawn" = "$expected" ] || fail "$name: the window draws $drawn, not $expected"
}
slowly=(1 1.2 1.2 1.2 1.2 1.2)
fast=(0.05 0.05 0.05 0.05 0.05 0.05 0.05 0.05 0.05 0.05)
for manager in none evilwm; do
  wm=""
  if [ "$manager" = evilwm ]; then
    # Its title font is the X server's own.
    evilwm -fn fixed >"$work/evilwm.log" 2>&1 &
    wm=$!
    sleep 0.5
  fi
  fullScreen "$manager-in-out" 1280x720 "${slowly[@]}" "${fast[@]}"
  fullScreen "$manager-full" 1600x900 1
  # Resized while full screen: whatever size it is left at, it is drawn whole.
  fullScreen "$manager-resized" any 1 resize 1
  if [ -n "$wm" ]; then
    kill "$wm"
    wait "$wm" 2>/dev/null
  fi
done

say "passed: from the home screen through the board selection, board 0 completed through the real mouse in a window on display :$display; the completed dialog is on screen ($work/window.png); board 3 in the turning mode completed by keys and by taps through the X server; F11 in and out with the software renderer, with no window manager and under evilwm, gave whole pictures the size of their windows"
