#!/usr/bin/env bash
# Installs the system packages the build needs, when they are missing:
#   scripts/deps.sh            what building the package alone needs (scripts/start.sh): the compiler,
#                              CMake, the PC fonts (and the console fonts one may choose), the
#                              libraries of the window, the pictures and the access words;
#   scripts/deps.sh --tests    besides, the developer's tools (scripts/test.sh): GoogleTest, clang with
#                              libFuzzer, the virtual X server.
set -euo pipefail
packages=(cmake g++ make pkg-config fonts-pc fonts-pc-extra libfreetype-dev
          libsdl2-dev libpng-dev zlib1g-dev libsodium-dev console-setup-linux)
if [ "${1:-}" = "--tests" ]; then
  packages+=(libgtest-dev clang libclang-rt-14-dev xvfb xauth)
elif [ $# -gt 0 ]; then
  echo "usage : $0 [--tests]" >&2
  exit 2
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installation des paquets manquants : ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || true
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
