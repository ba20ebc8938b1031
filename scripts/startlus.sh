#!/usr/bin/env bash
# Starts the optimised palvaro (build-gebruik/, as scripts/metingen.sh builds it) again and again on one
# home folder with the benchmark school (`Zwaredocent::school`), on an X server of its own, one start at
# a time, and counts the starts that end on a signal, apart those before their window mapped. The
# starts take turns: Saturday 12 December 2026 11:00 and Wednesday 9 December 2026 15:00 in Brussels
# under libfaketime (the wall clock only, running on from there, as scripts/metingen.sh sets it), then
# the real clock; so every school-day start follows a Saturday one on the same data, and the clock goes
# back between starts. A start waits for its window's MapNotify (xev, as startmeting sees it), then for
# 300 ms without CPU time, and ends with SIGTERM as a shutdown would. A start ending on a signal keeps
# its core file and gdb's backtrace in build-gebruik/startlus/, where the log of every start is too.
#
#   bash scripts/startlus.sh [STARTS [MINUTES]]     # default 300 starts, stops after MINUTES anyway
#   STARTLUS_FAKETIME=0 bash scripts/startlus.sh    # the same turns of days without libfaketime: real clock only
set -euo pipefail
cd "$(dirname "$0")/.."

starts="${1:-300}"
einde=$(($(date +%s) + 60 * ${2:-600}))
uit=build-gebruik/startlus
mkdir -p "$uit/kern"
export CCACHE_BASEDIR="$PWD"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
streng=OFF
[ -n "${CI:-}" ] && streng=ON
cmake -S . -B build-gebruik -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALVARO_BENCH=ON -DPALVARO_TESTS=OFF \
  -DPALVARO_WERROR="$streng" >/dev/null
cmake --build build-gebruik --target palvaro startmeting -j "${METINGEN_JOBS:-4}" >"$uit/bouwen.txt" 2>&1 ||
  { tail -40 "$uit/bouwen.txt" >&2; exit 1; }
palvaro="$PWD/build-gebruik/palvaro"
dagen=("zaterdag|TZ=\"Europe/Brussels\" 2026-12-12 11:00" "woensdag|TZ=\"Europe/Brussels\" 2026-12-09 15:00" "echt|")

# The school's home, made once on the school day (its history ends in that school year).
if [ ! -d "$(cat "$uit/thuis.txt" 2>/dev/null)" ]; then
  FAKETIME_DONT_FAKE_MONOTONIC=1 QT_QPA_PLATFORM=offscreen PALVARO_METING_BEWAAR=school \
    faketime "${dagen[1]#*|}" build-gebruik/bench/startmeting | sed -n 's/^school //p' >"$uit/thuis.txt"
fi
thuis="$(cat "$uit/thuis.txt")"
[ -d "$thuis" ] || { echo "geen thuismap met de school" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$uit/display.txt" 2>/dev/null &
xvfb=$!
xev_pid=
trap 'kill "$xvfb" ${xev_pid:+"$xev_pid"} 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$uit/display.txt" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$uit/display.txt")"
export DISPLAY
DISPLAY="$DISPLAY" stdbuf -oL xev -root -event substructure >"$uit/xev.txt" 2>/dev/null &
xev_pid=$!
sleep 0.5
# The top-level windows mapped so far.
gemapt() { awk '/^MapNotify/ { m = 1; next } m && /override NO/ { c++ } { m = 0 } END { print c + 0 }' "$uit/xev.txt"; }
cpu() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat" 2>/dev/null || echo -1; }

# One faketime per day for the whole loop, as scripts/metingen.sh runs startmeting under it: the starts
# take its environment (the offset set when it began, its shared memory).
declare -A klokken
wachters=()
for dag in "${dagen[@]}"; do
  [ -n "${dag#*|}" ] || continue
  FAKETIME_DONT_FAKE_MONOTONIC=1 faketime "${dag#*|}" sleep 100000 &
  wachters+=($!)
  for _ in $(seq 50); do
    kind="$(ps -o pid= --ppid "$!" | tr -d ' ')"
    [ -n "$kind" ] && break
    sleep 0.1
  done
  wachters+=("$kind")
  klokken[${dag%%|*}]="$(tr '\0' '\n' <"/proc/$kind/environ" | grep -E '^(LD_PRELOAD|FAKETIME[A-Z_]*)=')"
done
trap 'kill "$xvfb" ${xev_pid:+"$xev_pid"} "${wachters[@]}" 2>/dev/null || true' EXIT

ulimit -c unlimited
log="$uit/starts.txt"
: >"$log"
n=0 afgebroken=0 voorVenster=0 zonderVenster=0 hangt=0
while [ "$n" -lt "$starts" ] && [ "$(date +%s)" -lt "$einde" ]; do
  dag="${dagen[$((n % 3))]}"
  naam="${dag%%|*}"
  klok=()
  if [ -n "${dag#*|}" ] && [ "${STARTLUS_FAKETIME:-1}" != 0 ]; then
    readarray -t klok <<<"${klokken[$naam]}"
  else
    naam="$naam, echte klok"
  fi
  voor="$(gemapt)"
  (cd "$uit/kern" && exec env HOME="$thuis/thuis" XDG_DATA_HOME="$thuis/data" XDG_CONFIG_HOME="$thuis/config" \
    XDG_CACHE_HOME="$thuis/cache" XDG_RUNTIME_DIR="$thuis/runtime" QT_QPA_PLATFORM=xcb QT_FORCE_STDERR_LOGGING=1 "${klok[@]}" \
    "$palvaro" >/dev/null 2>"../fouten-$n.txt") &
  pid=$!
  begin=$(date +%s%N) venster=- stil=0 vorige=-1 vast=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.05
    if [ "$venster" = - ]; then
      [ "$(gemapt)" -gt "$voor" ] && venster=$((($(date +%s%N) - begin) / 1000000))
    else
      nu="$(cpu "$pid")"
      if [ "$nu" = "$vorige" ]; then stil=$((stil + 1)); else stil=0; fi
      vorige="$nu"
      [ "$stil" -ge 6 ] && break
    fi
    if [ $(($(date +%s%N) - begin)) -gt 90000000000 ]; then
      hangt=$((hangt + 1)) vast=1
      kill -ABRT "$pid" 2>/dev/null || true
      break
    fi
  done
  kill -TERM "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  n=$((n + 1))
  echo "$n $naam: venster $venster ms, einde $status" >>"$log"
  [ -s "$uit/fouten-$((n - 1)).txt" ] || rm -f "$uit/fouten-$((n - 1)).txt"
  [ "$venster" = - ] && zonderVenster=$((zonderVenster + 1))
  if [ "$status" -gt 128 ] && [ "$status" -ne 143 ] && [ "$vast" = 0 ]; then
    afgebroken=$((afgebroken + 1))
    [ "$venster" = - ] && voorVenster=$((voorVenster + 1))
    echo "start $n ($naam) eindigde op signaal $((status - 128)), venster: $venster" >&2
  fi
  if [ "$status" -gt 128 ] && [ -f "$uit/kern/core" ]; then
    mv "$uit/kern/core" "$uit/core-$n"
    gdb -batch -ex 'thread apply all bt' "$palvaro" "$uit/core-$n" >"$uit/backtrace-$n.txt" 2>&1 || true
  fi
done
echo "$n starts, $afgebroken op een signaal geëindigd, waarvan $voorVenster voor het venster;" \
  "$zonderVenster zonder venster, $hangt na 90 s zonder einde" |
  tee -a "$log"
