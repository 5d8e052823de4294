#!/bin/sh
# Renders one sound effect: sfx.sh RECIPE OUT.ogg (or OUT.wav)
#
# A recipe (assets/sound/NAME.sh) is sourced with TMP (scratch folder), SR
# (sample rate), RECIPES (the recipe's folder, for shared *.inc parts) and
# the helpers of lib.sh in scope; it writes its mix to
# "$TMP/mix.wav" and may set:
#   PEAK  peak level of the delivered clip in dBFS (default -3); quieter
#         beds (water, motors) sit lower so that voices stay on top.
#   LOOP  "LEN FADE": the clip is made loop-clean at LEN seconds, folding the
#         FADE seconds after LEN onto its start; the mix must be LEN+FADE long.
set -eu
here=$(dirname "$0")
. "$here/lib.sh"

recipe=$1 out=$2
case $recipe in /*) ;; *) recipe=$PWD/$recipe ;; esac
RECIPES=$(dirname "$recipe")
AssetTmp
PEAK=-3
LOOP=
. "$recipe"

mix="$TMP/mix.wav"
if [ -n "$LOOP" ]; then
  # shellcheck disable=SC2086
  LoopCrossfade "$mix" "$TMP/loop.wav" $LOOP
  mix="$TMP/loop.wav"
fi
Deliver "$mix" "$out" "$PEAK" rate "$SR" channels 1
