# Sipping juice through a straw (loop while a child drinks): soft slurps with
# little bubbles.
sox -n -r "$SR" -c 1 "$TMP/slurp.wav" synth 0.35 pinknoise bandpass 700 0.8o tremolo 28 60 fade q 0.04 0.35 0.12
sox -n -r "$SR" -c 1 "$TMP/bub.wav" synth 0.06 sine 500-900 fade p 0.005 0.06 0.04 vol 0.5
sox -n -r "$SR" -c 1 "$TMP/gap.wav" trim 0 0.3
sox "$TMP/slurp.wav" "$TMP/bub.wav" "$TMP/gap.wav" "$TMP/one.wav"
sox "$TMP/one.wav" "$TMP/mix.wav" repeat 2 pad 0 0.2
LOOP="2.1 0.2"
PEAK=-10
