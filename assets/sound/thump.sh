# A bucket of wet sand turned out: a round low thud.
sox -n -r "$SR" -c 1 "$TMP/t.wav" synth 0.3 sine 140-70 fade q 0.003 0.3 0.25
sox -n -r "$SR" -c 1 "$TMP/n.wav" synth 0.3 brownnoise lowpass 600 fade q 0.003 0.3 0.28 vol 0.5
sox -m "$TMP/t.wav" "$TMP/n.wav" "$TMP/mix.wav"
PEAK=-5
