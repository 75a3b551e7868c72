#!/bin/sh
# A bounded fuzzing run of the block reader, seeded with written blocks.
#   run_fuzz.sh FUZZER SEED_DIR WORK_DIR
# Copies SEED_DIR/*.bin into WORK_DIR/corpus, fuzzes for
# TAVERNIX_FUZZ_SECONDS (default 60) and fails on any crash, leak, timeout or
# sanitizer report; the input that caused it is left in WORK_DIR/artifacts.
set -eu

if [ $# -ne 3 ]; then
  echo "usage: $0 FUZZER SEED_DIR WORK_DIR" >&2
  exit 2
fi
fuzzer=$1
seeds=$2
work=$3
seconds=${TAVERNIX_FUZZ_SECONDS:-60}

if [ ! -x "$fuzzer" ]; then
  echo "run_fuzz: no fuzzer binary at $fuzzer" >&2
  exit 2
fi
if ! ls "$seeds"/*.bin >/dev/null 2>&1; then
  echo "run_fuzz: no seed blocks (*.bin) in $seeds" >&2
  exit 2
fi

mkdir -p "$work/corpus" "$work/artifacts"
cp "$seeds"/*.bin "$work/corpus/"
log="$work/fuzz.log"

status=0
"$fuzzer" "$work/corpus" \
  -max_total_time="$seconds" \
  -rss_limit_mb=2048 \
  -timeout=20 \
  -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" >"$log" 2>&1 || status=$?

reports="ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: "
if [ "$status" -ne 0 ] || grep -q -E "$reports" "$log"; then
  tail -n 60 "$log" >&2
  echo "run_fuzz: the fuzzer found a fault (exit status $status); see $log and $work/artifacts/" >&2
  exit 1
fi
grep -E "^stat::number_of_executed_units|^Done" "$log" || true
echo "run_fuzz: no fault in $seconds s"
