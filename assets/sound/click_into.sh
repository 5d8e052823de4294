# Click into place: a soft plastic clack with a short rising blip, for a piece on its slot.
sox -n -r "$SR" -c 1 "$TMP/clack.wav" synth 0.03 pinknoise bandpass 1800 1o fade p 0.0005 0.03 0.028
sox -n -r "$SR" -c 1 "$TMP/blip.wav" synth 0.09 sine 520-880 fade p 0.002 0.09 0.07 vol 0.6
Mix "$TMP/m.wav" "$TMP/clack.wav" "$TMP/blip.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" highpass 200 pad 0 0.03
PEAK=-5
