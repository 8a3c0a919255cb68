#!/usr/bin/env bash
# Times Sorvex's engine against other arbitrary-precision tools (libmpdec through Python's
# decimal, GMP and MPFR through gmpy2, GNU bc) on the same workloads in one run, and
# checks that the results agree. Options: tools/bench-compare.sh --help.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-packages.sh"
export PYTHONDONTWRITEBYTECODE=1  # no caches in the source tree
exec /usr/bin/python3 "$here/bench/peers/compare.py" "$@"
