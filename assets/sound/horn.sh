# Friendly bus horn: two short "beep beep" notes in a sweet major third.
Beep() {
  sox -n -r "$SR" -c 1 "$TMP/h1.wav" synth 0.16 triangle 440 fade h 0.01 0.16 0.04
  sox -n -r "$SR" -c 1 "$TMP/h2.wav" synth 0.16 triangle 554.4 fade h 0.01 0.16 0.04
  sox -n -r "$SR" -c 1 "$TMP/h3.wav" synth 0.16 square 440 fade h 0.01 0.16 0.04 vol 0.2
  Mix "$TMP/hb.wav" "$TMP/h1.wav" "$TMP/h2.wav" "$TMP/h3.wav"
  sox "$TMP/hb.wav" "$1" lowpass 1800 lowpass 2400 pad "$2"
}
Beep "$TMP/b1.wav" 0
Beep "$TMP/b2.wav" 0.24
Mix "$TMP/m.wav" "$TMP/b1.wav" "$TMP/b2.wav"
sox "$TMP/m.wav" "$TMP/mix.wav" pad 0 0.1 gain -n -6 reverb 20 50 30
PEAK=-5
