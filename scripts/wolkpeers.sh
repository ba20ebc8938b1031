#!/usr/bin/env bash
# Installs, with npm, what the cloud layer needs beside the Debian packages: the API definitions of the
# document database (compiled at build time) and the local stand-ins of the database and the sign-in
# service that the tests start on 127.0.0.1. Into build/wolkpeers (or $PALVARO_WOLKPEERS); only when
# the pinned versions are not there yet.
set -euo pipefail
cd "$(dirname "$0")/.."

map="${PALVARO_WOLKPEERS:-$PWD/build/wolkpeers}"
pakketten=(
  google-proto-files@6.0.1
  @firestore-emulator/server@0.3.15
  firebase-tools@15.34.2
)

mkdir -p "$map"
stempel="$map/.geinstalleerd"
if [ -f "$stempel" ] && [ "$(cat "$stempel")" = "${pakketten[*]}" ]; then
  exit 0
fi
if ! command -v npm >/dev/null; then
  echo "npm ontbreekt: installeer Node.js 20 met npm." >&2
  exit 1
fi
echo "Installeren met npm in $map: ${pakketten[*]}"
[ -f "$map/package.json" ] || echo '{"name":"wolkpeers","private":true}' > "$map/package.json"
(cd "$map" && npm install --no-audit --no-fund --loglevel=error "${pakketten[@]}" >/dev/null)
echo "${pakketten[*]}" > "$stempel"
