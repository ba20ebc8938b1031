#!/usr/bin/env bash
# The README's way to a desktop: start.sh's build, then `cmake --install` and `cpack`. Checks that what
# start.sh builds is all the installation takes, then installs the build into a temporary folder,
# checks the menu entry and the AppStream description with the desktop's own validators, starts the
# installed program, and builds the Debian package.
#
# start.sh's own optimised build would be a second full build of the program in CI: the build of the
# tests stands in for it, and the folder start.sh would build in is configured the same way
# (scripts/programma.sh, which start.sh calls) to see that its targets make every file installed.
set -euo pipefail
bouw="$1"
bron="$(cd "$(dirname "$0")/../.." && pwd)"
werk="$(mktemp -d)"
trap 'rm -rf "$werk"' EXIT

fout() {
  echo "FOUT: $*" >&2
  exit 1
}

# Every file the installation takes from start.sh's build folder is made by the targets start.sh
# builds, or by configuring.
# shellcheck source=../../scripts/programma.sh
source "$bron/scripts/programma.sh"
gebruik="$werk/gebruik"
configureer_programma "$gebruik"
# Every file in the build graph of those targets, as ninja names it (relative to the folder).
gemaakt="$(cd "$gebruik" && ninja -t graph "${programmadoelen[@]}" | grep -o 'label="[^"]*"' | cut -d'"' -f2)"
mapfile -t geinstalleerd < <(find "$gebruik" -name cmake_install.cmake -exec grep -h "file(INSTALL" {} + |
  grep -o "\"$gebruik/[^\"]*\"" | tr -d '"' | sort -u)
[ ${#geinstalleerd[@]} -gt 0 ] || fout "de installatie neemt niets uit de bouwmap"
for pad in "${geinstalleerd[@]}"; do
  [ -e "$pad" ] && continue
  grep -qxF "${pad#"$gebruik"/}" <<<"$gemaakt" ||
    fout "${pad#"$gebruik"/} wordt geinstalleerd maar niet gebouwd door ${programmadoelen[*]} (scripts/start.sh)"
done

DESTDIR="$werk/root" cmake --install "$bouw" --prefix /usr >/dev/null
root="$werk/root/usr"
for bestand in bin/palvaro share/applications/be.palvaro.Palvaro.desktop \
  share/metainfo/be.palvaro.Palvaro.metainfo.xml share/icons/hicolor/scalable/apps/be.palvaro.Palvaro.svg \
  share/icons/hicolor/48x48/apps/be.palvaro.Palvaro.png share/icons/hicolor/512x512/apps/be.palvaro.Palvaro.png; do
  [ -f "$root/$bestand" ] || fout "$bestand ontbreekt in de installatie"
done
# The face detector is loaded at run time, from the program's own library folder.
ls "$root"/lib/palvaro/*Cascademodule* >/dev/null 2>&1 || fout "de gezichtsmodule ontbreekt in lib/palvaro"

# The validator's hints count too: an entry with two main categories shows twice in the menu.
melding="$(desktop-file-validate "$root/share/applications/be.palvaro.Palvaro.desktop" 2>&1)" ||
  fout "het menu-item is ongeldig: $melding"
[ -z "$melding" ] || fout "het menu-item: $melding"
appstreamcli validate --no-net --explain "$root/share/metainfo/be.palvaro.Palvaro.metainfo.xml"
grep -q 'version="[0-9][^"]*"' "$root/share/metainfo/be.palvaro.Palvaro.metainfo.xml" ||
  fout "de beschrijving noemt geen versie"

# The installed program must find every library it needs from where it lies, not from the build.
if ldd "$root/bin/palvaro" | grep -q "not found"; then
  ldd "$root/bin/palvaro" | grep "not found" >&2
  fout "het geinstalleerde programma mist bibliotheken"
fi
if ldd "$root/bin/palvaro" | grep -F "$bouw" >/dev/null; then
  fout "het geinstalleerde programma laadt bibliotheken uit de bouwmap"
fi

# It starts and keeps running (on the sign-in screen) until it is told to stop, in a home of its own:
# on an X server of its own where Xvfb is installed, so that its start may map what a desktop's does.
# What only one screen needs stays unmapped: the browser engine and the GL driver (Mesa's software GL
# maps LLVM) wait for the portal's page, FFmpeg for the first sound, gRPC for a cloud project.
thuis="$werk/thuis"
mkdir -p "$thuis/run"
chmod 0700 "$thuis/run"
scherm=(env QT_QPA_PLATFORM=offscreen)
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$werk/display" 2>/dev/null &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; rm -rf "$werk"' EXIT
  for _ in $(seq 100); do
    [ -s "$werk/display" ] && break
    sleep 0.1
  done
  [ -s "$werk/display" ] || fout "Xvfb start niet"
  scherm=(env QT_QPA_PLATFORM=xcb DISPLAY=":$(cat "$werk/display")")
fi
HOME="$thuis" XDG_RUNTIME_DIR="$thuis/run" XDG_DATA_HOME="$thuis/data" XDG_CONFIG_HOME="$thuis/config" \
  XDG_CACHE_HOME="$thuis/cache" "${scherm[@]}" "$root/bin/palvaro" >"$werk/start.log" 2>&1 &
palvaro=$!
sleep 4
kill -0 "$palvaro" 2>/dev/null || {
  set +e
  wait "$palvaro"
  code=$?
  set -e
  cat "$werk/start.log" >&2
  fout "het geinstalleerde programma stopte met code $code"
}
geladen="$(grep -o '/[^ ]*\.so[.0-9]*$' "/proc/$palvaro/maps" | sort -u)"
# Stopped by its own TERM handler, it ends with 0.
kill -TERM "$palvaro"
set +e
wait "$palvaro"
code=$?
set -e
if [ "$code" != 0 ]; then
  cat "$werk/start.log" >&2
  fout "het geinstalleerde programma stopte met code $code na TERM"
fi
if grep -qi "cannot open shared object\|could not load the qt platform plugin" "$werk/start.log"; then
  cat "$werk/start.log" >&2
  fout "het geinstalleerde programma start niet volledig"
fi
[ -n "$geladen" ] || fout "geen bibliotheken gelezen uit /proc/$palvaro/maps"
if grep -E 'libQt6WebEngine|libLLVM|_dri\.so|libavcodec|libavformat|libgrpc|libprotobuf|libWolknetwerk' <<<"$geladen" >&2; then
  fout "het programma laadt bij de start wat pas de pagina van het ouderportaal, een geluid of de cloud nodig heeft"
fi

# With a cloud project configured it loads the cloud's library from its own library folder.
mkdir -p "$thuis/config/Palvaro"
cat >"$thuis/config/Palvaro/wolk.json" <<'JSON'
{"projectId": "pakkettest", "apiSleutel": "sleutel", "opslagemmer": "pakkettest.appspot.com"}
JSON
HOME="$thuis" XDG_RUNTIME_DIR="$thuis/run" XDG_DATA_HOME="$thuis/data" XDG_CONFIG_HOME="$thuis/config" \
  XDG_CACHE_HOME="$thuis/cache" "${scherm[@]}" "$root/bin/palvaro" >"$werk/wolk.log" 2>&1 &
palvaro=$!
sleep 4
wolkgeladen="$(grep -o '/[^ ]*\.so[.0-9]*$' "/proc/$palvaro/maps" 2>/dev/null | sort -u || true)"
kill -TERM "$palvaro" 2>/dev/null || true
wait "$palvaro" || true
if ! grep -q "$root/lib/palvaro/libWolknetwerk" <<<"$wolkgeladen" || grep -q "laadt niet" "$werk/wolk.log"; then
  cat "$werk/wolk.log" >&2
  fout "het programma laadt met een cloudproject de cloudverbinding niet uit lib/palvaro"
fi

# The web view's library, when this build has one, lies in the program's own library folder and finds
# every library it needs.
if ls "$bouw"/Tarsendo/*Webweergavemodule* >/dev/null 2>&1; then
  webmodule="$(ls "$root"/lib/palvaro/*Webweergavemodule* 2>/dev/null)" ||
    fout "de webweergave ontbreekt in lib/palvaro"
  if ldd "$webmodule" | grep -q "not found"; then
    ldd "$webmodule" | grep "not found" >&2
    fout "de webweergave mist bibliotheken"
  fi
fi

# The Debian package: its files and what it depends on.
(cd "$werk" && cpack --config "$bouw/CPackConfig.cmake" -B "$werk/pakket" >/dev/null)
deb="$(ls "$werk"/pakket/palvaro_*.deb)"
inhoud="$(dpkg -c "$deb")"
for bestand in ./usr/bin/palvaro ./usr/share/applications/be.palvaro.Palvaro.desktop \
  ./usr/share/metainfo/be.palvaro.Palvaro.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/be.palvaro.Palvaro.svg \
  ./usr/lib/palvaro/libWolk.so ./usr/lib/palvaro/libWolknetwerk.so ${webmodule:+./usr/lib/palvaro/$(basename "$webmodule")}; do
  grep -qF " $bestand" <<<"$inhoud" || fout "$bestand ontbreekt in het pakket"
done
if grep -qF "$bouw" <<<"$inhoud"; then
  fout "het pakket bevat paden van de bouwmap"
fi
afhankelijk="$(dpkg-deb -f "$deb" Depends)"
for pakket in libqt6widgets6 libqt6sql6 qt6-qpa-plugins libavcodec libavformat libswresample; do
  grep -q "$pakket" <<<"$afhankelijk" || fout "het pakket hangt niet af van $pakket: $afhankelijk"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$(grep -o 'release version="[^"]*"' "$root/share/metainfo/be.palvaro.Palvaro.metainfo.xml" | cut -d'"' -f2)" ] ||
  fout "het pakket en de beschrijving noemen een andere versie"
echo "installatie en pakket in orde: $(basename "$deb")"
