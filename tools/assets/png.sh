# Shared by the image build scripts (POSIX sh, sourced).
#
# ShrinkPng FILE: rewrites FILE with a 256-colour palette (alpha included) when
# that keeps it close to the original. Our drawings are flat colours with soft
# edges, so the palette is invisible on screen and the file is a third of the
# size. pngquant refuses (exit 98/99) when it cannot reach the quality floor or
# would make the file bigger; the full-colour file is kept then. Then advpng
# deflates the pixel data again, harder (7-Zip's deflate: the same pixels,
# about 6 % fewer bytes, some 0.1 s a file; its zopfli level saves 3 % more
# at 30 times the time).
ShrinkPng() {
  _sp_status=0
  pngquant --quality 80-100 --speed 1 --strip --skip-if-larger --force --output "$1.q" -- "$1" || _sp_status=$?
  case $_sp_status in
    0) mv "$1.q" "$1" ;;
    98|99) rm -f "$1.q" ;;
    *) rm -f "$1.q"; echo "pngquant failed on $1 (exit $_sp_status)" >&2; return 1 ;;
  esac
  advpng --recompress --shrink-extra --quiet "$1"
}
