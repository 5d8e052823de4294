# Lather: a soft squelch of foam with a few small bubbles popping in it.
sox -n -r "$SR" -c 1 "$TMP/squish.wav" synth 0.7 brownnoise bandpass 700 1.2o tremolo 14 70 fade q 0.05 0.7 0.3
sox -n -r "$SR" -c 1 "$TMP/b1.wav" synth 0.05 sine 1800-900 fade p 0.002 0.05 0.04 vol 0.35 pad 0.15
sox -n -r "$SR" -c 1 "$TMP/b2.wav" synth 0.04 sine 2200-1200 fade p 0.002 0.04 0.03 vol 0.3 pad 0.36
sox -n -r "$SR" -c 1 "$TMP/b3.wav" synth 0.05 sine 1500-800 fade p 0.002 0.05 0.04 vol 0.3 pad 0.52
Mix "$TMP/m.wav" "$TMP/squish.wav" "$TMP/b1.wav" "$TMP/b2.wav" "$TMP/b3.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" highpass 150 lowpass 6000 pad 0 0.05
PEAK=-6
