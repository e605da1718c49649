#!/bin/sh
# The package's performance figures beside their goals: builds (RelWithDebInfo, in build/bench unless
# BUILD_DIR says otherwise), then runs the whole suite once (a few minutes), then the page's figures
# (scripts/web.sh --bench, which builds the page).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
status=0
"$build/bench/apivol_bench" --apivo "$build/APIVO" --draw-bench "$build/bench/draw_bench" "$@" || status=$?
APIVOL_HOST_BUILD="$build" "$root/scripts/web.sh" --bench || status=1
exit $status
