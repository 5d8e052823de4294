#!/bin/sh
# Rasterises one Twemoji prop: prop.sh SIZE_STAMP SVG OUT.png
# SIZE_STAMP holds the prop's world size; the image is 200 px per world unit
# wide. Twemoji art is square (36 x 36 view box), so height equals width.
. "$(dirname "$0")/png.sh"
set -eu
size=$(cat "$1")
px=$(awk "BEGIN { printf \"%d\", $size * 200 + 0.5 }")
mkdir -p "$(dirname "$3")"
rsvg-convert -w "$px" -h "$px" -o "$3.part" "$2"
ShrinkPng "$3.part"
mv "$3.part" "$3"
