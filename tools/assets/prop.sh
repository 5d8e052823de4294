#!/bin/sh
# Rasterises one Twemoji prop: prop.sh ZOOM SIZE_STAMP SVG OUT.png
# SIZE_STAMP holds the prop's world size; the image is 100 * ZOOM px per world
# unit wide (ZOOM 2: 200 px a unit). Twemoji art is square (36 x 36 view box),
# so height equals width.
. "$(dirname "$0")/png.sh"
set -eu
size=$(cat "$2")
px=$(awk "BEGIN { printf \"%d\", $size * 100 * $1 + 0.5 }")
mkdir -p "$(dirname "$4")"
rsvg-convert -w "$px" -h "$px" -o "$4.part" "$3"
ShrinkPng "$4.part"
mv "$4.part" "$4"
