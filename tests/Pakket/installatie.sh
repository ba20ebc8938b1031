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

# It starts and keeps running (on the sign-in screen) until it is told to stop, in a home of its own.
thuis="$werk/thuis"
mkdir -p "$thuis/run"
chmod 0700 "$thuis/run"
set +e
HOME="$thuis" XDG_RUNTIME_DIR="$thuis/run" XDG_DATA_HOME="$thuis/data" XDG_CONFIG_HOME="$thuis/config" \
  XDG_CACHE_HOME="$thuis/cache" QT_QPA_PLATFORM=offscreen \
  timeout -s TERM 5 "$root/bin/palvaro" >"$werk/start.log" 2>&1
code=$?
set -e
# 124: still running when the time was up. Stopped by its own TERM handler, it ends with 0.
if [ "$code" != 124 ] && [ "$code" != 0 ]; then
  cat "$werk/start.log" >&2
  fout "het geinstalleerde programma stopte met code $code"
fi
if grep -qi "cannot open shared object\|could not load the qt platform plugin" "$werk/start.log"; then
  cat "$werk/start.log" >&2
  fout "het geinstalleerde programma start niet volledig"
fi

# The Debian package: its files and what it depends on.
(cd "$werk" && cpack --config "$bouw/CPackConfig.cmake" -B "$werk/pakket" >/dev/null)
deb="$(ls "$werk"/pakket/palvaro_*.deb)"
inhoud="$(dpkg -c "$deb")"
for bestand in ./usr/bin/palvaro ./usr/share/applications/be.palvaro.Palvaro.desktop \
  ./usr/share/metainfo/be.palvaro.Palvaro.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/be.palvaro.Palvaro.svg; do
  grep -qF " $bestand" <<<"$inhoud" || fout "$bestand ontbreekt in het pakket"
done
if grep -qF "$bouw" <<<"$inhoud"; then
  fout "het pakket bevat paden van de bouwmap"
fi
afhankelijk="$(dpkg-deb -f "$deb" Depends)"
for pakket in libqt6widgets6 libqt6sql6 qt6-qpa-plugins; do
  grep -q "$pakket" <<<"$afhankelijk" || fout "het pakket hangt niet af van $pakket: $afhankelijk"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$(grep -o 'release version="[^"]*"' "$root/share/metainfo/be.palvaro.Palvaro.metainfo.xml" | cut -d'"' -f2)" ] ||
  fout "het pakket en de beschrijving noemen een andere versie"
echo "installatie en pakket in orde: $(basename "$deb")"
