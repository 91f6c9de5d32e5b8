#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG, for committing; the
# build installs the committed files and needs no converter. Needs rsvg-convert
# (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/desktop/icons/hicolor"
id=io.github.lunova.lunova
for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "scalable/apps/$id.svg" -o "${size}x${size}/apps/$id.png"
done
