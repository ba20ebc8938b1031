#!/usr/bin/env bash
# Configures and builds Palvaro in build/ (or PALVARO_BOUWMAP); arguments name the targets (default: all),
# or --configureer only configures.
# No optimisation and no debug information unless PALVARO_BOUWTYPE says otherwise (e.g. Debug or
# Release): the quickest build for the tests, and Qt itself is optimised already. PALVARO_TESTS=OFF
# leaves the tests out; PALVARO_TESTBUNDELS=OFF makes each test a program of its own;
# PALVARO_SANITIZERS=ON builds with ASan and UBSan (scripts/sanitizers.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# ccache across clones and with precompiled headers.
export CCACHE_BASEDIR="$PWD"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
# Room for the tests' build and the optimised one together (about 3 GB each, compressed).
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"

# The npm packages the build needs (the database protocol's definitions); only when missing.
bash scripts/wolkpeers.sh

streng=OFF
if [ -n "${CI:-}" ]; then
  streng=ON
fi

map="${PALVARO_BOUWMAP:-build}"
cmake -S . -B "$map" -G Ninja \
  -DCMAKE_BUILD_TYPE="${PALVARO_BOUWTYPE:-}" \
  -DPALVARO_TESTS="${PALVARO_TESTS:-ON}" \
  -DPALVARO_TESTBUNDELS="${PALVARO_TESTBUNDELS:-ON}" \
  -DPALVARO_SANITIZERS="${PALVARO_SANITIZERS:-OFF}" \
  -DPALVARO_WERROR="$streng" >/dev/null
if [ "${1:-}" = --configureer ]; then
  exit 0
fi

doelen=()
for doel in "$@"; do
  doelen+=(--target "$doel")
done
cmake --build "$map" "${doelen[@]}"
