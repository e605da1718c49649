#!/usr/bin/env bash
# Builds the package into APIVO/ and starts it in a window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$root/build/package" -DCMAKE_BUILD_TYPE=Release -DAPIVO_DIR="$root/APIVO" >/dev/null
cmake --build "$root/build/package" -j "$jobs"
cd "$root/APIVO"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${APIVOL_SCREEN:-}" ]; then
  echo "Pas d'écran graphique : le logiciel tourne sans fenêtre (APIVOL_SCREEN=headless)."
fi
# First run: adapt the package to the display (writes par_ab.dat and the pictures of the display).
if [ -x ./adapte ] && [ ! -f par_ab.dat ]; then
  ./adapte /CARTE || true
fi
if [ -x ./APIVOL ]; then
  exec ./APIVOL "$@"
fi
echo "Le programme APIVOL n'existe pas encore. Contenu de $root/APIVO :"
ls -l
