#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine and runs every test, in two builds and a
# short fuzzing run:
#   sdl     the full game with the SDL backend, built with g++ (benchmarks are
#           built, not run); it holds every test, the headless ones too
#   nosdl   engine, game logic and headless tests without SDL at all, built
#           with clang under AddressSanitizer and UBSan, so one build proves
#           the second compiler, the layers without SDL and the sanitizers
#           (TESSERA_ASAN=0 builds it without the sanitizers)
#   fuzz    the readers of outside input under libFuzzer, a few seconds each
#   web     the browser version, built with emscripten and played in headless
#           Chromium (TESSERA_WEB=0 leaves it out)
# Needs no display: the SDL tests draw with SDL's offscreen driver; the sdl
# build also installs the game, makes and unpacks its Debian package, and plays
# a level in a real window on an X server of its own (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# ccache (when present) keys on paths below the checkout, so another clone hits the same cache.
export CCACHE_BASEDIR="$PWD"
JOBS="$(nproc)"

run_config() {
  local name="$1"; shift
  local start=$SECONDS
  echo "=== $name: configure and build"
  cmake -S . -B "build/test-$name" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "build/test-$name" -j"$JOBS"
  echo "=== $name: test"
  ctest --test-dir "build/test-$name" --output-on-failure --timeout 300 -j"$JOBS"
  echo "=== $name: passed in $((SECONDS - start)) s"
}

# Release: the full game as it ships, and without debug info it builds faster.
run_config sdl -DCMAKE_BUILD_TYPE=Release -DTESSERA_WITH_SDL=ON -DTESSERA_BENCH=ON
# The installed game in a real window (part of the sdl tests): its one line.
grep -h "^real-window test:" build/test-sdl/Testing/Temporary/LastTest.log || echo "real-window test: did not run"
if [ "${TESSERA_ASAN:-1}" != "0" ]; then
  # Leaks are errors too; halt on the first sanitizer report.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # -O1, as sanitizer builds usually are: it builds faster and keeps the stack traces exact.
  run_config nosdl -DCMAKE_CXX_COMPILER=clang++ -DTESSERA_WITH_SDL=OFF -DTESSERA_BENCH=OFF -DTESSERA_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG"
else
  run_config nosdl -DCMAKE_CXX_COMPILER=clang++ -DTESSERA_WITH_SDL=OFF -DTESSERA_BENCH=OFF
fi
if command -v clang++ >/dev/null && [ "${TESSERA_FUZZ:-1}" != "0" ]; then
  # The readers of outside input under libFuzzer, a few seconds each (tests/fuzz/README.md).
  start=$SECONDS
  echo "=== fuzz: build and run"
  cmake -S . -B build/test-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTESSERA_WITH_SDL=OFF -DTESSERA_BENCH=OFF -DTESSERA_FUZZ=ON -DFUZZ_SECONDS=5
  cmake --build build/test-fuzz -j"$JOBS" --target fuzz_progress fuzz_solution fuzz_board_template fuzz_prefs \
    fuzz_picture fuzz_picture_progress
  ctest --test-dir build/test-fuzz -R '^fuzz\.' --output-on-failure -j"$JOBS"
  echo "=== fuzz: passed in $((SECONDS - start)) s"
fi
# The browser version (scripts/web.sh): built and played in headless Chromium
# wherever Debian's emscripten can be installed. Its libraries are built once
# into a cache outside the checkout, so a second run only builds the game.
if [ "${TESSERA_WEB:-1}" != "0" ] && apt-cache show emscripten >/dev/null 2>&1; then
  start=$SECONDS
  echo "=== web: build and browser test"
  bash scripts/web.sh test
  echo "=== web: passed in $((SECONDS - start)) s"
else
  echo "=== web: skipped, no emscripten package on this machine"
fi
echo "=== all tests passed"
