# Snip: two quick metallic scissor closes, bright noise over a small ring.
sox -n -r "$SR" -c 1 "$TMP/s1.wav" synth 0.05 whitenoise bandpass 5200 0.8o fade p 0.0008 0.05 0.045
sox -n -r "$SR" -c 1 "$TMP/r1.wav" synth 0.08 sine 2600-2200 fade p 0.001 0.08 0.075 vol 0.3
Mix "$TMP/one.wav" "$TMP/s1.wav" "$TMP/r1.wav"
sox "$TMP/one.wav" "$TMP/two.wav" pad 0.16
Mix "$TMP/m.wav" "$TMP/one.wav" "$TMP/two.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" highpass 400 pad 0 0.04
PEAK=-5
