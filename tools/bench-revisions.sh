#!/usr/bin/env bash
# The engine of this tree against that of an earlier revision, workload by workload
# (products, squares, sums, factorials, powers, pi and e, reciprocals, quotients,
# roots and the Data window's statistics, bench/revisions/workloads.txt): each side's
# own timing program (bench/revisions/engine_workload.cpp of its tree, which speaks
# that engine's interface; this tree's for a revision that has none) built against
# its engine, each workload in a fresh process per side and round, the sides back to back
# and the first of them alternating by round. Prints a table of medians and ratios
# (CPU time; add "wall" for the wall clock):
#
#     tools/bench-revisions.sh REVISION [ROUNDS] [WORKLOADS-FILE] [cpu|wall]
#
# ROUNDS (5 by default). Builds into build/bench-revisions; the times stay in
# build/bench-revisions/times.csv.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
revision=${1:?which revision to compare with}
rounds=${2:-5}
workloads=${3:-$here/bench/revisions/workloads.txt}
column=${4:-cpu}
work=$here/build/bench-revisions
rm -rf "$work/before-source"
mkdir -p "$work/before-source"
git -C "$here" archive "$revision" | tar -x -C "$work/before-source"

build() {  # side, source folder
  cmake -S "$2" -B "$work/$1" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$work/$1" -j"$(nproc)" --target sorvex_engine >/dev/null
  local libraries
  libraries=$(find "$work/$1" -name libsorvex_engine.a; find "$work/$1" -name libsorvex_fft.a)
  # shellcheck disable=SC2086  # one library per word
  local program=$2/bench/revisions/engine_workload.cpp
  [[ -f $program ]] || program=$here/bench/revisions/engine_workload.cpp
  g++ -std=c++17 -O3 -DNDEBUG -Wall -Wextra -I"$2" "$program" \
    $libraries -pthread -o "$work/engine_workload_$1"
}
build before "$work/before-source"
build after "$here"

times=$work/times.csv
echo "round,side,workload,n,wall,cpu" >"$times"
for ((round = 1; round <= rounds; round++)); do
  sides=(before after)
  ((round % 2)) || sides=(after before)
  grep -v '^#' "$workloads" | while read -r workload n runs; do
    for side in "${sides[@]}"; do
      echo "$round,$side,$workload,$n,$("$work/engine_workload_$side" "$workload" "$n" "$runs" | tr ' ' ',')" >>"$times"
    done
  done
done
python3 "$here/bench/revisions/table.py" "$times" "$column"
