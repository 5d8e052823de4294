# A shovel biting into soil (loop while a hole is dug or filled): a soft
# crunch every 0.8 s, one per shovelful.
sox -n -r "$SR" -c 1 "$TMP/bite.wav" synth 0.25 brownnoise lowpass 1400 highpass 90 fade q 0.01 0.25 0.2
sox -n -r "$SR" -c 1 "$TMP/gap.wav" trim 0 0.55
sox "$TMP/bite.wav" "$TMP/gap.wav" "$TMP/one.wav"
sox "$TMP/one.wav" "$TMP/mix.wav" repeat 3 pad 0 0.4
LOOP="3.2 0.4"
PEAK=-9
