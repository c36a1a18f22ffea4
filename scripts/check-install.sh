#!/usr/bin/env bash
# The packager's road, checked end to end: configure without the test
# libraries into a folder of its own and build, install into a temporary
# prefix, validate the desktop entry and the AppStream metadata, make a small
# movie with the installed command, then build the Debian package and list it.
# Usage: scripts/check-install.sh [build-dir]     (default: build-package)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
step() { echo "check-install: $*"; }
fail() { echo "check-install: FAILED: $*" >&2; exit 1; }

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
step "configure and build $build (BUILD_TESTING=OFF)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
grep -q '^BUILD_TESTING:BOOL=OFF' "$build/CMakeCache.txt" || fail "BUILD_TESTING is not OFF"
! grep -qi 'gtest\|benchmark\|Qt6Test' "$build/build.ninja" || fail "the build links a test library"

prefix=$work/prefix
step "install into $prefix"
cmake --install "$build" --prefix "$prefix/usr" >/dev/null
share=$prefix/usr/share
desktop=$(ls "$share"/applications/*.desktop)
id=$(basename "$desktop" .desktop)
for file in bin/stillweave bin/stillweave-cli "share/metainfo/$id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$id.svg" "share/icons/hicolor/48x48/apps/$id.png" \
            "share/icons/hicolor/256x256/apps/$id.png" share/man/man1/stillweave.1.gz \
            share/man/man1/stillweave-cli.1.gz share/doc/stillweave/LICENSE \
            share/bash-completion/completions/stillweave-cli; do
  [ -e "$prefix/usr/$file" ] || fail "not installed: $file"
done
grep -q "^Icon=$id\$" "$desktop" || fail "the desktop entry's icon is not $id"

step "validate $id.desktop and its metadata"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
! ls "$share"/man/man1/*.1 >/dev/null 2>&1 || fail "a man page is installed without gzip"
for page in "$share"/man/man1/stillweave*.1.gz; do
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

step "run the installed programs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$("$prefix/usr/bin/stillweave-cli" --version)" = "stillweave-cli $version" ] || fail "stillweave-cli --version"
[ "$("$prefix/usr/bin/stillweave" --version)" = "stillweave $version" ] || fail "stillweave --version"
mkdir "$work/frames"
for colour in red green blue; do
  /usr/bin/convert -size 32x24 "xc:$colour" "BMP3:$work/frames/$colour.bmp"
done
"$prefix/usr/bin/stillweave-cli" --dir "$work/frames" "$work/movie.avi"
frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
                 -of csv=p=0 "$work/movie.avi")
[ "$frames" = 3 ] || fail "the installed stillweave-cli wrote $frames frames, not 3"
# A PNG to an MP4 needs the installed modules, found beside the program.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
for module in stillweave-codecs.so stillweave-pictures.so; do
  [ -e "$prefix/usr/$libdir/stillweave/$module" ] || fail "not installed: $libdir/stillweave/$module"
done
/usr/bin/convert -size 32x24 gradient:red-blue "PNG24:$work/frames/gradient.png"
"$prefix/usr/bin/stillweave-cli" -q --dir "$work/frames" "$work/movie.mp4"
frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
                 -of csv=p=0 "$work/movie.mp4")
[ "$frames" = 4 ] || fail "the installed stillweave-cli wrote $frames frames to an MP4, not 4"

step "build and list the Debian package"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/stillweave_"$version"_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' > "$work/contents"
for file in ./usr/bin/stillweave ./usr/bin/stillweave-cli "./usr/share/applications/$id.desktop" \
            "./usr/$libdir/stillweave/stillweave-codecs.so" \
            "./usr/$libdir/stillweave/stillweave-pictures.so"; do
  grep -qx "$file" "$work/contents" || fail "$deb lacks $file"
done
dpkg-deb -f "$deb" Package Version Section Depends
step "passed: $deb"
