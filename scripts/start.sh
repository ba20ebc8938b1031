#!/usr/bin/env bash
# Installs what is missing, builds Palvaro and starts it on its embedded default.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/vereisten.sh
bash scripts/bouw.sh palvaro
exec ./build/palvaro "$@"
