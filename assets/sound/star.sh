# Star ding: one clear bell note (G6) over its octave, ringing out.
. "$RECIPES/chime.inc"
Chime 1568.0 0 "$TMP/n1.wav"
Chime 784.0 0 "$TMP/n2.wav"
sox -v 0.5 "$TMP/n2.wav" "$TMP/n2q.wav"
Mix "$TMP/m.wav" "$TMP/n1.wav" "$TMP/n2q.wav"
sox "$TMP/m.wav" "$TMP/r.wav" pad 0 0.2 gain -n -6 reverb 30 50 50
FadeTail "$TMP/r.wav" "$TMP/mix.wav" 0.4
PEAK=-4
