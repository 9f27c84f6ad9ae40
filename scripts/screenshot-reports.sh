#!/bin/sh
# Page 1 of every report of the bundled example, in each of the three languages, drawn by
# m2080ctl print and rendered with pdftoppm:
#   OUT/LANGUAGE/REPORT.png   (LANGUAGE English, Deutsch, Dansk; REPORT channels, master,
#                              realtime, logic, sms), and the PDF files beside them
#
#   scripts/screenshot-reports.sh [OUT]     (default OUT: build/screenshots/reports)
#
# Needs no display. Installs poppler-utils and fonts-liberation when they are missing.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${M2080_BUILD_DIR:-$root/build}
out=${1:-"$build/screenshots/reports"}

"$root/scripts/install-missing.sh" poppler-utils fonts-liberation

mkdir -p "$out"
out=$(cd "$out" && pwd)
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j2 --target m2080ctl m2080data >/dev/null

bin="$build/bin"
# A fixed clock, so the pictures change only when the reports do.
clock="2026-03-09 14:05:00"
for language in English Deutsch Dansk; do
    mkdir -p "$out/$language"
    for report in channels master realtime logic sms; do
        pdf="$out/$language/$report.pdf"
        "$bin/m2080ctl" print "$report" "$bin/Data/Example.M80" -o "$pdf" \
            --lang "$bin/Language/$language.dat" --clock "$clock" 2>/dev/null
        pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$pdf" "$out/$language/$report"
        echo "$out/$language/$report.png"
    done
done
