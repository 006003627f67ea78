#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# Idempotent: only missing packages are installed, and the package lists are
# refreshed only when something has to be installed.
set -euo pipefail

PACKAGES=(
  # build, tests, benchmarks
  g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev ccache
  # JSON, XML dictionaries, gzip/CRC32, HTTP client, loopback test server
  nlohmann-json3-dev libpugixml-dev zlib1g-dev libcurl4-openssl-dev libcpp-httplib-dev
  # window, renderer, input, PNG, fonts with shaping, audio
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # right-to-left reordering, QR codes, fonts
  libfribidi-dev libqrencode-dev fonts-noto-core
  # AES text cipher of the runtime
  libssl-dev
  # Ogg Vorbis encoder of the sound generator
  libvorbis-dev libogg-dev
  # virtual display for measuring the window (bench_window)
  xvfb
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "setup: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
