#!/usr/bin/env bash
# Draws the ticks of the Sky style's check boxes, for committing; the build
# carries the committed files and needs no converter. Needs ImageMagick's
# convert (Debian package imagemagick).
set -euo pipefail
cd "$(dirname "$0")/../data/sky"
# Name and colour: the tick as Sky draws it, and greyed as on a disabled box.
for tick in "tick #12466f" "tick-disabled #8c9cab"; do
  set -- $tick
  # In the box's 11 pixels, and at twice that for screens of two pixels a point.
  for scale in 1 2; do
    suffix=$([ $scale = 1 ] || echo "@${scale}x")
    convert -size $((11 * scale))x$((11 * scale)) xc:none -stroke "$2" -strokewidth 1.8 -fill none \
      -draw "scale $scale,$scale stroke-linecap round stroke-linejoin round polyline 2.2,5.8 4.5,8.1 8.8,2.8" \
      -define png:exclude-chunk=date,time "$1$suffix.png"
  done
done
