#!/bin/sh
# Checks the manifest against the generated files: check-manifest.sh GENERATED_ASSETS_DIR
# Every generated image and sound must be listed under its name with the file's
# real size or length, and every listed file must exist.
set -eu
root=$1
manifest=$root/manifest.json
passed=0 failed=0
Fail() { echo "FAIL $1: $2"; failed=$((failed + 1)); }

[ -f "$manifest" ] || { echo "FAIL: $manifest missing"; echo "0 passed, 1 failed"; exit 1; }

for f in $(cd "$root" && find images audio -type f \( -name '*.png' -o -name '*.wav' -o -name '*.ogg' \) | sort); do
  case $f in
    images/*) name=${f#images/}; name=${name%.png}
      set -- $(od -An -tu1 -j16 -N8 "$root/$f")
      w=$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 )) h=$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))
      want="\"$name\": {\"file\": \"$f\", \"width\": $w, \"height\": $h}" ;;
    *) name=${f#audio/}; name=${name%.*}
      want="\"$name\": {\"file\": \"$f\", \"length\": $(soxi -D "$root/$f")}" ;;
  esac
  if grep -qF "$want" "$manifest"; then passed=$((passed + 1)); else Fail "$f" "manifest lacks $want"; fi
done

for f in $(sed -n 's/.*"file": "\([^"]*\)".*/\1/p' "$manifest"); do
  [ -f "$root/$f" ] || Fail "$f" "listed but not built"
done

echo "$passed passed, $failed failed"
[ "$passed" -gt 0 ] && [ "$failed" = 0 ]
