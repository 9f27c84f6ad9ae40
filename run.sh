#!/bin/sh
# Builds the tool on a fresh Debian 12 machine (installing what is missing) and starts it.
set -eu
ROOT=$(cd "$(dirname "$0")" && pwd)
"$ROOT/scripts/setup.sh"
BIN=${M2080_BUILD_DIR:-$ROOT/build}/bin
if [ -x "$BIN/m2080config" ]; then
    exec "$BIN/m2080config" "$@"
fi
exec "$BIN/m2080ctl" list "$BIN/Data/Example.M80"
