#!/usr/bin/env bash
# Installs what is missing, builds Palvaro and starts it on its embedded default. The program a teacher
# uses is optimised and built in a folder of its own (build-gebruik/), apart from the tests' quick build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/vereisten.sh
source scripts/programma.sh
bouw_programma build-gebruik
exec ./build-gebruik/palvaro "$@"
