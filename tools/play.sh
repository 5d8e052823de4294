#!/usr/bin/env bash
# Sets up (if needed), builds (optimised) and starts the game in a window.
#   tools/play.sh [game flags...]     e.g. tools/play.sh --scene SelectLevel
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh build -DCMAKE_BUILD_TYPE=Release -DTINYDAY_TESTS=OFF -DTINYDAY_BENCH=OFF
exec ./build/app/tinyday "$@"
