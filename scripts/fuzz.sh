#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them.
# Usage: scripts/fuzz.sh bmp|jasc|palblock|cli|movie [seconds]   (default 1800 seconds)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh bmp|jasc|palblock|cli|movie [seconds]}
seconds=${2:-1800}
build="$root/build-fuzz"
"$root/scripts/setup.sh" "$root/build" >/dev/null
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DSTILLWEAVE_FUZZ=ON \
      -DSTILLWEAVE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "fuzz_$target" -j "$(nproc)"
# New inputs go to a scratch folder; the committed seed corpus stays small.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"
find . -name "fuzz_$target" -type f -executable -print -quit | {
  read -r binary
  "$binary" -max_total_time="$seconds" -print_final_stats=1 "$work" "$root/fuzz/$target/corpus"
}
