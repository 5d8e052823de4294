# Running tap water (loop): a bright noise stream with a gentle burble.
sox -n -r "$SR" -c 1 "$TMP/stream.wav" synth 4.5 pinknoise bandpass 2200 1.6o tremolo 9 25
sox -n -r "$SR" -c 1 "$TMP/body.wav" synth 4.5 brownnoise lowpass 900 highpass 120 tremolo 5.3 30 vol 0.6
Mix "$TMP/m.wav" "$TMP/stream.wav" "$TMP/body.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" highpass 100 lowpass 8000
LOOP="4 0.5"
PEAK=-10
