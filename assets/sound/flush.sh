# Toilet flush: a rush that swells, swirls and drains away with a gurgle.
sox -n -r "$SR" -c 1 "$TMP/rush.wav" synth 2.6 pinknoise bandpass 1200 2o tremolo 7 35 fade q 0.25 2.6 1.6
sox -n -r "$SR" -c 1 "$TMP/swirl.wav" synth 2.6 brownnoise vol 0.6 lowpass 700 highpass 90 bend 0.8,-700,1.5 tremolo 3.5 40 fade q 0.4 2.6 1.3
sox -n -r "$SR" -c 1 "$TMP/glug.wav" synth 0.5 sine 300-160 synth 0.5 sine amod 11 fade q 0.05 0.5 0.3 vol 0.35 pad 1.7 0.4
Mix "$TMP/m.wav" "$TMP/rush.wav" "$TMP/swirl.wav" "$TMP/glug.wav"
sox "$TMP/m.wav" "$TMP/r.wav" highpass 70 lowpass 7000
FadeTail "$TMP/r.wav" "$TMP/mix.wav" 0.3
PEAK=-4
