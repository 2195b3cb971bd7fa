#!/usr/bin/env bash
# Long fuzzing run, by hand (neither CI nor test.sh runs it): builds the fuzz
# targets with clang into build-fuzz/ and runs each one after the other to a
# number of inputs, reporting per target the inputs run, the wall time, the
# inputs a second and the crashes found.
#
#   scripts/fuzz-long.sh [-n INPUTS] [-t SECONDS] [-o SCRATCH] [TARGET...]
#
#   -n INPUTS   inputs per target (default 10000000)
#   -t SECONDS  stop a target after that long even short of INPUTS (default: no limit)
#   -o SCRATCH  where the working corpora, logs and crash inputs go (default:
#               a new folder under /tmp); the seeds in fuzz/corpus stay as they are
#   TARGET      e.g. date lines (default: every target, cheapest first)
#
# Each fuzzer runs at the lowest priority with one job, so the machine stays
# usable. A crash stops that target's run; its input is kept in
# SCRATCH/crashes-TARGET/ and the script goes on with the next target and
# exits 1 at the end. Reproduce one with build-fuzz/fuzz/fuzz_TARGET FILE.
# The archives and settings files the fuzzers write for each input go to a
# folder in memory (/dev/shm) when there is one: syncing them to a disk
# would set the pace.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
inputs=10000000
seconds=0
scratch=""

while getopts "n:t:o:h" option; do
  case "$option" in
    n) inputs="$OPTARG" ;;
    t) seconds="$OPTARG" ;;
    o) scratch="$OPTARG" ;;
    *) sed -n '2,22p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

# Target and the longest input it gets: about what the target reads (a
# record and its few leading bytes, two records for the exports, a short
# text for the checks); longer inputs would only slow the run. Cheapest first.
all_targets=(date:64 amount:64 checks:128 search:4700 password:600 lines:4400 record:4400 ini:1024 export:9000)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]%%:*}")

max_len_of() {
  local entry
  for entry in "${all_targets[@]}"; do
    [ "${entry%%:*}" = "$1" ] && { echo "${entry##*:}"; return 0; }
  done
  echo "unknown target: $1" >&2
  return 1
}
for target in "${targets[@]}"; do max_len_of "$target" >/dev/null; done

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DORDIVO_FUZZ=ON
fi
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"

[ -n "$scratch" ] || scratch="$(mktemp -d /tmp/ordivo-fuzz-long.XXXXXX)"
mkdir -p "$scratch"
echo "Scratch folder: $scratch"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  memory="$(mktemp -d /dev/shm/ordivo-fuzz.XXXXXX)"
  trap 'rm -rf "$memory"' EXIT
  export TMPDIR="$memory"
else
  mkdir -p "$scratch/tmp"
  export TMPDIR="$scratch/tmp"
fi
printf '%-10s %12s %10s %10s %8s\n' target inputs seconds "inputs/s" crashes
failed=0
for target in "${targets[@]}"; do
  corpus="$scratch/corpus-$target"
  crashes="$scratch/crashes-$target"
  mkdir -p "$corpus" "$crashes"
  cp -n "$root/fuzz/corpus/$target"/* "$corpus"/
  log="$scratch/$target.log"
  start=$(date +%s.%N)
  set +e
  nice -n 19 "$build/fuzz/fuzz_$target" -runs="$inputs" -max_total_time="$seconds" -max_len="$(max_len_of "$target")" \
    -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" >"$log" 2>&1
  status=$?
  set -e
  end=$(date +%s.%N)
  run=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ -n "$run" ] || run=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  [ -n "$run" ] || run=0
  found=$(find "$crashes" -type f | wc -l)
  if [ "$found" -eq 0 ] && [ "$status" -eq 72 ]; then
    found="stopped" # interrupted by hand: how far it got is still reported
  elif [ "$found" -eq 0 ] && [ "$status" -ne 0 ]; then
    found="exit $status"
  fi
  [ "$found" != 0 ] && [ "$found" != stopped ] && failed=1
  awk -v t="$target" -v n="$run" -v s="$start" -v e="$end" -v c="$found" \
    'BEGIN { d = e - s; printf "%-10s %12d %10.0f %10.0f %8s\n", t, n, d, (d > 0 ? n / d : 0), c }'
done
echo "Logs, corpora and crash inputs: $scratch"
exit "$failed"
