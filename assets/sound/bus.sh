# Bus engine idling and pulling (loop): a chugging rumble, soft at the top.
# Phone speakers play little below 200 Hz, so the chug is carried by its
# harmonics as well as by the low fundamental.
sox -n -r "$SR" -c 1 "$TMP/chug.wav" synth 3.5 sine 11 synth 3.5 sawtooth amod 58 lowpass 900
sox -n -r "$SR" -c 1 "$TMP/mid.wav" synth 3.5 sine 11 synth 3.5 triangle amod 174 lowpass 700 vol 0.5
sox -n -r "$SR" -c 1 "$TMP/road.wav" synth 3.5 brownnoise lowpass 600 vol 0.4
Mix "$TMP/m.wav" "$TMP/chug.wav" "$TMP/mid.wav" "$TMP/road.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" highpass 40 lowpass 1800
LOOP="3 0.5"
PEAK=-9
