#!/usr/bin/env bash
# Runs the calculator's tests (tests/calculator), the command tests (tests/stack,
# tests/datawindow, tests/app) and the random command
# sequences (tests/sequences) under AddressSanitizer and UndefinedBehaviorSanitizer:
#
#     tools/sanitize.sh
#
# Builds them alone into build/asan (or $SORVEX_ASAN_BUILD). Exits non-zero when a
# test fails or a sanitizer reports anything: every report ends the run at once.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SORVEX_ASAN_BUILD:-$here/build/asan}
programs=(calculator_tests stack_tests datawindow_tests app_tests sequences_tests)
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${programs[@]}" >/dev/null
for program in "${programs[@]}"; do
  ASAN_OPTIONS="halt_on_error=1 detect_leaks=1 ${ASAN_OPTIONS:-}" \
  UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1 ${UBSAN_OPTIONS:-}" \
    "$build/tests/$program" --gtest_brief=1
done
