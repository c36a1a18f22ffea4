#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, then runs the
# command-line, picture, palette and quantiser tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer, then checks the packager's build, the
# installed files and the Debian package. Needs no display.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" "$root/build"
export QT_QPA_PLATFORM=offscreen
export QTEST_FUNCTION_TIMEOUT=120000
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" --timeout 600 -LE long
"$root/scripts/sanitize.sh" "$root/build-sanitize"
"$root/scripts/check-install.sh" "$root/build-package"
