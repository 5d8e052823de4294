# Splash: a burst of bright noise with a drip of falling droplets.
sox -n -r "$SR" -c 1 "$TMP/burst.wav" synth 0.6 pinknoise bandpass 1800 2o fade p 0.01 0.6 0.55
sox -n -r "$SR" -c 1 "$TMP/d1.wav" synth 0.06 sine 1400-2400 fade p 0.002 0.06 0.05 vol 0.3 pad 0.12
sox -n -r "$SR" -c 1 "$TMP/d2.wav" synth 0.06 sine 1100-2000 fade p 0.002 0.06 0.05 vol 0.25 pad 0.25
Mix "$TMP/m.wav" "$TMP/burst.wav" "$TMP/d1.wav" "$TMP/d2.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" highpass 200 pad 0 0.05
PEAK=-5
