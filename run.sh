#!/bin/sh
# Builds the tool on a fresh Debian 12 machine (installing what is missing) and starts it:
#   ./run.sh [FILE]        opens FILE (a configuration) when given
# Without a display the window cannot open: the script says so at once, builds, and shows
# how to work with the command-line tool m2080ctl instead.
set -eu
ROOT=$(cd "$(dirname "$0")" && pwd)
BIN=${M2080_BUILD_DIR:-$ROOT/build}/bin

has_display() {
    case "${QT_QPA_PLATFORM:-}" in
    offscreen* | minimal*) return 1 ;;  # would run with no window anyone can see
    "") ;;
    *) return 0 ;;  # a platform chosen on purpose (wayland, eglfs, vnc, ...)
    esac
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]
}

if has_display; then
    "$ROOT/scripts/setup.sh"
    exec "$BIN/m2080config" "$@"
fi

echo "run.sh: no display here (DISPLAY and WAYLAND_DISPLAY are not set), so the window of" >&2
echo "m2080config cannot open. Building the command-line tool m2080ctl instead." >&2
"$ROOT/scripts/setup.sh"
echo
echo "The example configuration, as m2080ctl lists it:"
"$BIN/m2080ctl" list "$BIN/Data/Example.M80"
cat <<USAGE

No display here, so m2080config cannot open its window. Use m2080ctl instead:
  $BIN/m2080ctl list FILE                the channels of a configuration file
  $BIN/m2080ctl check FILE               whether a file is a sound configuration
  $BIN/m2080ctl copy IN OUT              rewrite a file as the tool saves it
  $BIN/m2080ctl records FILE             the records File Write sends to the module
  $BIN/m2080ctl write FILE --port PORT   send a configuration to the module
  $BIN/m2080ctl read --port PORT -o FILE fetch the module's configuration
  $BIN/m2080ctl --help                   every command
PORT is 1, 2 or a device; $BIN/m2080sim plays a module and prints its port.
For the window, run ./run.sh on a desktop, over ssh -X, or under xvfb-run.
USAGE
