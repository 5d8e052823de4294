#!/usr/bin/env bash
# Sets up (if needed), builds and runs every test headless.
#   tools/test.sh            the normal build, in build-test/
#   tools/test.sh --sanitize the address + undefined-behaviour build, in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
if [[ ${1:-} == --sanitize ]]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  bash tools/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTINYDAY_SANITIZE=ON -DTINYDAY_BENCH=OFF
  dir=build-asan
else
  # The browser build's tests (Web.*) run here once, not again under the sanitizers.
  bash tools/setup.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DTINYDAY_WEB_DIST=$PWD/build-web/dist"
  TINYDAY_WEB_ASSETS=build-test/assets bash tools/web.sh --build
  dir=build-test
fi
./$dir/app/tinyday --check
ctest --test-dir "$dir" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 300
