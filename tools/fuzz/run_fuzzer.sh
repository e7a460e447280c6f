#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SEEDS SECONDS: runs a fuzz target for SECONDS from a copy of its seeds,
# so the seed folder never grows; a crashing input is kept beside the seeds' copy and named in
# the output.
set -eu
fuzzer=$1 seeds=$2 seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/crashes"
# The system libraries have no frame pointers: only the slow unwinder sees which one allocated.
export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/crashes/" "$work/corpus" "$seeds" || {
  status=$?
  kept=$(mktemp -d "${TMPDIR:-/tmp}/wedding-fuzz-crash-XXXXXX")
  cp -r "$work/crashes/." "$kept/"
  echo "$(basename "$fuzzer") failed; the input is kept in $kept" >&2
  exit $status
}
