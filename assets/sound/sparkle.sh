# Sparkle for a finished step: a quick rising arpeggio of bells (C major,
# C6 E6 G6 C7 E7) with a touch of room.
. "$RECIPES/chime.inc"
Chime 1046.5 0 "$TMP/n1.wav"
Chime 1318.5 0.06 "$TMP/n2.wav"
Chime 1568.0 0.12 "$TMP/n3.wav"
Chime 2093.0 0.18 "$TMP/n4.wav"
Chime 2637.0 0.24 "$TMP/n5.wav"
Mix "$TMP/m.wav" "$TMP/n1.wav" "$TMP/n2.wav" "$TMP/n3.wav" "$TMP/n4.wav" "$TMP/n5.wav"
sox "$TMP/m.wav" "$TMP/r.wav" lowpass 9000 pad 0 0.2 gain -n -6 reverb 40 50 60
FadeTail "$TMP/r.wav" "$TMP/mix.wav" 0.4
PEAK=-4
