#!/bin/sh
# Rasterises one drawing: image.sh ZOOM SVG OUT.png (ZOOM 2 = 200 px per unit).
. "$(dirname "$0")/png.sh"
set -eu
mkdir -p "$(dirname "$3")"
rsvg-convert -z "$1" -o "$3.part" "$2"
ShrinkPng "$3.part"
mv "$3.part" "$3"
