#!/usr/bin/env bash
# Builds the command-line program and the tests of everything that reads
# outside bytes or quantises them (the command-line runs end to end, pictures,
# palettes, the optimal palette, the pixel store shared by threads and the
# drawing layer, the whole-run fuzz seeds, the container writer with its
# colour conversion and GIF images, the run, the sequencer and its loading
# threads, the frame fitting, the reading of picture files through a mapping,
# the video compressors) with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs those tests. The first report ends
# the program, so the test that met it fails. Only these targets are built.
# Usage: scripts/sanitize.sh [build-dir]   (default build-sanitize/; STILLWEAVE_JOBS
# sets the compile jobs, the processor count by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sanitize}
suites=(cli_tests pictures_tests palette_tests quantise_tests platform_gdi_tests cli_corpus_replay
        container_tests run_tests sequencer_tests frames_tests fileread_tests vcm_tests)

# Huge pictures must meet std::bad_alloc as in a normal build, not an abort.
export ASAN_OPTIONS=allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=120000

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DSTILLWEAVE_SANITIZE=ON -DSTILLWEAVE_BENCH=OFF "${launcher[@]}" >/dev/null
# The test executables list their tests after linking, under the same options.
cmake --build "$build" -j "${STILLWEAVE_JOBS:-$(nproc)}" --target stillweave-cli "${suites[@]}"
cd "$build"
labels=$(IFS='|'; echo "${suites[*]}")
# LeakSanitizer cannot work under ptrace, and one test runs the program under
# strace to see its system calls; the normal build runs that test.
ctest --output-on-failure -j "$(nproc)" --timeout 900 -L "^($labels)\$" \
      -E '^CliRunSafetyTest\.TheMovieIsOnTheDiskBeforeItTakesTheName$'
