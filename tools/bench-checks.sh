#!/usr/bin/env bash
# What the engine's cancellation checks cost: times the square root of 2 and the
# quotient of two numbers of a million digits, at a precision of a million digits,
# with the engine of this tree and with that of an earlier revision (one from before
# the checks), taking turns, and prints the median of each:
#
#     tools/bench-checks.sh REVISION [ROUNDS]
#
# ROUNDS (5 by default) runs of each side. Builds into build/bench-checks.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
revision=${1:?which revision to compare with}
rounds=${2:-5}
work=$here/build/bench-checks
rm -rf "$work/before-source"
mkdir -p "$work/before-source"
git -C "$here" archive "$revision" | tar -x -C "$work/before-source"
cp "$here/bench/long_command_bench.cpp" "$work/before-source/bench/"

build() {  # source folder, build folder
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$2" -j"$(nproc)" --target long_command_bench >/dev/null
}
build "$work/before-source" "$work/before"
build "$here" "$work/after"

# Freed memory stays in the heap on both sides, as the Windows program keeps its blocks
# and as this tree's benchmark programs do themselves (bench/kept_memory.h).
export GLIBC_TUNABLES=glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=1000000000000000
results=$work/times.txt
: >"$results"
for ((round = 1; round <= rounds; round++)); do
  for side in before after; do
    "$work/$side/bench/long_command_bench" --benchmark_format=csv 2>/dev/null |
      awk -F, -v side="$side" '/^"BM_/ { gsub(/"/, "", $1); print side, $1, $3 }' >>"$results"
  done
done
# Median real time (ms) of each benchmark on each side, and after over before.
sort -k2,2 -k1,1 -k3,3n "$results" | awk '
  { key = $2 " " $1; times[key] = times[key] " " $3; count[key]++ }
  END {
    for (key in times) {
      n = split(substr(times[key], 2), t, " ")
      median[key] = t[int((n + 1) / 2)]
    }
    for (key in median) {
      split(key, part, " ")
      if (part[2] == "before") {
        after = median[part[1] " after"]
        printf "%-36s before %9.1f ms  after %9.1f ms  after/before %.4f\n", part[1], median[key], after, after / median[key]
      }
    }
  }'
