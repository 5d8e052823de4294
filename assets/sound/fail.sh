# Soft "boing" for a miss: a round tone that wobbles down, never a buzz.
sox -n -r "$SR" -c 1 "$TMP/lfo.wav" synth 0.55 sine 9
sox "$TMP/lfo.wav" "$TMP/b.wav" synth 0.55 sine fmod 560-260 fade q 0.01 0.55 0.35
sox "$TMP/b.wav" "$TMP/mix.wav" lowpass 2400 pad 0 0.05
PEAK=-6
