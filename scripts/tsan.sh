#!/usr/bin/env bash
# Builds the command-line program and the tests of the code that runs on
# several threads (the run and its loading threads, the sequencer, the
# drawing layer with its shared nearest-colour answers, the command-line
# runs end to end, the container writer, the video compressors with Motion
# JPEG's workers, the reading of picture files, the colour analysis) with
# ThreadSanitizer, and runs those tests. A data race fails the test that met it (the sanitizer's
# exit status). Not part of CI: the build and the runs take long on a small
# machine; run it after changing what threads share.
# Usage: scripts/tsan.sh [build-dir]   (default build-tsan/; STILLWEAVE_JOBS
# sets the compile jobs, the processor count by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-tsan}
suites=(run_tests sequencer_tests platform_gdi_tests cli_tests container_tests vcm_tests fileread_tests
        quantise_tests)

export TSAN_OPTIONS=second_deadlock_stack=1
export QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=120000

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="-fsanitize=thread -g -O1" -DCMAKE_C_FLAGS="-fsanitize=thread -g -O1" \
      -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread \
      -DSTILLWEAVE_BENCH=OFF "${launcher[@]}" >/dev/null
# The test executables list their tests after linking, under the sanitizer.
cmake --build "$build" -j "${STILLWEAVE_JOBS:-$(nproc)}" --target stillweave-cli "${suites[@]}"
cd "$build"
labels=$(IFS='|'; echo "${suites[*]}")
# The sanitizer cannot follow a program run under strace; the normal build
# runs that test.
ctest --output-on-failure -j "$(nproc)" --timeout 1800 -L "^($labels)\$" \
      -E '^CliRunSafetyTest\.TheMovieIsOnTheDiskBeforeItTakesTheName$'
