#!/bin/sh
# Builds the tool on a fresh Debian 12 machine (installing what is missing) and runs every
# test headless.
set -eu
ROOT=$(cd "$(dirname "$0")" && pwd)
"$ROOT/scripts/setup.sh"
BUILD=${M2080_BUILD_DIR:-$ROOT/build}
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" "$@"
