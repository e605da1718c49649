#!/bin/sh
# The package's performance figures beside their goals: builds (RelWithDebInfo, in build/bench unless
# BUILD_DIR says otherwise), then runs the whole suite once (a few minutes).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
exec "$build/bench/apivol_bench" --apivo "$build/APIVO" --draw-bench "$build/bench/draw_bench" "$@"
