# A swing's or seesaw's chain creak, once each way (loop while it moves, 2.2 s).
sox -n -r "$SR" -c 1 "$TMP/c.wav" synth 0.35 sawtooth 330-420 tremolo 38 90 bandpass 900 1.2q fade q 0.05 0.35 0.15
sox -n -r "$SR" -c 1 "$TMP/g.wav" trim 0 0.75
sox "$TMP/c.wav" "$TMP/g.wav" "$TMP/one.wav"
sox "$TMP/one.wav" "$TMP/mix.wav" repeat 1 pad 0 0.3
LOOP="2.2 0.3"
PEAK=-14
