# Footsteps: four soft padded steps on a wooden floor.
sox -n -r "$SR" -c 1 "$TMP/s.wav" synth 0.07 pinknoise lowpass 900 fade p 0.003 0.07 0.06
sox "$TMP/s.wav" "$TMP/one.wav" pad 0 0.2
sox "$TMP/one.wav" "$TMP/one.wav" "$TMP/one.wav" "$TMP/one.wav" "$TMP/mix.wav"
PEAK=-6
