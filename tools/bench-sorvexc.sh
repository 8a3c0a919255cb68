#!/usr/bin/env bash
# Times whole runs of sorvexc at 10^6 digits against PARI/GP, Python's decimal, gmpy2 and
# GNU bc, and against the engine's own time for the same work, interleaved (medians).
# PARI/GP is for this timing alone: apt-get install pari-gp first, else it is left out.
# Options: bench/peers/sorvexc_runs.py --help (the program's path is given here).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-packages.sh"
cmake -S "$here" -B "$here/build/native" -DCMAKE_BUILD_TYPE=Release
cmake --build "$here/build/native" --target sorvexc sorvex_workload -j"$(nproc)"
export PYTHONDONTWRITEBYTECODE=1  # no caches in the source tree
exec /usr/bin/python3 "$here/bench/peers/sorvexc_runs.py" "$here/build/native/sorvexc" \
     --engine "$here/build/native/bench/peers/sorvex_workload" "$@"
