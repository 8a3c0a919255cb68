#!/usr/bin/env bash
# Fuzzes the number engine's text path (typed text -> number -> renderings ->
# text again) for the given seconds, 60 by default, with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer. Builds with clang into
# build/fuzz and works on a copy of the seeds in tests/fuzz/corpus, so the
# repository's corpus never changes; what the fuzzer finds stays in
# build/fuzz/corpus for later runs. Further arguments go to libFuzzer
# (say -runs=10000000). Exits non-zero when the fuzzer finds a crash, a
# sanitizer report, a leak, a time-out or a broken property; the input that
# did it is written to build/fuzz/artifacts, and
#   build/fuzz/number_text_fuzz <that file>
# runs it again.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
build=build/fuzz

cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j2

mkdir -p "$build/corpus" "$build/artifacts"
cp tests/fuzz/corpus/* "$build/corpus/"

# Inputs are held to 4096 bytes so that one run stays short; the seeds bring
# the long digit strings and the exponents at the 32-bit limits, and the target
# checks the texts at the full display limit itself as it starts.
set +e
"$build/number_text_fuzz" "$build/corpus" \
    -dict=tests/fuzz/number_text.dict \
    -max_len=4096 \
    -max_total_time="$seconds" \
    -timeout=60 \
    -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/" \
    -print_final_stats=1 \
    "$@" 2>&1 | tee "$build/last-run.log" | grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE|pulse)|Done |stat::)'
status=${PIPESTATUS[0]}
set -e

if ((status != 0)); then
    grep -E 'ERROR|BROKEN|  (text|display)|runtime error|^ +#[0-9] |SUMMARY|Test unit' "$build/last-run.log" | head -n 40 >&2 || true
    echo "fuzz: FAILED (exit $status); the whole log is $build/last-run.log" >&2
    exit "$status"
fi
echo "fuzz: passed"
