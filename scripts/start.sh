#!/usr/bin/env bash
# Builds the package alone (its programs and their data, no test) into APIVO/ and starts it in a
# window, through the launcher of the installed package (packaging/apivol.sh): on the first run the
# package is adapted to the display (adapte /CARTE and the calibration run of sociale it starts), then
# APIVOL starts. Arguments go to APIVOL.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$root/build/package" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DAPIVO_DIR="$root/APIVO" >/dev/null
cmake --build "$root/build/package" -j "$jobs"
if [ -z "${APIVOL_SCREEN:-}" ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Pas d'écran graphique : le logiciel tourne sans fenêtre (APIVOL_SCREEN=headless)."
fi
exec "$root/packaging/apivol.sh" --programmes "$root/APIVO" "$@"
