#!/bin/sh
# Voices one line: voice.sh LINE_STAMP OUT.ogg (Ogg Vorbis, or OUT.wav)
# LINE_STAMP holds two lines: the speaker's settings (pitch cents, tempo,
# bass dB, treble dB) and the words. The words are spoken by festival's
# cmu_us_slt_arctic_hts voice, trimmed of silence, reshaped for the speaker
# and normalised so every voice sits at one level.
set -eu
here=$(dirname "$0")
. "$here/lib.sh"

stamp=$1 out=$2
# Speech holds nothing above 11 kHz: half the mixer's rate keeps every voice
# as it sounds and halves its file (the mixer converts on load).
VOICE_SR=22050
AssetTmp
settings=$(sed -n 1p "$stamp")
sed -n 2p "$stamp" >"$TMP/words.txt"
set -- $settings
pitch=$1 tempo=$2 bass=$3 treble=$4

text2wave -eval "(voice_cmu_us_slt_arctic_hts)" "$TMP/words.txt" -o "$TMP/raw.wav" >/dev/null
# Headroom first (the synthesiser peaks near full scale and the filters would
# clip), then trim its lead-in and tail (silence effect run on both ends),
# then shape the voice. pitch keeps the length; tempo -s is tuned for speech.
sox "$TMP/raw.wav" "$TMP/shaped.wav" vol 0.5 highpass 90 \
  silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse \
  pitch "$pitch" tempo -s "$tempo" bass "$bass" treble "$treble" 3500 \
  rate "$VOICE_SR" fade q 0.008
FadeTail "$TMP/shaped.wav" "$TMP/faded.wav" 0.04
Deliver "$TMP/faded.wav" "$out" -3 pad 0.02 0.06 channels 1
