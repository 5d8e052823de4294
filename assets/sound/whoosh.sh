# Whoosh: band of noise that swells while its centre sweeps up, then fades.
sox -n -r "$SR" -c 1 "$TMP/n.wav" synth 0.55 pinknoise bandpass 1000 1.5o bend 0,1000,0.4 fade q 0.22 0.55 0.3
sox "$TMP/n.wav" "$TMP/mix.wav" lowpass 5000 highpass 150
PEAK=-5
