#!/bin/sh
# Checks the manifest against the generated files: check-manifest.sh GENERATED_ASSETS_DIR
# Every entry must name an existing file under its own name (images/NAME.png,
# audio/NAME.wav|ogg) with that file's real pixel size or length in seconds,
# and the manifest must hold at least one image and one sound. Every image has
# its small file (images/NAME.small.png: 1x, or 2x beside a 4x drawing) at its
# listed size, half the main one's (rounded either way): any less, and a
# screen of that density would find it too small and decode the big file. Files that no
# entry names (left over from a renamed source) are not the manifest's concern.
set -eu
root=$1
manifest=$root/manifest.json
passed=0 failed=0
Fail() { echo "FAIL $1: $2"; failed=$((failed + 1)); }

[ -f "$manifest" ] || { echo "FAIL: $manifest missing"; echo "0 passed, 1 failed"; exit 1; }

images=0 sounds=0
# One entry per line: "NAME": {"file": "F", "width": W, "height": H, "small": F1,
# "smallWidth": W1, "smallHeight": H1 (, "pixelsPerUnit": P when not 200)}
# or "NAME": {"file": "F", "length": S}
entries=$(sed -n 's/^ *"\([^"]*\)": {"file": "\([^"]*\)", \(.*\)}.*$/\1 \2 \3/p' "$manifest" | tr -d '",:')
echo "$entries" | { while read -r name file k1 v1 k2 v2 k3 v3 k4 v4 k5 v5 _; do
  [ -n "$name" ] || continue
  if [ ! -f "$root/$file" ]; then Fail "$name" "$file listed but not built"; continue; fi
  case $k1 in
    width)
      images=$((images + 1))
      [ "$file" = "images/$name.png" ] || { Fail "$name" "file $file does not match the name"; continue; }
      set -- $(od -An -tu1 -j16 -N8 "$root/$file")
      w=$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 )) h=$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))
      [ "$w $h" = "$v1 $v2" ] || { Fail "$name" "listed ${v1}x$v2, file is ${w}x$h"; continue; }
      [ "$k3 $k4 $k5" = "small smallWidth smallHeight" ] || { Fail "$name" "no small file listed"; continue; }
      [ "$v3" = "images/$name.small.png" ] || { Fail "$name" "small file $v3 does not match the name"; continue; }
      [ -f "$root/$v3" ] || { Fail "$name" "small file $v3 listed but not built"; continue; }
      set -- $(od -An -tu1 -j16 -N8 "$root/$v3")
      sw=$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 )) sh=$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))
      [ "$sw $sh" = "$v4 $v5" ] || { Fail "$name" "small file listed ${v4}x$v5, file is ${sw}x$sh"; continue; }
      if [ "$sw" -ge $((w / 2)) ] && [ "$sw" -le $(((w + 1) / 2)) ] && [ "$sh" -ge $((h / 2)) ] && [ "$sh" -le $(((h + 1) / 2)) ]; then
        passed=$((passed + 1))
      else
        Fail "$name" "small file is ${sw}x$sh, not half of ${w}x$h"
      fi ;;
    length)
      sounds=$((sounds + 1))
      case $file in "audio/$name.wav"|"audio/$name.ogg") ;; *) Fail "$name" "file $file does not match the name"; continue ;; esac
      real=$(soxi -D "$root/$file")
      if awk "BEGIN { d = $real - $v1; exit !(d < 0.0005 && d > -0.0005) }"; then passed=$((passed + 1)); else Fail "$name" "listed $v1 s, file is $real s"; fi ;;
    *) Fail "$name" "entry has neither width nor length" ;;
  esac
done
[ "$images" -gt 0 ] || Fail manifest "no images"
[ "$sounds" -gt 0 ] || Fail manifest "no sounds"
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
}
