#!/usr/bin/env bash
# The long soak: random input through every program of the package in the sanitized build, for as
# many runs and events as asked (default 20 runs of 2000 events per program), from a seed of the
# clock unless one is given. Prints each run's seed; APIVOL_SOAK_SEED=N replays a run.
#   scripts/soak.sh [RUNS [EVENTS [SEED]]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/tests-clang"  # the sanitized build of scripts/test.sh
if [ ! -x "$build/tests/soak_test" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DAPIVOL_SANITIZE=ON >/dev/null
  cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target soak_test
fi
export APIVOL_SOAK_RUNS="${1:-20}" APIVOL_SOAK_EVENTS="${2:-2000}" APIVOL_SOAK_SEED="${3:-$(date +%s)}"
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
"$build/tests/soak_test" --gtest_color=no
