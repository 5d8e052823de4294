# Click: a short woody tock for buttons.
sox -n -r "$SR" -c 1 "$TMP/body.wav" synth 0.05 sine 1400-700 fade p 0.001 0.05 0.045
sox -n -r "$SR" -c 1 "$TMP/tick.wav" synth 0.012 pinknoise fade p 0.0005 0.012 0.011 vol 0.4
Mix "$TMP/m.wav" "$TMP/body.wav" "$TMP/tick.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" bandpass 1500 1.2o highpass 300 pad 0 0.02
PEAK=-5
