#!/usr/bin/env bash
# Makes the movie reader's fuzz seeds: tiny movies of a few frames in the
# containers and codecs a user may hand to the player, each a few kilobytes
# so the fuzzer mutates headers and frames alike.
# Usage: scripts/make-movie-seeds.sh [folder]   (default fuzz/movie/corpus)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/fuzz/movie/corpus}
mkdir -p "$out"
source="testsrc2=size=16x12:rate=5:duration=1"
make() {  # name, then ffmpeg's output options
  local name=$1; shift
  ffmpeg -v error -y -f lavfi -i "$source" -bitexact -map_metadata -1 "$@" "$out/$name"
}
make raw-bgr24.avi -c:v rawvideo -pix_fmt bgr24
make pal8.avi -c:v rawvideo -pix_fmt pal8
make msvideo1.avi -c:v msvideo1
make cinepak.avi -c:v cinepak
make h264.mp4 -c:v libx264 -preset ultrafast -g 4 -bf 1 -pix_fmt yuv420p
make mjpeg.avi -c:v mjpeg -q:v 10 -pix_fmt yuvj420p
make ffv1.mkv -c:v ffv1
# An odd width: the scaler writes past a row that is not a whole block of pixels.
ffmpeg -v error -y -f lavfi -i testsrc2=size=15x11:rate=5:duration=0.6 -bitexact -map_metadata -1 \
  -c:v ffv1 -pix_fmt yuv420p "$out/odd-width.mkv"
make mpeg4-bframes.mp4 -c:v mpeg4 -bf 2 -g 3 -q:v 10
make png.mov -c:v png -frames:v 3
make anim.gif -frames:v 3
# A playlist naming another seed: the reader must refuse it, not follow it.
printf "ffconcat version 1.0\nfile 'pal8.avi'\n" > "$out/playlist.ffconcat"
