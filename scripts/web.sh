#!/usr/bin/env bash
# The package in a web page: builds the four programs for the browser into a directory of static
# files (build/web/page: index.html beside one module a program and the package's data), then serves
# it on localhost for a try.
#
#   scripts/web.sh                 builds, then serves the page (Ctrl+C ends); PORT=8000 by default
#   scripts/web.sh --no-serve      only builds
#   scripts/web.sh --install DIR   builds, then copies the page into DIR/apivol-web (for a web server)
#     [--exercises FOLDER]         with the school's own exercises (NAME.QCM, NAME.EXO in UTF-8) beside
#                                  the package's, converted and checked first
#   scripts/web.sh --test          builds, then runs the page's tests in headless Chromium
#   scripts/web.sh --bench         builds, then measures the page (bench/web_bench.mjs, web_budgets.mjs)
#
# Installs what it needs: Debian's emscripten (with nodejs and npm), Chromium for --test, and the
# npm packages of web/package.json into build/npm. The package's data and font tables come from a
# build for this machine: APIVOL_HOST_BUILD, else build/tests when it is there, else build/web-host.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode=serve
install_dir=
exercises=
case "${1:-}" in
  --no-serve) mode=build ;;
  --install)
    mode=install; install_dir="${2:?--install DIR}"
    if [ "${3:-}" = --exercises ]; then exercises="$(cd "${4:?--exercises FOLDER}" && pwd)"; fi
    ;;
  --test) mode=test ;;
  --bench) mode=bench ;;
  "") ;;
  *) echo "usage : scripts/web.sh [--no-serve | --install DIR [--exercises FOLDER] | --test | --bench]" >&2; exit 2 ;;
esac
jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 6 ] && jobs=6

# System packages: what is missing is installed (as root, else through sudo); failing that, the
# build stops here, saying why.
packages=()
command -v emcc >/dev/null || packages+=(emscripten)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
if { [ "$mode" = test ] || [ "$mode" = bench ]; } && [ -z "${APIVOL_CHROMIUM:-}" ] && ! command -v chromium >/dev/null; then packages+=(chromium); fi
if [ ${#packages[@]} -gt 0 ]; then
  echo "web.sh : installation de ${packages[*]}"
  if [ "$(id -u)" = 0 ]; then apt-get install -y "${packages[@]}" >/dev/null
  else sudo apt-get install -y "${packages[@]}" >/dev/null; fi
fi
for tool in emcc node npm; do
  command -v "$tool" >/dev/null || { echo "web.sh : $tool manque et n'a pas pu être installé" >&2; exit 1; }
done
# Debian's emscripten finds its JavaScript modules (acorn) among the system's.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# The npm packages, into build/npm, again only when web/package.json changed.
npm_dir="$root/build/npm"
mkdir -p "$npm_dir"
if ! cmp -s "$root/web/package.json" "$npm_dir/package.json" || [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  cp "$root/web/package.json" "$npm_dir/package.json"
  (cd "$npm_dir" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi

# The build for this machine that makes the data and the font tables.
host_build="${APIVOL_HOST_BUILD:-}"
if [ -z "$host_build" ]; then
  if [ -x "$root/build/tests/APIVO/APIVOL" ]; then
    host_build="$root/build/tests"
  else
    host_build="$root/build/web-host"
    cmake -S "$root" -B "$host_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$host_build" -j "$jobs" >/dev/null
  fi
fi

web_build="$root/build/web"
emcmake cmake -S "$root" -B "$web_build" -DCMAKE_BUILD_TYPE=Release -DAPIVOL_HOST_BUILD="$host_build" \
  -DAPIVOL_PAGE_SODIUM="$npm_dir/node_modules" >/dev/null
cmake --build "$web_build" -j "$jobs" >/dev/null
page="$web_build/page"
echo "web.sh : la page est dans $page"

case "$mode" in
  build) ;;
  install)
    APIVOL_PAGE_EXERCISES="$exercises" cmake --install "$web_build" --prefix "$install_dir" >/dev/null
    echo "web.sh : page copiée dans $install_dir/apivol-web"
    ;;
  test)
    node "$root/tests/web/keys.mjs" "$page"
    node "$root/tests/web/equivalence.mjs" "$page" "$host_build/APIVO" "$npm_dir"
    node "$root/tests/web/live.mjs" "$page" "$npm_dir" "$web_build/live"
    # The page as a school installs it, with a folder of its own exercises.
    rm -rf "$web_build/school-install"
    APIVOL_PAGE_EXERCISES="$root/tests/web/fixtures/exercises" cmake --install "$web_build" \
      --prefix "$web_build/school-install" >/dev/null
    node "$root/tests/web/school.mjs" "$page" "$npm_dir" "$web_build/school" "$web_build/school-install/apivol-web"
    # The page's benchmarks run and print (their figures are measured by --bench).
    node "$root/bench/web_bench.mjs" "$page" "$npm_dir" --quick >/dev/null
    node "$root/bench/web_budgets.mjs" "$page" "$npm_dir" --quick >/dev/null
    ;;
  bench)
    node "$root/bench/web_bench.mjs" "$page" "$npm_dir"
    node "$root/bench/web_budgets.mjs" "$page" "$npm_dir"
    ;;
  serve)
    exec node "$root/web/serve.mjs" "$page" "${PORT:-8000}"
    ;;
esac
