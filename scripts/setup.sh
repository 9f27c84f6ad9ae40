#!/bin/sh
# Installs the Debian packages the build needs (only those missing), then configures and
# builds into ./build. Shared by run.sh and test.sh.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PACKAGES="build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev \
libqt6svg6 fonts-liberation poppler-utils xvfb xauth"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
fi

BUILD=${M2080_BUILD_DIR:-$ROOT/build}
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
