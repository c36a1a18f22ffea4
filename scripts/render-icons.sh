#!/usr/bin/env bash
# Renders the PNG icons from data/icons/stillweave.svg; run it after editing the SVG
# and commit the PNGs (the build itself needs no SVG renderer).
set -euo pipefail
icons=$(cd "$(dirname "$0")/../data/icons" && pwd)
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icons/stillweave.svg" -o "$icons/stillweave-$size.png"
done
