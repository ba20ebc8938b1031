#!/usr/bin/env bash
# Builds the timing programs in the optimised build the application runs from (build-gebruik/, as
# scripts/start.sh makes it), runs each of them on two fixed days one after another and prints one
# table: what was timed, the day, its minimum and median, the same for what it is set against, the
# ratio of the medians, the aim and the load of the machine (uptime's 1, 5 and 15 minute load
# averages) when the program that measured it started and ended. Arguments name the programs
# (default: all of them, `wolknetmeting` only when the local stand-ins of scripts/wolkpeers.sh
# --testpeers are installed); every program's own output is kept in build-gebruik/metingen/.
#
# The days: Wednesday 9 December 2026 at 15:00 in Brussels, a school day of the data sets on which
# "Vandaag" opens the lesson sheet of the hour then, and Saturday 12 December 2026 at 11:00. libfaketime
# (preloaded, as the `faketime` wrapper does) sets the wall clock of each program and of every program
# it starts (palvaro under Xvfb included), and lets it run on from there; timers and the timing itself keep the real monotonic clock.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_BASEDIR="$PWD"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"

programmas=("$@")
if [ ${#programmas[@]} -eq 0 ]; then
  programmas=(wolkmeting indexbouwmeting bewaarplaatsmeting winkelmeting startmeting schermmeting exportmeting plannermeting
    bibliotheekmeting lijstmeting kiezermeting golfmeting leerlingimportmeting agendafeedmeting)
  if grep -qsxF soort=testpeers "${PALVARO_WOLKPEERS:-$PWD/build/wolkpeers}/.geinstalleerd"; then
    programmas+=(wolknetmeting)
  else
    echo "wolknetmeting wordt overgeslagen: de lokale stand-ins ontbreken (scripts/wolkpeers.sh --testpeers)." >&2
  fi
fi

bash scripts/wolkpeers.sh
# libfaketime, installed as scripts/vereisten.sh installs packages: only when missing.
if ! dpkg-query -W -f='${Status}' faketime 2>/dev/null | grep -q 'install ok installed'; then
  als_root=()
  if [ "$(id -u)" != 0 ]; then
    als_root=(sudo)
  fi
  echo "Installeren: faketime"
  export DEBIAN_FRONTEND=noninteractive
  "${als_root[@]}" apt-get update -qq
  "${als_root[@]}" apt-get install -y -qq --no-install-recommends faketime >/dev/null
fi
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
if ! cmake --build build-gebruik "${doelen[@]}" -j "${METINGEN_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-4}}" >"$uitvoer/bouwen.txt" 2>&1; then
  tail -40 "$uitvoer/bouwen.txt" >&2
  exit 1
fi
rijen="$uitvoer/rijen.txt"
: >"$rijen"
# The 1, 5 and 15 minute load averages.
belasting() {
  uptime | sed 's/.*load average: //'
}
# The two days, as `date -d` reads them in Brussels time, each with the name of its output files.
dagen=("schooldag|TZ=\"Europe/Brussels\" 2026-12-09 15:00" "weekend|TZ=\"Europe/Brussels\" 2026-12-12 11:00")
begin="$(belasting)"
for p in "${programmas[@]}"; do
  for dag in "${dagen[@]}"; do
    naam="${dag%%|*}"
    echo "== $p ($naam)" >&2
    voor="$(belasting)"
    # libfaketime loaded as the `faketime` wrapper loads it, the day as an offset from the real clock,
    # which the programs a measurement starts inherit; not the wrapper, whose semaphore is named after
    # its process id and meets one that an ended process left in /dev/shm once ids wrap.
    verschil=$(($(date -d "${dag#*|}" +%s) - $(date +%s)))
    if ! LD_PRELOAD="/usr/\$LIB/faketime/libfaketime.so.1${LD_PRELOAD:+:$LD_PRELOAD}" \
      FAKETIME="$(printf '%+d' "$verschil")" FAKETIME_DONT_FAKE_MONOTONIC=1 QT_QPA_PLATFORM=offscreen \
      "build-gebruik/bench/$p" >"$uitvoer/$p-$naam.txt" 2>"$uitvoer/$p-$naam.fouten.txt"; then
      echo "$p faalde op de $naam; zie $uitvoer/$p-$naam.txt en $uitvoer/$p-$naam.fouten.txt" >&2
      cat "$uitvoer/$p-$naam.fouten.txt" >&2
      exit 1
    fi
    na="$(belasting)"
    { grep '^@meting|' "$uitvoer/$p-$naam.txt" || true; } | sed "s/^@meting|/$p|/; s/\$/|$voor → $na/" >>"$rijen"
  done
done
einde="$(belasting)"

echo
echo "| meting | wat | dag | gemeten (min / mediaan) | vergelijking (min / mediaan) | verhouding | doel | belasting begin → einde |"
echo "|---|---|---|---|---|---|---|---|"
awk -F'|' '
  function maat(x) { return (x >= 100 ? sprintf("%.0f", x) : sprintf("%.1f", x)) " " $8 }
  {
    vergelijking = "—"; verhouding = "—"
    if ($5 != "") {
      vergelijking = maat($5) " / " maat($6)
      verhouding = sprintf("%.2f×", $4 / $6)
    }
    printf "| %s | %s | %s | %s / %s | %s | %s | %s | %s |\n", $1, $2, $9, maat($3), maat($4), vergelijking, verhouding, $7, $10
  }' "$rijen"
echo
echo "Belasting (1, 5 en 15 minuten) bij het begin: $begin; bij het einde: $einde ($(nproc) kernen)"
