#!/usr/bin/env bash
# Builds the libraries the browser version links (SDL2, SDL2_image with its own
# PNG and SVG readers, SDL2_ttf with FreeType and HarfBuzz, SDL2_mixer for WAV,
# SQLite) for WebAssembly, from Debian's source packages, once, into a cache
# folder outside the checkout. Prints the folder it made or found.
#
# The folder is named by a key made of this script and the compiler's version,
# so a change to either builds afresh. It is built beside its final name and
# renamed into place only when whole: a build cut short leaves no folder that
# looks finished, and the next run starts that one again from nothing.
#
# Sources come from Debian's archive through apt with a private list of
# deb-src entries (made from the machine's own deb entries) and private index
# folders: the machine's sources list is never edited.
set -euo pipefail
SELF="$(readlink -f "$0")"
# Debian's emscripten finds its JavaScript parser (acorn) only here.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

CACHE_ROOT="${TESSERA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessera-web}"
KEY="$( { cat "$SELF"; emcc --version 2>&1 | head -1; } | sha256sum | cut -c1-16)"
PREFIX="$CACHE_ROOT/deps-$KEY"
if [ -f "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi

JOBS="${JOBS:-$(nproc)}"
WORK="$CACHE_ROOT/deps-$KEY.partial"
rm -rf "$WORK"
mkdir -p "$WORK/src" "$WORK/prefix"
OUT="$WORK/prefix"
start=$SECONDS
log() { echo "web-deps: $*" >&2; }

# --- sources from Debian ------------------------------------------------------
APT="$CACHE_ROOT/apt"
mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$APT/parts"
{
  if [ -f /etc/apt/sources.list ]; then sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list; fi
} > "$APT/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed 's/^Types:.*$/Types: deb-src/' "$f" > "$APT/parts/$(basename "$f")"
  echo >> "$APT/parts/$(basename "$f")"
done
for f in /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f" > "$APT/parts/$(basename "$f")"
done
APT_OPTS=(-o "Dir::Etc::SourceList=$APT/sources.list" -o "Dir::Etc::SourceParts=$APT/parts"
          -o "Dir::State::Lists=$APT/lists" -o "Dir::Cache=$APT/cache" -o "APT::Sandbox::User=$(id -un)"
          -o "Debug::NoLocking=1" -q)
log "reading Debian's source index"
apt-get "${APT_OPTS[@]}" update >&2 || log "some source indexes could not be read"
cd "$WORK/src"
for pkg in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz sqlite3; do
  log "source of $pkg"
  apt-get "${APT_OPTS[@]}" source "$pkg" >/dev/null
done
SDL=$(ls -d "$WORK"/src/libsdl2-2.*/)
IMG=$(ls -d "$WORK"/src/libsdl2-image-*/)
TTF=$(ls -d "$WORK"/src/libsdl2-ttf-*/)
MIX=$(ls -d "$WORK"/src/libsdl2-mixer-*/)
FT=$(ls -d "$WORK"/src/freetype-2*/)
HB=$(ls -d "$WORK"/src/harfbuzz-*/)
SQ=$(ls -d "$WORK"/src/sqlite3-*/)

# Every object shares one memory with the game's worker threads.
FLAGS="-O2 -pthread"
cmake_web() {
  local src="$1" name="$2"; shift 2
  log "building $name"
  emcmake cmake -S "$src" -B "$WORK/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$OUT" -DCMAKE_PREFIX_PATH="$OUT" -DCMAKE_FIND_ROOT_PATH="$OUT" \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$WORK/$name.log" 2>&1 \
    || { tail -40 "$WORK/$name.log" >&2; exit 1; }
  cmake --build "$WORK/build-$name" -j"$JOBS" >>"$WORK/$name.log" 2>&1 || { tail -40 "$WORK/$name.log" >&2; exit 1; }
  cmake --install "$WORK/build-$name" >>"$WORK/$name.log" 2>&1 || { tail -40 "$WORK/$name.log" >&2; exit 1; }
}

# SDL reads the audio rate on the calling thread; the game's main runs on a
# worker, where the page's audio context does not exist.
sed -i 's/\(this->[a-z]*\.freq\) = EM_ASM_INT_V({/\1 = MAIN_THREAD_EM_ASM_INT({/' \
  "$SDL/src/audio/emscripten/SDL_emscriptenaudio.c"
grep -q '\.freq = MAIN_THREAD_EM_ASM_INT' "$SDL/src/audio/emscripten/SDL_emscriptenaudio.c"
# Its window pixels are made at the page's size in CSS pixels, a blur on any
# screen denser than one pixel per point: make them at the canvas's real size.
sed -i 's/SDL_GetWindowSize(window, &w, &h);/SDL_GetWindowSizeInPixels(window, \&w, \&h);/' \
  "$SDL/src/video/emscripten/SDL_emscriptenframebuffer.c"
grep -q 'SDL_GetWindowSizeInPixels(window, &w, &h);' "$SDL/src/video/emscripten/SDL_emscriptenframebuffer.c"
# ...and the surface the game draws on is those pixels, not the points.
sed -i 's/return SDL_CreateRGBSurfaceFrom(pixels, window->w, window->h, bpp, pitch, Rmask, Gmask, Bmask, Amask);/{ int pw = 0, ph = 0; SDL_GetWindowSizeInPixels(window, \&pw, \&ph); return SDL_CreateRGBSurfaceFrom(pixels, pw, ph, bpp, pitch, Rmask, Gmask, Bmask, Amask); }/' \
  "$SDL/src/video/SDL_video.c"
grep -q 'return SDL_CreateRGBSurfaceFrom(pixels, pw, ph' "$SDL/src/video/SDL_video.c"
# ...and the software renderer, between a resize and its new surface, reports pixels too.
sed -i 's/        SDL_GetWindowSize(renderer->window, w, h);/        SDL_GetWindowSizeInPixels(renderer->window, w, h);/' \
  "$SDL/src/render/software/SDL_render_sw.c"
grep -q 'SDL_GetWindowSizeInPixels(renderer->window, w, h);' "$SDL/src/render/software/SDL_render_sw.c"
cmake_web "$SDL" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=ON -DSDL_PTHREADS=ON

SDLDIR=(-DSDL2_DIR="$OUT/lib/cmake/SDL2")
img_off=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do img_off+=("-DSDL2IMAGE_$f=OFF"); done
cmake_web "$IMG" sdl2_image "${SDLDIR[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_PNG_SAVE=OFF "${img_off[@]}"

# FreeType, HarfBuzz over it (text shaping for every script), then SDL2_ttf over both.
cmake_web "$FT" freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON
cmake_web "$HB" harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF
cmake_web "$TTF" sdl2_ttf "${SDLDIR[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF

mix_off=()
for f in CMD FLAC MOD MP3 MIDI OPUS VORBIS; do mix_off+=("-DSDL2MIXER_$f=OFF"); done
cmake_web "$MIX" sdl2_mixer "${SDLDIR[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON "${mix_off[@]}"

# SQLite: its amalgamation made by its own build (a native tool step), then compiled for the web.
log "building sqlite"
mkdir -p "$WORK/build-sqlite"
( cd "$WORK/build-sqlite" && "$SQ/configure" >"$WORK/sqlite.log" 2>&1 && make sqlite3.c >>"$WORK/sqlite.log" 2>&1 ) \
  || { tail -40 "$WORK/sqlite.log" >&2; exit 1; }
emcc $FLAGS -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=1 -c "$WORK/build-sqlite/sqlite3.c" -o "$WORK/build-sqlite/sqlite3.o"
emar rcs "$OUT/lib/libsqlite3.a" "$WORK/build-sqlite/sqlite3.o"
cp "$WORK/build-sqlite/sqlite3.h" "$OUT/include/"

# JSON is header-only: the game's copy comes from Debian's package.
mkdir -p "$OUT/include/nlohmann"
cp -a /usr/include/nlohmann/. "$OUT/include/nlohmann/"

touch "$OUT/.complete"
rm -rf "$PREFIX"
mv "$OUT" "$PREFIX"
rm -rf "$WORK"
# Folders of older keys are of no more use here.
find "$CACHE_ROOT" -mindepth 1 -maxdepth 1 -name 'deps-*' ! -name "deps-$KEY" ! -name '*.partial' -exec rm -rf {} +
log "built in $((SECONDS - start)) s"
echo "$PREFIX"
