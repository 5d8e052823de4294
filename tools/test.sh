#!/usr/bin/env bash
# Sets up (if needed), builds and runs every test headless.
#   tools/test.sh                the normal build, in build-test/
#   tools/test.sh --sanitize     the address + undefined-behaviour build, in build-asan/
#   tools/test.sh --fuzz SECONDS the fuzz targets under libFuzzer (clang, address +
#                                undefined sanitizers), in build-fuzz/: each runs
#                                SECONDS from its committed corpus and its seeds
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
# Leaks in system libraries that are not ours (the leak checker's own list).
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
if [[ ${1:-} == --sanitize ]]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  bash tools/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTINYDAY_SANITIZE=ON -DTINYDAY_BENCH=OFF
  dir=build-asan
elif [[ ${1:-} == --fuzz ]]; then
  seconds=${2:?"usage: tools/test.sh --fuzz SECONDS"}
  [[ $seconds =~ ^[0-9]+$ ]] || { echo "tools/test.sh: --fuzz takes whole seconds, not '$seconds'" >&2; exit 2; }
  # The images and sounds of build-test serve when they are there (the fuzz
  # targets read the manifest); otherwise this build makes its own.
  assets=(-DTINYDAY_ASSETS=ON)
  [[ -f build-test/assets/manifest.json ]] && assets=(-DTINYDAY_ASSETS=OFF -DTINYDAY_GENERATED_ASSETS="$PWD/build-test/assets")
  CC=clang CXX=clang++ bash tools/setup.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINYDAY_LIBFUZZER=ON \
    -DTINYDAY_BENCH=OFF -DTINYDAY_FUZZ_SECONDS="$seconds" "${assets[@]}"
  ctest --test-dir build-fuzz --output-on-failure -R '^Fuzz\.' -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
  exit
else
  # The browser build's tests (Web.*) run here once, not again under the sanitizers.
  bash tools/setup.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DTINYDAY_WEB_DIST=$PWD/build-web/dist"
  TINYDAY_WEB_ASSETS=build-test/assets bash tools/web.sh --build
  dir=build-test
fi
./$dir/app/tinyday --check
ctest --test-dir "$dir" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 300
