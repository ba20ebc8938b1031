#!/usr/bin/env bash
# Installs the Debian 12 packages Palvaro needs to build, run and test, and those its arguments name;
# only what is missing.
set -euo pipefail

pakketten=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-svg-dev libqt6svg6
  qt6-pdf-dev qt6-multimedia-dev qt6-webengine-dev
  libavcodec-dev libavformat-dev libavutil-dev libswresample-dev
  qt6-qpa-plugins qt6-translations-l10n libgl-dev qcoro-qt6-dev qt6-image-formats-plugins
  tzdata locales fonts-dejavu-core fonts-noto-core fonts-noto-color-emoji
  clang-format poppler-utils lld libical-dev libicu-dev
  libopencv-objdetect-dev opencv-data
  libgrpc++-dev protobuf-compiler-grpc protobuf-compiler libprotobuf-dev qtkeychain-qt6-dev
)

# Tests only: the recorder's test starts a PulseAudio of its own with a null sink, plays into it with
# paplay and records its monitor. A desktop whose sound runs through PipeWire keeps it (pulseaudio would
# replace pipewire-pulse); the test then skips.
pakketten+=(pulseaudio-utils)
# Tests only: the check of the names that the tests of one folder share (scripts/testnamen.py).
pakketten+=(python3)
# Tests only: the installation's menu entry and description checked with the desktop's validators, and
# the Debian package built with CPack (dpkg-shlibdeps finds its dependencies; CPack asks `file`).
pakketten+=(desktop-file-utils appstream dpkg-dev file)
if ! dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q 'install ok installed'; then
  pakketten+=(pulseaudio)
fi

# Node.js with npm installs the cloud layer's API definitions; a newer Node.js already here is kept.
if ! command -v npm >/dev/null; then
  pakketten+=(nodejs npm)
fi

pakketten+=("$@")

ontbrekend=()
for p in "${pakketten[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    ontbrekend+=("$p")
  fi
done

if [ ${#ontbrekend[@]} -gt 0 ]; then
  als_root=()
  if [ "$(id -u)" != 0 ]; then
    als_root=(sudo)
  fi
  echo "Installeren: ${ontbrekend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${als_root[@]}" apt-get update -qq
  "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${ontbrekend[@]}" >/dev/null
fi
