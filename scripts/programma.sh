# shellcheck shell=bash
# The program a teacher runs and installs, as scripts/start.sh builds it: optimised, without the tests,
# in a folder of its own. Sourced by scripts/start.sh and by the package test (tests/Pakket), so the
# two never build it differently.

palvaro_bron="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What start.sh builds; the program takes along what its installation needs (icons, face module).
programmadoelen=(palvaro)

# Configures MAP as start.sh does, building nothing.
configureer_programma() {
  PALVARO_BOUWMAP="$1" PALVARO_BOUWTYPE=Release PALVARO_TESTS=OFF bash "$palvaro_bron/scripts/bouw.sh" --configureer
}

# Configures MAP as start.sh does and builds the program there.
bouw_programma() {
  PALVARO_BOUWMAP="$1" PALVARO_BOUWTYPE=Release PALVARO_TESTS=OFF bash "$palvaro_bron/scripts/bouw.sh" "${programmadoelen[@]}"
}
