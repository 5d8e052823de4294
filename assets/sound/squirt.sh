# Water gun: a short hiss of a jet that ends in a splash.
sox -n -r "$SR" -c 1 "$TMP/jet.wav" synth 0.35 whitenoise bandpass 3200 0.8o fade q 0.01 0.35 0.05
sox -n -r "$SR" -c 1 "$TMP/hit.wav" synth 0.45 pinknoise bandpass 1600 2o fade p 0.005 0.45 0.4 pad 0.3
Mix "$TMP/mix.wav" "$TMP/jet.wav" "$TMP/hit.wav"
PEAK=-5
