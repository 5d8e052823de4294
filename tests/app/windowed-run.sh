#!/usr/bin/env bash
# A sanitized game in a real window (Xvfb) runs a short while and exits 0: what the
# leak checker finds at exit must be ours to fail the run, and libdbus's caches,
# which SDL's window opens, are suppressed by tools/lsan.supp and nothing else.
#   windowed-run.sh TINYDAY SUPPRESSIONS
set -euo pipefail
game=$1 supp=$2
command -v Xvfb >/dev/null || { echo "windowed-run: Xvfb is not installed"; exit 1; }
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
# -displayfd picks a free display number and tells it, so parallel runs never collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "windowed-run: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS=suppressions=$supp:print_suppressions=0
"$game" --data-dir "$work/data" --frames 120
