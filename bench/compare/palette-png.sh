#!/usr/bin/env bash
# Writes the colour table of an 8-bit AVI's video format as a 16x16 PNG, one
# pixel per entry in table order: the palette image ffmpeg's paletteuse takes.
# usage: palette-png.sh MOVIE.avi OUTPUT.png
set -euo pipefail
movie=$1
image=$2

# The format chunk: "strf", its 4-byte size, the 40-byte bitmap header, then
# 256 entries of blue, green, red, reserved.
offset=$(grep -obUa strf "$movie" | head -n 1 | cut -d: -f1)
[[ -n $offset ]] || { echo "palette-png.sh: no format chunk in $movie" >&2; exit 1; }
table=$(mktemp "${TMPDIR:-/tmp}/palette.XXXXXX")
trap 'rm -f "$table"' EXIT
dd if="$movie" of="$table" bs=1 skip=$((offset + 8 + 40)) count=1024 status=none
[[ $(stat -c %s "$table") -eq 1024 ]] || { echo "palette-png.sh: short colour table" >&2; exit 1; }
ffmpeg -v error -nostdin -y -f rawvideo -pix_fmt bgr0 -s 16x16 -i "$table" \
    -frames:v 1 -pix_fmt rgb24 "$image"
