#!/bin/sh
# Builds everything with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer into a
# build folder of its own (build-asan, or $M2080_SANITIZE_BUILD_DIR) and runs the whole test
# suite there. The programs the tests start (m2080ctl, m2080sim, m2080config) are the sanitized
# ones of that folder. Any report fails the test that caused it; leaks are checked at every
# exit. The only leaks let through are those inside Qt and fontconfig, named in
# scripts/leak-suppressions.txt. Arguments go to ctest (e.g. -R tst_config_file).
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${M2080_SANITIZE_BUILD_DIR:-$ROOT/build-asan}
export QT_QPA_PLATFORM=offscreen

M2080_BUILD_DIR=$BUILD "$ROOT/scripts/setup.sh" -DM2080_SANITIZE=ON

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_init_order=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$ROOT/scripts/leak-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" "$@"
