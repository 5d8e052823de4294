# Blender running (loop): a motor whine with a churning wash of noise.
sox -n -r "$SR" -c 1 "$TMP/motor.wav" synth 3.5 sawtooth 190 lowpass 1400 tremolo 23 20 vol 0.35
sox -n -r "$SR" -c 1 "$TMP/churn.wav" synth 3.5 pinknoise bandpass 1500 1.5o tremolo 6 45
Mix "$TMP/m.wav" "$TMP/motor.wav" "$TMP/churn.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" highpass 90 lowpass 5000
LOOP="3 0.5"
PEAK=-9
