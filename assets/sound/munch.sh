# Munching fruit (loop while a child eats): crisp little bites.
sox -n -r "$SR" -c 1 "$TMP/bite.wav" synth 0.12 pinknoise bandpass 1800 1o fade q 0.005 0.12 0.09
sox -n -r "$SR" -c 1 "$TMP/gap.wav" trim 0 0.22
sox "$TMP/bite.wav" "$TMP/gap.wav" "$TMP/one.wav"
sox "$TMP/one.wav" "$TMP/mix.wav" repeat 5 pad 0 0.3
LOOP="2.04 0.3"
PEAK=-8
