# A shovelful of sand poured into a bucket: a soft grainy hiss.
sox -n -r "$SR" -c 1 "$TMP/mix.wav" synth 0.4 pinknoise bandpass 2600 1.4o fade q 0.03 0.4 0.25 tremolo 24 40
PEAK=-8
