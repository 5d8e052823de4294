#!/bin/sh
# Renders one tune: music.sh TUNE.abc SOUNDFONT.sf2 OUT.ogg
#
# The tune's first line says what it is:
#   %tinyday loop SECONDS    the body is one |: ... :| pass of SECONDS, played
#                            twice; the second pass is kept. It starts with the
#                            first pass's ringing tail, which is exactly what
#                            follows its own end, so the loop is seamless.
#   %tinyday jingle SECONDS  played once, cut to SECONDS with a soft fade.
# The General MIDI render is quiet and uneven from tune to tune: it is
# normalised, then set well under the voices and effects.
set -eu
here=$(dirname "$0")
. "$here/lib.sh"

tune=$1 soundfont=$2 out=$3
AssetTmp

set -- $(sed -n '1s/^%tinyday //p' "$tune")
kind=${1:-} seconds=${2:-}
case $kind in
  loop|jingle) ;;
  *) echo "$tune: first line must be '%tinyday loop SECONDS' or '%tinyday jingle SECONDS'" >&2; exit 1 ;;
esac

abc2midi "$tune" -o "$TMP/tune.mid" >"$TMP/abc2midi.log" 2>&1 || { cat "$TMP/abc2midi.log" >&2; exit 1; }
if grep -qi "error" "$TMP/abc2midi.log"; then cat "$TMP/abc2midi.log" >&2; exit 1; fi
fluidsynth -ni -q -O float -T raw -r "$SR" -F "$TMP/raw.f32" "$soundfont" "$TMP/tune.mid" >/dev/null
sox -t raw -e floating-point -b 32 -c 2 -r "$SR" "$TMP/raw.f32" "$TMP/raw.wav"

rendered=$(soxi -D "$TMP/raw.wav")
if [ "$kind" = loop ]; then
  if awk "BEGIN { exit !($rendered < 2 * $seconds) }"; then
    echo "$tune: rendered $rendered s, a loop of $seconds s needs two passes" >&2; exit 1
  fi
  sox "$TMP/raw.wav" "$TMP/cut.wav" trim "$seconds" "$seconds"
  PEAK=-10
else
  sox "$TMP/raw.wav" "$TMP/start.wav" silence 1 0.0005 0.1% trim 0 "$seconds"
  FadeTail "$TMP/start.wav" "$TMP/cut.wav" 0.6
  PEAK=-6
fi
# Mono at quality 3 (about 60 kb/s): the synthesiser's stereo is little more
# than its reverb's width, which a tablet's speakers do not show, and the
# tunes are the largest part of the game.
OGG_QUALITY=3 Deliver "$TMP/cut.wav" "$out" "$PEAK" remix - rate "$SR"
