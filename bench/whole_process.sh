#!/usr/bin/env bash
# Whole-process figures of a built game, with public tools only:
#   bench/whole_process.sh [BUILD_DIR] [RUNS]     (default build/, 5 runs)
# - start-up to first frame in a window: "tinyday --scene Home --frames 1" in a
#   window (on $DISPLAY, or on a private Xvfb when there is none), wall time of
#   the whole process, its exit included;
# - the same measured inside the process: from its start (its statics) to the
#   first frame presented, the game's own "first frame presented" debug line;
# - peak memory of "Play9" with the software renderer, in a window and
#   headless (off-screen target), 10 s of game time;
# - the installed game: what "cmake --install --strip" puts in place, in
#   bytes, and its main parts.
# Each timing is the median of RUNS; the machine's noise shows in min and max.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
game=$build/app/tinyday
[[ -x $game ]] || { echo "no $game: build first (tools/play.sh, or cmake --build $build)" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tinyday-bench.XXXXXX")
xvfb=""
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
  for n in $(seq 90 120); do
    [[ -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    sleep 1
    break
  done
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Runs "$@" RUNS times; prints min, median and max of wall seconds and of peak KiB.
measure() {
  local label=$1
  shift
  local walls=() peaks=()
  for ((i = 0; i < runs; ++i)); do
    /usr/bin/time -f "%e %M" -o "$scratch/time" "$@" --data-dir "$scratch/data" >/dev/null 2>&1 || true
    read -r wall peak <"$scratch/time"
    walls+=("$wall")
    peaks+=("$peak")
  done
  printf '%-44s wall s  %s\n' "$label" "$(printf '%s\n' "${walls[@]}" | sort -g | awk '{a[NR]=$1} END {printf "min %.3f  median %.3f  max %.3f", a[1], a[int((NR+1)/2)], a[NR]}')"
  printf '%-44s peak MiB %s\n' "" "$(printf '%s\n' "${peaks[@]}" | sort -g | awk '{a[NR]=$1/1024} END {printf "min %.1f  median %.1f  max %.1f", a[1], a[int((NR+1)/2)], a[NR]}')"
}

"$game" --data-dir "$scratch/data" --scene Home --frames 1 >/dev/null 2>&1 || true  # warm the file cache
measure "start-up to first frame (window, Home)" "$game" --scene Home --frames 1
firsts=()
for ((i = 0; i < runs; ++i)); do
  firsts+=("$("$game" --data-dir "$scratch/data" --scene Home --frames 1 --verbose 2>&1 |
    sed -n 's/.*first frame presented \([0-9]*\) ms after start.*/\1/p')")
done
printf '%-44s ms      %s\n' "in-process start to first frame (window)" "$(printf '%s\n' "${firsts[@]}" | sort -g |
  awk '{a[NR]=$1} END {printf "min %d  median %d  max %d", a[1], a[int((NR+1)/2)], a[NR]}')"
SDL_RENDER_DRIVER=software measure "Play9, software renderer, window" "$game" --scene Play9 --frames 600
SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software \
  measure "Play9, software renderer, headless" "$game" --headless --scene Play9 --frames 600 --screenshot "$scratch/shot.png"

# The game ships as the Release build (its game code built for size and
# optimised across files): another build type installs a bigger program, and
# says so beside the figure.
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
note=""
[[ $type == Release ]] || note=", a ${type:-default} build: the shipped one is Release"
cmake --install "$build" --prefix "$scratch/installed" --strip >/dev/null
printf '%-44s %s bytes (%s%s)\n' "installed game and assets" "$(du -sb "$scratch/installed" | cut -f1)" \
  "$(du -sh "$scratch/installed" | cut -f1)" "$note"
printf '%-44s %s bytes\n' "  of which the program" "$(stat -c %s "$scratch/installed/bin/tinyday")"
for part in images audio scenes templates anims; do
  printf '%-44s %s bytes\n' "  of which $part" "$(du -sb "$scratch/installed/share/tinyday/assets/$part" | cut -f1)"
done
