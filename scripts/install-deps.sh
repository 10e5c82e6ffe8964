#!/usr/bin/env bash
# Installs every Debian package the project needs that is not installed yet.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  # toolchain; Clang also builds the fuzz targets, with libFuzzer and the sanitizers' runtimes
  build-essential cmake pkg-config git clang-format clang libclang-rt-14-dev
  # runtime libraries
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev libpugixml-dev zlib1g-dev nettle-dev nlohmann-json3-dev
  librsvg2-dev libcairo2-dev librsvg2-bin
  # asset pipeline (sound encoding, fonts)
  libvorbis-dev libogg-dev
  fonts-comic-neue fonts-tomsontalks fonts-dejavu-core fonts-sil-andika libfreetype-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # headless display for screenshots and the play command on a machine without X
  xvfb xauth
  # opening links in the system browser
  xdg-utils
  # locale data, so number formatting follows the user's locale (and the tests can pick one)
  locales-all
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
run=()
if [ "$(id -u)" -ne 0 ]; then
  run=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
