#!/usr/bin/env bash
# Runs one libFuzzer target for a time from its committed corpus and its seeds,
# growing a working corpus of its own, and ends with one line of figures.
#   libfuzzer-run.sh BINARY SECONDS WORK_ROOT CORPUS_DIR SEED_FILE_OR_FOLDER...
# WORK_ROOT/NAME/corpus receives the inputs that reached new coverage (kept
# between runs, so a long run goes on where the last stopped); a crash, a
# sanitizer report, a hang or a leak leaves its input in WORK_ROOT/NAME/artifacts
# and fails the run. Extra libFuzzer flags come from LIBFUZZER_FLAGS.
set -euo pipefail
bin=$1 seconds=$2 root=$3 corpus=$4
shift 4
name=$(basename "$bin")
work=$root/$name
mkdir -p "$work/corpus" "$work/artifacts" "$work/seeds"
# libFuzzer takes folders as corpora (a file argument would mean "run only
# this input"), so seed files are copied into a folder of their own.
dirs=()
[[ -d $corpus ]] && dirs+=("$corpus")
for s in "$@"; do
  if [[ -d $s ]]; then dirs+=("$s")
  elif [[ -f $s ]]; then cp -f "$s" "$work/seeds/"
  else echo "libfuzzer-run: no seed file or folder $s" >&2
  fi
done
dict=()
here=$(dirname "$0")
[[ -f $here/dict/$name.dict ]] && dict=(-dict="$here/dict/$name.dict")
log=$work/last-run.log
status=0
# detect_leaks: a leak is a finding too; the process-wide test game is reachable.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
  "$bin" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "${dict[@]}" ${LIBFUZZER_FLAGS:-} \
    "$work/corpus" "${dirs[@]}" "$work/seeds" >"$log" 2>&1 || status=$?
last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "libfuzzer: $name: ${runs:-?} inputs in ${seconds} s; last: ${last:-none}; corpus $(ls "$work/corpus" | wc -l) files"
if ((status != 0)); then
  tail -n 60 "$log"
  echo "libfuzzer: $name FAILED (exit $status); the input is kept in $work/artifacts: $(ls "$work/artifacts" | tr '\n' ' ')"
fi
exit $status
