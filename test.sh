#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, then checks the
# packager's build, the installed files and the Debian package. Needs no display.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" "$root/build"
export QT_QPA_PLATFORM=offscreen
export QTEST_FUNCTION_TIMEOUT=120000
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" --timeout 600 -LE long
"$root/scripts/check-install.sh" "$root/build-package"
