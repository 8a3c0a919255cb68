#!/usr/bin/env bash
# Times the slowest commands at the limits (the largest precision, operands as large as
# the size checks accept), one process per case, with the peak memory of each, and
# prints a table. Slow: minutes per case, so it is not part of tools/test.sh.
#
#   tools/worst-case.sh                  every case
#   tools/worst-case.sh product sqrt     the cases named (bench/worst_case.cpp; --list)
#
# SORVEX_BUILD_DIR picks the build directory (build/native by default);
# SORVEX_CASE_TIMEOUT the seconds after which a case is stopped (1800 by default).
# Run it on an otherwise idle machine: the load average before each case is printed
# beside its figures, and the process's CPU time (user + system) beside its wall time.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SORVEX_BUILD_DIR:-$here/build/native}
limit=${SORVEX_CASE_TIMEOUT:-1800}

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target worst_case -j2 > /dev/null
program=$build/bench/worst_case

if [ $# -gt 0 ]; then
  cases=("$@")
else
  mapfile -t cases < <("$program" --list)
fi

printf '%-22s %10s %10s %10s %10s %6s  %s\n' case command_s process_s cpu_s peak_MiB load what
for name in "${cases[@]}"; do
  load=$(cut -d' ' -f1 /proc/loadavg)
  measured=$(mktemp)
  status=0
  output=$(/usr/bin/time -o "$measured" -f '%e %U %S %M' timeout "$limit" "$program" "$name") || status=$?
  read -r wall user system peak_kib < <(tail -n 1 "$measured")
  cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.1f", u + s }')
  rm -f "$measured"
  if [ "$status" -eq 124 ]; then
    printf '%-22s %10s %10s %10s %10d %6s  %s\n' "$name" "-" ">$limit" "$cpu" $((peak_kib / 1024)) "$load" \
      "stopped after $limit s"
  elif [ "$status" -ne 0 ]; then
    printf '%-22s %10s %10s %10s %10d %6s  %s\n' "$name" "-" "$wall" "$cpu" $((peak_kib / 1024)) "$load" \
      "failed ($status): ${output:-no output}"
  else
    IFS=$'\t' read -r _ seconds what <<< "$output"
    printf '%-22s %10s %10s %10s %10d %6s  %s\n' "$name" "$seconds" "$wall" "$cpu" $((peak_kib / 1024)) "$load" "$what"
  fi
done
