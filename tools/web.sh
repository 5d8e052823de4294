#!/usr/bin/env bash
# The browser build: installs what it needs (Debian's emscripten and chromium,
# the asset tools), builds SDL2 and friends from Debian's source packages (once:
# they are kept outside the clone, keyed by their versions), builds the game to
# WebAssembly in build-web/, assembles build-web/dist/ and serves it.
#   tools/web.sh                 build, then serve on http://127.0.0.1:8080/
#   tools/web.sh --port N        serve on port N
#   tools/web.sh --build         build only
# TINYDAY_WEB_CACHE (default ~/.cache/tinyday-web) holds the built dependencies.
set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "$script")/.."
root=$PWD
source tools/packages.sh

port=8080
serve=1
while (($#)); do
  case $1 in
    --build) serve=0 ;;
    --port)
      [[ ${2:-} =~ ^[0-9]+$ ]] || { echo "web: --port needs a number" >&2; exit 2; }
      port=$2
      shift ;;
    *) echo "usage: tools/web.sh [--build] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# --- Packages: the asset tools of the desktop build, the compiler, the browser.
bash tools/setup.sh --packages-only
InstallMissingPackages web emscripten chromium dpkg-dev xz-utils python3
# emscripten's JS optimiser finds Debian's node modules (acorn, terser) only here.
export NODE_PATH=/usr/share/nodejs

# --- Source packages: the same mirror and suites as the binary ones, as deb-src.
sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype box2d)
if ! grep -rqs "^Types:.*deb-src" /etc/apt/sources.list.d/ && ! grep -rqs "^deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    srcList=/etc/apt/sources.list.d/tinyday-web-src.sources
    awk '/^Types:/ { $0 = "Types: deb-src" } { print }' /etc/apt/sources.list.d/debian.sources > "$srcList"
  else  # a one-line-style list (debootstrap writes one)
    srcList=/etc/apt/sources.list.d/tinyday-web-src.list
    # Only the lists that exist: grep exits 2 on a missing file even where it found
    # lines, and under pipefail that ended the script (a bare root has no *.list).
    lists=()
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      if [[ -f $f ]]; then lists+=("$f"); fi
    done
    grep -h "^deb " "${lists[@]}" | sed 's/^deb /deb-src /' > "$srcList"
  fi
  echo "web: added the deb-src lines of Debian's mirror in $srcList"
  apt-get update -q
fi
dscs=$(apt-get source --print-uris "${sources[@]}" | grep -o "'[^']*\.dsc'" | tr -d "'" | sed 's|.*/||' | sort)
if [[ $(wc -l <<<"$dscs") -ne ${#sources[@]} ]]; then
  apt-get update -q
  dscs=$(apt-get source --print-uris "${sources[@]}" | grep -o "'[^']*\.dsc'" | tr -d "'" | sed 's|.*/||' | sort)
fi

# The recipe below is part of the key: change it and the dependencies rebuild.
recipe=$(sed -n '/^# --- Dependencies/,/^# --- End of dependencies/p' "$script")
key=$( { dpkg-query -W -f='${Version}' emscripten; echo "$dscs"; echo "$recipe"; } | sha256sum | cut -c1-16)
cache=${TINYDAY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tinyday-web}
prefix=$cache/deps-$key

# --- Dependencies: static wasm libraries in $prefix, each from its Debian source.
BuildDeps() {
  local work=$cache/work-$key
  rm -rf "$work" "$prefix.tmp"
  mkdir -p "$work/src" "$prefix.tmp"
  (cd "$work/src" && apt-get source --download-only "${sources[@]}" >/dev/null 2>&1 \
     || apt-get source --download-only "${sources[@]}")
  for dsc in "$work"/src/*.dsc; do
    (cd "$work/src" && dpkg-source --no-check -x "$dsc" >/dev/null)
  done
  local p=$prefix.tmp
  local common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$p"
                -DCMAKE_PREFIX_PATH="$p" -DCMAKE_FIND_ROOT_PATH="$p" -DCMAKE_C_FLAGS=-O2)
  Dep() {  # Dep SOURCE_GLOB [cmake options...]
    local dir
    dir=$(ls -d "$work"/src/$1-[0-9]*/ | head -1)
    shift
    echo "web: building $(basename "$dir") for wasm"
    emcmake cmake -S "$dir" -B "$dir/_build" "${common[@]}" "$@" >"$dir/_build.log" 2>&1 \
      || { tail -40 "$dir/_build.log"; return 1; }
    cmake --build "$dir/_build" -j "$jobs" >>"$dir/_build.log" 2>&1 && cmake --install "$dir/_build" >>"$dir/_build.log" 2>&1 \
      || { tail -40 "$dir/_build.log"; return 1; }
  }
  Dep libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  Dep freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
      -DFT_DISABLE_BROTLI=ON
  # PNG and JPEG through the bundled stb_image; Ogg Vorbis through stb_vorbis; wav.
  Dep libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
      -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
      -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
      -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  Dep libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
      -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
      -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
  Dep libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  Dep box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  # Header-only: the same nlohmann/json the desktop build uses, from its Debian package.
  mkdir -p "$p/include" "$p/share/cmake"
  cp -r /usr/include/nlohmann "$p/include/"
  cp -r /usr/share/cmake/nlohmann_json "$p/share/cmake/"
  mv "$p" "$prefix"
  rm -rf "$work"
}
# --- End of dependencies

if [[ ! -d $prefix ]]; then
  start=$SECONDS
  mkdir -p "$cache"
  BuildDeps
  echo "web: dependencies built in $((SECONDS - start)) s, kept in $prefix"
fi

# --- The game. TINYDAY_WEB_ASSETS names a desktop build's generated assets to
# package instead of making them again (tools/test.sh passes build-test/assets).
build=build-web
assets=(-DTINYDAY_ASSETS=ON -DTINYDAY_WEB_ASSETS=)
[[ -n ${TINYDAY_WEB_ASSETS:-} ]] && assets=(-DTINYDAY_ASSETS=OFF "-DTINYDAY_WEB_ASSETS=$(realpath "$TINYDAY_WEB_ASSETS")")
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTINYDAY_TESTS=OFF -DTINYDAY_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "${assets[@]}" >/dev/null
cmake --build "$build" -j "$jobs" --target tinyday_web_dist

if ((serve)); then
  echo "web: serving $root/$build/dist at http://127.0.0.1:$port/"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$build/dist" "$port"
fi
