#!/usr/bin/env bash
# The browser version of Tessera.
#   bash scripts/web.sh          install what is needed (Debian's emscripten), build the
#                                libraries once into a cache outside the checkout, and
#                                build the site into build/web/site/
#   bash scripts/web.sh serve    serve build/web/site on 127.0.0.1 (PORT, default 8023)
#   bash scripts/web.sh test     build, then run the browser test in headless Chromium
# Nothing is fetched but Debian's packages and sources, and (for the test) puppeteer-core
# from the npm registry, which drives Debian's chromium: no browser is downloaded.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
ROOT="$PWD"
SITE="$ROOT/build/web/site"
CACHE_ROOT="${TESSERA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessera-web}"
export TESSERA_WEB_CACHE="$CACHE_ROOT"
# Debian's emscripten finds its JavaScript parser (acorn) only here.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
JOBS="${JOBS:-$(nproc)}"

install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "web: installing ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The fonts cut down to the characters the game can show: its message
# catalogues when it has them, and every character of its sources and boards.
subset_fonts() {
  local out="$ROOT/build/web/fonts"
  mkdir -p "$out"
  local chars="$out/characters.txt"
  {
    printf '%s' ' !"#$%&'"'"'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~…–—’“”•×'
    find src assets/boards assets/config -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.json' \) -exec cat {} +
    if [ -d po ]; then find po -type f \( -name '*.po' -o -name '*.pot' \) -exec cat {} +; fi
  } > "$chars"
  local face
  for face in Regular Bold; do
    subset_font "/usr/share/fonts/truetype/andika/Andika-$face.ttf" 0 "$chars" "$out/Andika-$face.ttf"
    # Arabic and Chinese only for their own catalogues' words (the Chinese face
    # alone out of the collection, the third one), where the finder looks for them.
    subset_font "/usr/share/fonts/truetype/noto/NotoSansArabic-$face.ttf" 0 po/ar.po "$out/NotoSansArabic-$face.ttf"
    subset_font "/usr/share/fonts/opentype/noto/NotoSansCJK-$face.ttc" 2 po/zh_CN.po "$out/NotoSansSC-$face.ttf"
  done
  echo "$out"
}

# subset_font FONT FACE_NUMBER CHARACTERS_FILE OUT, redone only when an input is newer.
subset_font() {
  if [ ! "$4" -nt "$3" ] || [ ! "$4" -nt "$1" ]; then
    /usr/bin/python3 -m fontTools.subset "$1" --font-number="$2" --text-file="$3" --layout-features='*' \
      --output-file="$4" >&2
  fi
}

build_site() {
  install_packages emscripten cmake make dpkg-dev tcl gettext nlohmann-json3-dev fonts-sil-andika fonts-noto-core fonts-noto-cjk python3-fonttools librsvg2-bin
  local start=$SECONDS deps fonts
  deps="$(bash scripts/web-deps.sh)"
  echo "web: libraries ready in $((SECONDS - start)) s ($deps)"
  fonts="$(subset_fonts)"
  emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release -DTESSERA_TESTS=OFF -DTESSERA_BENCH=OFF \
    -DTESSERA_WEB_DEPS="$deps" -DTESSERA_WEB_FONTS="$fonts" >/dev/null
  cmake --build build/web -j"$JOBS" --target tessera
  rm -rf "$SITE"
  mkdir -p "$SITE"
  local app="$ROOT/build/web/src/app"
  cp "$app/tessera.js" "$app/tessera.wasm" "$app/tessera.worker.js" "$app/tessera.data" "$SITE/"
  cp web/index.html web/page.js web/manifest.webmanifest "$SITE/"
  cp assets/sprites/icon.svg "$SITE/icon.svg"
  # Tablets that install only PNG icons find these sizes, drawn from the same picture.
  local px
  for px in 192 512; do rsvg-convert -w "$px" -h "$px" -o "$SITE/icon-$px.png" assets/sprites/icon.svg; done
  # The service worker keeps exactly these files; its version changes with any of them.
  local files version list=""
  files=$(cd "$SITE" && ls | sort)
  version=$( (cd "$SITE" && cat $files; cat "$ROOT/web/sw.js") | sha256sum | cut -c1-12)
  for f in ./ $files; do list+="'$f', "; done
  sed -e "s|@VERSION@|$version|" -e "s|@FILES@|${list%, }|" web/sw.js > "$SITE/sw.js"
  local total=0 size
  for f in "$SITE"/*; do size=$(gzip -9c "$f" | wc -c); total=$((total + size)); done
  echo "web: site in $SITE, $((total / 1024)) KiB compressed (gzip -9) in all"
}

serve() {
  [ -f "$SITE/index.html" ] || { echo "web: no site yet; run bash scripts/web.sh first" >&2; exit 1; }
  local port="${PORT:-8023}"
  echo "web: Tessera at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$SITE" "$port"
}

browser_test() {
  install_packages chromium python3
  # Node and npm from Debian only where none is there (another packaging of Node brings its own npm).
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then install_packages nodejs npm; fi
  local node="$CACHE_ROOT/node"
  if [ ! -d "$node/node_modules/puppeteer-core" ]; then
    mkdir -p "$node"
    # puppeteer-core never downloads a browser; it drives the system's chromium.
    (cd "$node" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --silent puppeteer-core@24 >/dev/null)
  fi
  NODE_PATH="$node/node_modules" node tests/web/browser_test.cjs "$SITE"
}

# Speed figures: the same levels played by the automatic player with
# --profile in headless Chromium and natively (a window on a private Xvfb,
# and offscreen), both on the software renderer. RUNS=N repeats them.
profile() {
  install_packages xvfb
  local native="${TESSERA_NATIVE:-$ROOT/build/dev/src/app/tessera}" runs="${RUNS:-1}" sets=() run set data
  [ -x "$native" ] || { echo "web: no native game at $native (build the tessera target, or set TESSERA_NATIVE)" >&2; exit 1; }
  sets=("--mode Normal --board 0 --demo --profile" "--mode Hard --board 0 --demo --profile")
  exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null)
  local xpid=$! display
  read -r display <&3
  trap "kill $xpid 2>/dev/null" EXIT
  for run in $(seq "$runs"); do
    echo "== run $run of $runs"
    browser_test_with_profile "$(IFS='|'; echo "${sets[*]}")"
    for set in "${sets[@]}"; do
      data=$(mktemp -d)
      echo "native window $set"
      # shellcheck disable=SC2086
      DISPLAY=":$display" SDL_RENDER_DRIVER=software "$native" $set --data-dir "$data" | sed -n '/^renderer: /,$p'
      echo "native offscreen $set"
      # shellcheck disable=SC2086
      "$native" --offscreen $set --data-dir "$data" | sed -n '/^renderer: /,$p'
      rm -rf "$data"
    done
  done
}

browser_test_with_profile() { TESSERA_WEB_PROFILE="$1" browser_test; }

case "${1:-build}" in
  build) build_site ;;
  serve) serve ;;
  test) build_site; browser_test ;;
  profile) out=$(mktemp); profile | tee "$out"; echo "== min/median/max over the runs: mode | table | phase | side | mean | p99 | worst | runs"; python3 scripts/profile-summary.py "$out"; rm -f "$out" ;;
  *) echo "usage: bash scripts/web.sh [build|serve|test|profile]" >&2; exit 2 ;;
esac
