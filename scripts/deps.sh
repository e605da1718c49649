#!/usr/bin/env bash
# Installs the system packages that the build and the tests need, when they are missing (chromium
# draws the teacher's report page for its test).
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev libpng-dev zlib1g-dev libsdl2-dev
          console-setup-linux fonts-pc fonts-pc-extra libfreetype-dev xvfb xauth clang
          libclang-rt-14-dev libsodium-dev chromium)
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
