#!/bin/sh
# Builds the tool on a fresh Debian 12 machine (installing what is missing), checks the layers
# and the formatting, and runs every test headless. Fails when any of them fails, or when a
# test left anything in the user's home folder.
set -eu
ROOT=$(cd "$(dirname "$0")" && pwd)
"$ROOT/scripts/setup.sh"
BUILD=${M2080_BUILD_DIR:-$ROOT/build}
export QT_QPA_PLATFORM=offscreen

failed=""
sh "$ROOT/scripts/check-layers.sh" || failed="$failed layers"
sh "$ROOT/scripts/check-format.sh" || failed="$failed format"

# What the tests might leave at home: Qt and the tool write under the XDG folders (.config,
# .local, .cache by default) or beside them. Other programs' own folders are not listed, so
# whatever else runs on the machine meanwhile is no finding.
home_listing() {
    find "$HOME" -mindepth 1 -maxdepth 1 \( -type d -printf 'folder %P\n' \) -o -printf '%P %T@\n'
    for folder in .config .local .cache; do
        [ -d "$HOME/$folder" ] && find "$HOME/$folder" -printf '%p %T@\n'
    done
    return 0
}
before=$(mktemp)
after=$(mktemp)
trap 'rm -f "$before" "$after"' EXIT
home_listing | sort >"$before"

tests=0
(cd "$BUILD" && ctest --output-on-failure -j "$(nproc)" "$@") || tests=$?

home_listing | sort >"$after"
if ! cmp -s "$before" "$after"; then
    echo "test.sh: the tests changed the home folder $HOME:"
    diff "$before" "$after" | grep '^[<>]' || true
    failed="$failed home"
fi
[ "$tests" -eq 0 ] || failed="$failed tests"
if [ -n "$failed" ]; then
    echo "test.sh: FAILED:$failed"
    exit 1
fi
