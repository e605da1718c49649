#!/usr/bin/env bash
# Fuzzes the readers of the package's files with libFuzzer:  scripts/fuzz.sh TARGET|all SECONDS
#
# Builds the clang configuration build/fuzz (-DAPIVOL_FUZZ=ON), then runs each target for SECONDS
# on its seeds and regression cases (tests/fuzz/corpus/TARGET) and on what earlier runs found
# (build/fuzz/corpus/TARGET). With "all" every target runs at the same time, one process each.
# SECONDS 0 runs the inputs of the corpus once and stops. APIVOL_WERROR=ON (the test command) makes
# warnings stop the build.
# A crash, a sanitizer report, a hang (one input running over 10 s) or running out of memory fails
# the run; the input that caused it is kept in build/fuzz/artifacts/TARGET/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 TARGET|all SECONDS" >&2
  exit 2
fi
what="$1"
seconds="$2"
build="$root/build/fuzz"
jobs="$(nproc 2>/dev/null || echo 2)"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPIVOL_FUZZ=ON -DAPIVOL_WINDOW=OFF -DAPIVOL_WERROR="${APIVOL_WERROR:-OFF}" >/dev/null
cmake --build "$build" --target fuzz_targets package_data -j "$jobs"

mapfile -t known < "$build/fuzz/targets.txt"
if [ "$what" = all ]; then
  targets=("${known[@]}")
else
  found=0
  for t in "${known[@]}"; do [ "$t" = "$what" ] && found=1; done
  if [ $found -eq 0 ]; then
    echo "cible inconnue : $what (cibles : ${known[*]})" >&2
    exit 2
  fi
  targets=("$what")
fi

# The package's own files that each reader reads, as this build makes them, seed it (build/fuzz/seeds),
# beside the committed seeds and regression cases of tests/fuzz/corpus.
apivo="$build/APIVO"
seeds_of() {
  case "$1" in
    access_words) echo "$apivo/ACCES.DAT" ;;
    glyph_font) echo "$apivo/figabz.bin" ;;
    dance_chart) echo "$apivo/enrond.bin" ;;
    dance_file) echo "$apivo/dirtout.bin" ;;
    questionnaire) echo "$apivo"/*.QCM ;;
    fill_in) echo "$apivo"/*.EXO ;;
    organ_file) echo "$apivo"/*.cor ;;
    flight_file) for s in "$root"/data/flights/*.txt; do echo "$apivo/$(basename "$s" .txt).bin"; done ;;
    vector_drawing) for s in "$root"/data/drawings/*.txt; do echo "$apivo/$(basename "$s" .txt).dat"; done ;;
  esac
}

if [ "$seconds" -eq 0 ]; then limit=(-runs=0); else limit=(-max_total_time="$seconds"); fi
mkdir -p "$build/logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  rm -rf "$build/seeds/$t"
  mkdir -p "$build/seeds/$t"
  for f in $(seeds_of "$t"); do [ -f "$f" ] && cp "$f" "$build/seeds/$t/"; done
  committed=()
  [ -d "$root/tests/fuzz/corpus/$t" ] && committed=("$root/tests/fuzz/corpus/$t")
  # The console fonts are the system's: the machine's own fonts seed their reader.
  if [ "$t" = console_font ] && [ ! -e "$build/corpus/$t/Uni2-VGA8.psf.gz" ]; then
    for f in /usr/share/consolefonts/Uni2-VGA8.psf.gz /usr/share/consolefonts/Uni2-VGA14.psf.gz; do
      [ -f "$f" ] || continue
      cp "$f" "$build/corpus/$t/"
      gzip -dc "$f" > "$build/corpus/$t/$(basename "$f" .gz)"
    done
  fi
  "$build/fuzz/fuzz_$t" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t/" "$build/corpus/$t" "$build/seeds/$t" "${committed[@]}" \
    > "$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
printf '%-16s %12s %8s %8s  %s\n' cible exécutions cov ft résultat
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  log="$build/logs/$t.log"
  result=ok
  wait "${pids[$i]}" || result="ÉCHEC (voir $log)"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  last="$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)"
  cov="$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")"
  ft="$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")"
  printf '%-16s %12s %8s %8s  %s\n' "$t" "${runs:--}" "${cov:--}" "${ft:--}" "$result"
  if [ "$result" != ok ]; then
    failed=1
    grep -E -A12 'ERROR: |runtime error|timeout|out-of-memory' "$log" | head -40 >&2 || true
  fi
done
exit $failed
