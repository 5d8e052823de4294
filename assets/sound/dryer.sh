# Hand dryer blowing (loop): a warm fan roar over a low motor hum.
sox -n -r "$SR" -c 1 "$TMP/air.wav" synth 3.5 pinknoise bandpass 900 2o
sox -n -r "$SR" -c 1 "$TMP/hum.wav" synth 3.5 sawtooth 120 lowpass 500 vol 0.12
sox -n -r "$SR" -c 1 "$TMP/whine.wav" synth 3.5 sine 1780 vol 0.015
Mix "$TMP/m.wav" "$TMP/air.wav" "$TMP/hum.wav" "$TMP/whine.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" highpass 80 lowpass 6000
LOOP="3 0.5"
PEAK=-10
