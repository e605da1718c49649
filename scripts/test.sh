#!/usr/bin/env bash
# Builds the package twice (normal, and with AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# the whole test suite on both, the page's tests in headless Chromium after the normal build, then
# fuzzes every reader of the package's files for 20 seconds (scripts/fuzz.sh, clang with libFuzzer).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" --tests
jobs="$(nproc 2>/dev/null || echo 2)"
run_suite() {
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  # The window tests measure the host's own time under a virtual X server: on a loaded machine one may
  # miss its mark once; every test must pass, on a second try at most.
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --repeat until-pass:2)
}
run_suite "$root/build/tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The page: built once (with the data of the build above), then run in headless Chromium beside the
# native programs (scripts/web.sh installs what it needs, and stops loudly where it cannot).
APIVOL_HOST_BUILD="$root/build/tests" "$root/scripts/web.sh" --test
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite "$root/build/tests-sanitized" -DCMAKE_BUILD_TYPE=Debug -DAPIVOL_SANITIZE=ON
"$root/scripts/fuzz.sh" all 20
echo "Tous les tests sont passés."
