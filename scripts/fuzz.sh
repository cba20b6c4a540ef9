#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, address and undefined-behaviour
# sanitizers) and runs them all at once, each for the seconds given (default 30), starting from the
# seed inputs in tests/fuzz/corpus/<target>/. New inputs the runs find are kept in
# build-fuzz/fuzz-corpus/ for the next run. A crash, a leak, a failed property or a hang fails the
# script and names the input that reproduces it:
#   build-fuzz/bin/fuzz_<target> <input>
# Usage: scripts/fuzz.sh [--build-only] [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
seconds="${1:-30}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(board_rows goals form_fields avatar_picture upload_picture replay_file)

# The compiler and libFuzzer come from the one package list.
scripts/deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
[ "$build_only" -eq 1 ] && exit 0

out=build-fuzz
mkdir -p "$out/fuzz-corpus" "$out/fuzz-findings" "$out/fuzz-logs"
dictionary() {
  case "$1" in
    avatar_picture | upload_picture) echo tests/fuzz/dict/pictures.dict ;;
    *) echo "tests/fuzz/dict/$1.dict" ;;
  esac
}

# The sanitizers stop at the first fault; leaks count as faults.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

declare -A pids
for target in "${targets[@]}"; do
  program="$out/bin/fuzz_$target"
  [ -x "$program" ] || { echo "fuzz: no target $target" >&2; exit 2; }
  mkdir -p "$out/fuzz-corpus/$target"
  # The first folder takes what the run finds; the seeds in git are only read.
  "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$(dictionary "$target")" -artifact_prefix="$out/fuzz-findings/$target-" \
    "$out/fuzz-corpus/$target" "tests/fuzz/corpus/$target" >"$out/fuzz-logs/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
printf '%-16s %10s %8s %8s %8s\n' target runs exec/s edges corpus
for target in "${targets[@]}"; do
  log="$out/fuzz-logs/$target.log"
  if wait "${pids[$target]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    corpus=$(grep -o 'corp: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    printf '%-16s %10s %8s %8s %8s\n' "$target" "${runs:-?}" "${speed:-?}" "${edges:-?}" "${corpus:-?}"
  else
    failed=1
    echo "fuzz: $target FAILED; its log is $log:" >&2
    grep -E 'ERROR|SUMMARY|fuzz property failed|runtime error' "$log" | head -5 >&2 || true
    reproducer=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
    [ -n "$reproducer" ] && echo "fuzz: reproduce with $out/bin/fuzz_$target $reproducer" >&2
  fi
done
exit "$failed"
