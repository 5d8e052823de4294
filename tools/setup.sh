#!/usr/bin/env bash
# Installs everything Tiny Day needs on Debian 12 (as root), then configures and
# builds it. Safe to run again: packages already present are not fetched twice.
#   tools/setup.sh [BUILD_DIR] [extra cmake arguments...]
#   tools/setup.sh --packages-only     installs, builds nothing (tools/web.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
build=${1:-build}
shift || true
packagesOnly=0
[[ $build == --packages-only ]] && packagesOnly=1

packages=(
  build-essential cmake ninja-build ccache pkg-config git ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin pngquant advancecomp sox libsox-fmt-all abcmidi fluidsynth fluid-soundfont-gm
  festival festvox-us-slt-hts fonts-quicksand fonts-dejavu-core
  xvfb xdotool imagemagick
  clang libclang-rt-14-dev  # libFuzzer and its sanitizer runtimes: tools/test.sh --fuzz
)
# A machine that already has npm (Node.js from another source bundles it) keeps
# its own: Debian's npm conflicts with such a Node.js.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
InstallMissingPackages setup "${packages[@]}"

# Build-time art (Twemoji props) comes from the npm registry, pinned by the lock file.
# So does the browser tests' driver (puppeteer-core, which brings no browser of its own).
if [[ ! -d node_modules/@twemoji/svg || ! -d node_modules/puppeteer-core ]]; then
  npm ci --prefix . --no-audit --no-fund
fi

((packagesOnly)) && exit 0

cmake -S . -B "$build" -G Ninja "$@"
# CMAKE_BUILD_PARALLEL_LEVEL (CMake's own variable) caps the jobs on a shared machine.
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
