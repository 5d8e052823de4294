# Helpers shared by the sound build scripts (POSIX sh, sourced).
# Everything is rendered at one rate so that mixes never resample.
set -eu

SR=44100

# A private scratch folder, removed however the script ends.
AssetTmp() {
  TMP=$(mktemp -d "${TMPDIR:-/tmp}/tinyday-asset.XXXXXX")
  trap 'rm -rf "$TMP"' EXIT INT TERM
}

# Decimal arithmetic (sh has integers only).
Calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# Helpers name their variables with a leading underscore and their own
# prefix: sh has no locals, and a recipe's or caller's names must survive.

# Mixes files. sox scales each input by 1/n, which keeps every stage below full
# scale; the level that counts is set once, by Deliver.
Mix() {
  _mx_out=$1; shift
  sox -m "$@" "$_mx_out"
}

# Cuts IN to LEN seconds and folds the FADE seconds that follow LEN onto the
# start with an equal-power crossfade: played in a loop, the end runs on into
# the start with no step in level or waveform. IN must be at least LEN+FADE long.
LoopCrossfade() {
  _lc_in=$1 _lc_out=$2 _lc_len=$3 _lc_fade=$4
  _lc_rest=$(Calc "$_lc_len - $_lc_fade")
  sox "$_lc_in" "$TMP/lc_head.wav" trim 0 "$_lc_len" fade q "$_lc_fade"
  sox "$_lc_in" "$TMP/lc_tail.wav" trim "$_lc_len" "$_lc_fade" fade q 0 "$_lc_fade" "$_lc_fade" pad 0 "$_lc_rest"
  Mix "$_lc_out" "$TMP/lc_head.wav" "$TMP/lc_tail.wav"
}

# Writes the delivered file: peak normalised to PEAK dBFS (always below full
# scale, so nothing clips); WAV as 16-bit PCM, OGG as Vorbis at quality
# OGG_QUALITY (default 5). The file is
# written beside OUT and renamed, so an interrupted build leaves no half file.
Deliver() {
  _dl_in=$1 _dl_out=$2 _dl_peak=$3; shift 3
  _dl_part="$_dl_out.part.${_dl_out##*.}"
  case $_dl_out in
    *.ogg) _dl_format="-C ${OGG_QUALITY:-5}" ;;
    *) _dl_format="-b 16" ;;
  esac
  # shellcheck disable=SC2086
  sox "$_dl_in" $_dl_format "$_dl_part" "$@" gain -n "$_dl_peak"
  mv "$_dl_part" "$_dl_out"
}

# Fades the last SECONDS of IN out into OUT. (sox's own "fade ... -0 ..."
# misjudges the end after effects that change the length, such as gain -n.)
FadeTail() {
  _ft_len=$(soxi -D "$1")
  sox "$1" "$2" fade q 0 "$_ft_len" "$3"
}
