#!/usr/bin/env bash
# Builds the timing programs in the optimised build the application runs from (build-gebruik/, as
# scripts/start.sh makes it), runs them one after
# another and prints one table: what was timed, its minimum and median, the same for what it is set
# against, the ratio of the medians, the aim and the load of the machine (uptime's 1, 5 and 15 minute
# load averages) when the program that measured it started and ended. Arguments name the programs
# (default: all of them, `wolknetmeting` only when the local stand-ins of scripts/wolkpeers.sh --testpeers are installed);
# every program's own output is kept in build-gebruik/metingen/.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_BASEDIR="$PWD"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"

programmas=("$@")
if [ ${#programmas[@]} -eq 0 ]; then
  programmas=(wolkmeting bewaarplaatsmeting winkelmeting startmeting schermmeting plannermeting
    bibliotheekmeting golfmeting agendafeedmeting)
  if grep -qs '^firebase-tools@' "${PALVARO_WOLKPEERS:-$PWD/build/wolkpeers}/.geinstalleerd"; then
    programmas+=(wolknetmeting)
  else
    echo "wolknetmeting wordt overgeslagen: de lokale stand-ins ontbreken (scripts/wolkpeers.sh --testpeers)." >&2
  fi
fi

bash scripts/wolkpeers.sh
# The same settings as scripts/start.sh, so neither makes the other build everything again.
streng=OFF
if [ -n "${CI:-}" ]; then
  streng=ON
fi
cmake -S . -B build-gebruik -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALVARO_BENCH=ON -DPALVARO_TESTS=OFF \
  -DPALVARO_WERROR="$streng" >/dev/null
doelen=()
for p in "${programmas[@]}"; do
  doelen+=(--target "$p")
done
uitvoer=build-gebruik/metingen
mkdir -p "$uitvoer"
if ! cmake --build build-gebruik "${doelen[@]}" -j "${METINGEN_JOBS:-4}" >"$uitvoer/bouwen.txt" 2>&1; then
  tail -40 "$uitvoer/bouwen.txt" >&2
  exit 1
fi
rijen="$uitvoer/rijen.txt"
: >"$rijen"
# The 1, 5 and 15 minute load averages.
belasting() {
  uptime | sed 's/.*load average: //'
}
begin="$(belasting)"
for p in "${programmas[@]}"; do
  echo "== $p" >&2
  voor="$(belasting)"
  if ! QT_QPA_PLATFORM=offscreen "build-gebruik/bench/$p" >"$uitvoer/$p.txt" 2>"$uitvoer/$p.fouten.txt"; then
    echo "$p faalde; zie $uitvoer/$p.txt en $uitvoer/$p.fouten.txt" >&2
    cat "$uitvoer/$p.fouten.txt" >&2
    exit 1
  fi
  na="$(belasting)"
  { grep '^@meting|' "$uitvoer/$p.txt" || true; } | sed "s/^@meting|/$p|/; s/\$/|$voor → $na/" >>"$rijen"
done
einde="$(belasting)"

echo
echo "| meting | wat | gemeten (min / mediaan) | vergelijking (min / mediaan) | verhouding | doel | belasting begin → einde |"
echo "|---|---|---|---|---|---|---|"
awk -F'|' '
  function maat(x) { return (x >= 100 ? sprintf("%.0f", x) : sprintf("%.1f", x)) " " $8 }
  {
    vergelijking = "—"; verhouding = "—"
    if ($5 != "") {
      vergelijking = maat($5) " / " maat($6)
      verhouding = sprintf("%.2f×", $4 / $6)
    }
    printf "| %s | %s | %s / %s | %s | %s | %s | %s |\n", $1, $2, maat($3), maat($4), vergelijking, verhouding, $7, $9
  }' "$rijen"
echo
echo "Belasting (1, 5 en 15 minuten) bij het begin: $begin; bij het einde: $einde ($(nproc) kernen)"
