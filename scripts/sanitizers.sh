#!/usr/bin/env bash
# Builds Palvaro and its tests with AddressSanitizer and UndefinedBehaviorSanitizer (Debug) in
# build-san/ (or PALVARO_BOUWMAP) and runs the tests there, leaks reported. Arguments go to ctest
# (e.g. -R LesbladTest); --bouw only builds. CI=true makes warnings errors, as for scripts/bouw.sh (a
# change of it compiles everything again).
set -euo pipefail
cd "$(dirname "$0")/.."

# GCC's runtimes of the sanitizers beside what every build needs; only when missing.
bash scripts/vereisten.sh libasan8 libubsan1

map="${PALVARO_BOUWMAP:-build-san}"
PALVARO_BOUWMAP="$map" PALVARO_BOUWTYPE=Debug PALVARO_SANITIZERS=ON bash scripts/bouw.sh
if [ "${1:-}" = --bouw ]; then
  exit 0
fi

# Leaks are reported at the end of every test program; what Qt, the display and the system libraries
# keep for the length of the process is suppressed by their own functions and libraries, none of ours.
# The program's end test preloads a library into palvaro, which then comes before the sanitizer's.
export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QTWEBENGINE_DISABLE_SANDBOX=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$map" --output-on-failure -j 5 "$@"
