# Scrubbing while rubbing something clean (loop): soft brush strokes.
sox -n -r "$SR" -c 1 "$TMP/n.wav" synth 2.5 pinknoise bandpass 2800 1.2o tremolo 4 90
sox "$TMP/n.wav" "$TMP/mix.wav" highpass 600 lowpass 7000
LOOP="2 0.5"
PEAK=-10
