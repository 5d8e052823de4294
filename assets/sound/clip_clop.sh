# A wooden rocking horse: two soft hollow knocks per rock (loop while it rocks, 1.6 s).
sox -n -r "$SR" -c 1 "$TMP/k.wav" synth 0.09 sine 520 sine 780 fade q 0.002 0.09 0.08 lowpass 2500
sox -n -r "$SR" -c 1 "$TMP/g1.wav" trim 0 0.31
sox -n -r "$SR" -c 1 "$TMP/g2.wav" trim 0 0.31
sox "$TMP/k.wav" "$TMP/g1.wav" "$TMP/k.wav" "$TMP/g2.wav" "$TMP/half.wav"
sox "$TMP/half.wav" "$TMP/mix.wav" repeat 1 pad 0 0.3
LOOP="1.6 0.3"
PEAK=-10
