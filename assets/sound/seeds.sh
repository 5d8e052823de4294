# Seeds trickling out of the bag (loop): a light, dry rattle.
sox -n -r "$SR" -c 1 "$TMP/n.wav" synth 3.5 whitenoise bandpass 5200 0.8o tremolo 23 95 tremolo 3 40
sox "$TMP/n.wav" "$TMP/mix.wav" highpass 1800 lowpass 9000
LOOP="3 0.5"
PEAK=-14
