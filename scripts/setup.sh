#!/bin/sh
# Installs the Debian packages the build needs (only those missing), then configures and
# builds into ./build (or $M2080_BUILD_DIR); arguments go to cmake. Shared by run.sh, test.sh and
# scripts/sanitize.sh.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PACKAGES="build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev \
libqt6svg6 qt6-translations-l10n fonts-liberation poppler-utils xvfb xauth clang-format \
desktop-file-utils shared-mime-info"

"$ROOT/scripts/install-missing.sh" $PACKAGES

BUILD=${M2080_BUILD_DIR:-$ROOT/build}
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
