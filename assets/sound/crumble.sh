# A sandcastle falling over: a soft slide of sand with a thud at its start.
sox -n -r "$SR" -c 1 "$TMP/t.wav" synth 0.25 sine 120-60 fade q 0.003 0.25 0.2
sox -n -r "$SR" -c 1 "$TMP/s.wav" synth 1.0 brownnoise lowpass 1800 fade q 0.02 1.0 0.7 tremolo 11 60
sox -m "$TMP/t.wav" "$TMP/s.wav" "$TMP/mix.wav"
PEAK=-6
