# Camera shutter: two crisp mechanical clicks a moment apart, with a soft body.
sox -n -r "$SR" -c 1 "$TMP/c1.wav" synth 0.025 whitenoise bandpass 3500 1o fade p 0.0005 0.025 0.022
sox -n -r "$SR" -c 1 "$TMP/b1.wav" synth 0.04 sine 600-300 fade p 0.001 0.04 0.035 vol 0.5
sox -n -r "$SR" -c 1 "$TMP/c2.wav" synth 0.03 whitenoise bandpass 2500 1o fade p 0.0005 0.03 0.027 vol 0.8
Mix "$TMP/first.wav" "$TMP/c1.wav" "$TMP/b1.wav"
sox "$TMP/c2.wav" "$TMP/second.wav" pad 0.09
Mix "$TMP/m.wav" "$TMP/first.wav" "$TMP/second.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" pad 0 0.05 gain -n -6 reverb 20 50 20
PEAK=-4
