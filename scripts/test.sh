#!/usr/bin/env bash
# Builds everything twice, warnings stopping the build: with GCC, and with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer; runs the whole test suite on both, the page's tests in headless Chromium
# after the first build; then fuzzes every reader of the package's files for 20 seconds
# (scripts/fuzz.sh, clang with libFuzzer).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" --tests
jobs="$(nproc 2>/dev/null || echo 2)"
run_suite() {
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -DAPIVOL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  # Every test passes on its first run, but those labelled host_time: they measure the host's own
  # time (a virtual X server, the real clock), which a loaded machine can make miss once, and get a
  # second try.
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --label-exclude host_time)
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --label-regex host_time --repeat until-pass:2)
}
run_suite "$root/build/tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The page: built once (with the data of the build above), then run in headless Chromium beside the
# native programs (scripts/web.sh installs what it needs, and stops loudly where it cannot).
APIVOL_HOST_BUILD="$root/build/tests" "$root/scripts/web.sh" --test
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite "$root/build/tests-clang" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DAPIVOL_SANITIZE=ON
APIVOL_WERROR=ON "$root/scripts/fuzz.sh" all 20
echo "Tous les tests sont passés."
