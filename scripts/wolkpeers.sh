#!/usr/bin/env bash
# Installs, with npm, what the cloud layer needs beside the Debian packages: the API definitions of the
# document database (compiled at build time) and, with --testpeers, the local stand-ins of the database
# and the sign-in service that the tests start on 127.0.0.1. Into build/wolkpeers (or
# $PALVARO_WOLKPEERS), with `npm ci` from scripts/wolkpeers/package-lock.json: every package of the tree
# at the version and checksum the lock names, the stand-ins being its devDependencies. Only when that
# lock is not installed there yet.
set -euo pipefail
cd "$(dirname "$0")/.."

map="${PALVARO_WOLKPEERS:-$PWD/build/wolkpeers}"
bron="$PWD/scripts/wolkpeers"
soort=bouw
if [ "${1:-}" = "--testpeers" ]; then
  soort=testpeers
fi

# The stamp names the lock's checksum and what was installed from it; the stand-ins include the build's.
stempel="$map/.geinstalleerd"
slot="lock=$(sha256sum "$bron/package-lock.json" | cut -d' ' -f1)"
if [ -f "$stempel" ] && grep -qxF "$slot" "$stempel" &&
  { [ "$soort" = bouw ] || grep -qxF soort=testpeers "$stempel"; }; then
  exit 0
fi
if ! command -v npm >/dev/null; then
  echo "npm ontbreekt: installeer Node.js met npm (scripts/vereisten.sh doet dat)." >&2
  exit 1
fi
echo "Installeren met npm ci in $map ($soort)"
mkdir -p "$map"
rm -f "$stempel"
cp "$bron/package.json" "$bron/package-lock.json" "$map/"
weglaten=()
if [ "$soort" = bouw ]; then
  weglaten=(--omit=dev)
fi
(cd "$map" && npm ci --no-audit --no-fund --loglevel=error "${weglaten[@]}" >/dev/null)
printf '%s\n' "$slot" "soort=$soort" > "$stempel"
