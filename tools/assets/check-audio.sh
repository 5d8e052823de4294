#!/bin/sh
# Checks every generated sound: check-audio.sh GENERATED_ASSETS_DIR
# A clip fails when it reaches full scale (it would clip on playback), when it
# is silent, or when it is longer than its kind allows: the game times its
# waits on clip lengths, so a praise clip that drags on holds up the child.
set -eu
root=$1
passed=0 failed=0

Fail() { echo "FAIL $1: $2"; failed=$((failed + 1)); }

for f in $(cd "$root" && find audio -type f \( -name '*.wav' -o -name '*.ogg' \) | sort); do
  stat=$(sox "$root/$f" -n stat 2>&1)
  peak=$(echo "$stat" | awk '/^Maximum amplitude/ { mx = $3 } /^Minimum amplitude/ { mn = -$3 } END { print (mx > mn ? mx : mn) }')
  rms=$(echo "$stat" | awk '/^RMS +amplitude/ { print $3 }')
  length=$(soxi -D "$root/$f")
  case $f in
    audio/voice/*/praise_*) limit=1.5 ;;
    audio/voice/*) limit=3 ;;
    audio/sfx/*) limit=5 ;;
    *) limit=60 ;;
  esac
  ok=1
  if awk "BEGIN { exit !($peak >= 0.99) }"; then Fail "$f" "peak $peak reaches full scale"; ok=0; fi
  if awk "BEGIN { exit !($rms < 0.003) }"; then Fail "$f" "RMS $rms is (nearly) silent"; ok=0; fi
  if awk "BEGIN { exit !($length > $limit || $length <= 0) }"; then Fail "$f" "length $length s outside (0, $limit]"; ok=0; fi
  [ $ok = 1 ] && passed=$((passed + 1))
done

echo "$passed passed, $failed failed"
[ "$passed" -gt 0 ] && [ "$failed" = 0 ]
