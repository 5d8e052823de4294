# Touch: a soft, rising "bip" when a finger picks something up.
sox -n -r "$SR" -c 1 "$TMP/a.wav" synth 0.09 sine 520-1040 fade h 0.004 0.09 0.07
sox -n -r "$SR" -c 1 "$TMP/b.wav" synth 0.09 sine 1040-2080 vol 0.15 fade h 0.004 0.09 0.06
Mix "$TMP/m.wav" "$TMP/a.wav" "$TMP/b.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" lowpass 4000 pad 0 0.04
PEAK=-6
