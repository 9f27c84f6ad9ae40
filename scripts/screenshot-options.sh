#!/bin/sh
# Pictures of every page of the options window in all three languages, drawn on a virtual
# X display: OUT/<Language>-<page>.png. The layout test behind it also fails when a text is
# clipped, a field leaves the window or two fields overlap. Beside them, Qt's own dialogs in
# each language: OUT/<Language>-file-dialog.png and OUT/<Language>-question.png (a question
# with its Yes/No/Cancel buttons).
#
#   scripts/screenshot-options.sh [OUT]     (default OUT: build/screenshots/options)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
out=${1:-"$build/screenshots/options"}
mkdir -p "$out"
out=$(cd "$out" && pwd)

mkdir -p "$build"
(cd "$build" && cmake .. >/dev/null && cmake --build . -j2 --target tst_page_layout tst_window_language >/dev/null)

export M2080_SCREENSHOT_DIR="$out"
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$build/bin/tst_page_layout" -silent
# The dialogs remember their folders in Qt's own settings: a home of their own keeps them.
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" sh "$root/tests/support/run-isolated.sh" \
    "$build/test-homes/screenshot-dialogs" "$build/bin/tst_window_language" -silent \
    qtTextsFollowTheLanguage
echo "pictures in $out"
ls "$out"
