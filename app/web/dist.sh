#!/usr/bin/env bash
# Assembles the browser build's folder from the linked game and the assets.
#   dist.sh OUT BIN_DIR GENERATED_ASSETS SOURCE_ASSETS PAGE_DIR FONT
# OUT gets index.html and the page's files, game.js/game.wasm, game.data (the
# assets) with game-data.js (its loader), the web app manifest and its icons,
# and sw.js, whose cache name is the hash of everything it keeps: a new build
# replaces the old files at the next visit, never a mix of both.
set -euo pipefail
out=$1 bin=$2 gen=$3 src=$4 page=$5 font=$6
tmp=$out.tmp
rm -rf "$tmp"
mkdir -p "$tmp"
cp "$bin/game.js" "$bin/game.wasm" "$tmp/"

# The files the installed desktop game reads, at the paths the game looks in:
# generated assets at /gen, scenes and the rest at /assets, the UI font where
# the desktop finds it.
NODE_PATH=/usr/share/nodejs python3 /usr/share/emscripten/tools/file_packager.py "$tmp/game.data" \
  --preload "$gen@/gen" "$src/scenes@/assets/scenes" "$src/templates@/assets/templates" \
            "$src/anims@/assets/anims" "$src/config@/assets/config" "$font@$font" \
  --exclude '*CMakeFiles*' '*.cmake' '*.stamp' \
  --js-output="$tmp/game-data.js" --no-node >/dev/null

cp "$page"/index.html "$page"/page.js "$page"/page.css "$page"/manifest.webmanifest "$page"/sw.js "$tmp/"
# The play picture and the icons are the game's own art.
art=$src/art/ui
rsvg-convert -w 512 -h 512 --keep-aspect-ratio "$art/btn_play.svg" -o "$tmp/play.png"
for size in 192 512; do
  rsvg-convert -w $((size * 3 / 4)) -h $((size * 3 / 4)) --keep-aspect-ratio "$art/school_bus.svg" -o "$tmp/bus.png"
  convert -size ${size}x${size} xc:'#ffd45e' "$tmp/bus.png" -gravity center -composite "$tmp/icon-$size.png"
done
rm "$tmp/bus.png"
cp "$page"/turn.svg "$tmp/"

# The service worker keeps exactly these files, under a name that changes with them.
files=$(cd "$tmp" && ls | grep -v '^sw\.js$' | sort)
version=$(cd "$tmp" && cat $files | sha256sum | cut -c1-16)
list=$(printf '"./%s",' $files)
sed -i -e "s|@VERSION@|$version|" -e "s|\"@FILES@\"|\"./\",${list%,}|" "$tmp/sw.js"

rm -rf "$out"
mv "$tmp" "$out"
raw=$(du -cb "$out"/* | tail -1 | cut -f1)
packed=0
for f in "$out"/*; do packed=$((packed + $(gzip -9 -c "$f" | wc -c))); done
echo "web: dist $out: $((raw / 1024)) KiB, $((packed / 1024)) KiB gzip-compressed"
